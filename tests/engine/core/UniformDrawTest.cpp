// Uniform draws over inclusive ranges: the mapping from a generator's raw words, which is what makes
// a seeded run repeat on every standard library.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/UniformDraw.hpp"

using namespace stage;

namespace {

// Hands out the words it was given, as a generator of 32-bit or 64-bit words.
template <class Word>
struct Scripted {
    using result_type = Word;
    static constexpr Word min() { return 0; }
    static constexpr Word max() { return std::numeric_limits<Word>::max(); }
    std::vector<Word> words;
    std::size_t next = 0;
    Word operator()() { return words.at(next++); }
};

TEST(UniformDraw, ReducesRawWordsModuloTheSpanAndRedrawsTheIncompleteLastBlock) {
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // The span 10: words from top - top % 10 up are the incomplete block.
    Scripted<std::uint64_t> wide{{top, top - top % 10, 1234567}};
    EXPECT_EQ(uniformDraw(wide, 5, 14), 5 + 1234567 % 10);
    EXPECT_EQ(wide.next, 3u) << "both words of the incomplete block were redrawn";

    // The span 7: 2^32 - 1 leaves 3 over, so words from 0xFFFFFFFC up are redrawn.
    Scripted<std::uint32_t> narrow{{0xFFFFFFFFu, 0xFFFFFFFCu, 0xFFFFFFF9u}};
    EXPECT_EQ(uniformDraw(narrow, -3, 3), -3 + static_cast<std::int64_t>(0xFFFFFFF9u % 7));
    EXPECT_EQ(narrow.next, 3u);
}

TEST(UniformDraw, ASpanWiderThanAWordTakesTwoWordsAndTheWholeRangeTakesTheWordAsItIs) {
    Scripted<std::uint32_t> narrow{{0x1u, 0x2u}};
    EXPECT_EQ(uniformDraw(narrow, 0, (std::int64_t{1} << 40) - 1),
              (std::int64_t{1} << 32 | 2) % (std::int64_t{1} << 40));
    Scripted<std::uint64_t> wide{{0x8000000000000000ull}};
    constexpr auto lo = std::numeric_limits<std::int64_t>::min(),
                   hi = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(uniformDraw(wide, lo, hi), lo);
    // A range of one number still takes a word, so the draws after it stay where they were.
    Scripted<std::uint64_t> one{{99}};
    EXPECT_EQ(uniformDraw(one, 7, 7), 7);
    EXPECT_EQ(one.next, 1u);
}

TEST(UniformDraw, EveryValueOfARangeComesAboutEquallyOften) {
    std::mt19937 generator(11);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const auto value = uniformDraw(generator, 1, 6);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        ++counts[static_cast<std::size_t>(value - 1)];
    }
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 400);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += percentChance(generator, 35);
    EXPECT_NEAR(hits, 3500, 200);
}

TEST(UniformDraw, AnEmptyIntervalIsAProgrammingError) {
    std::mt19937_64 generator(1);
    EXPECT_THROW(uniformDraw(generator, 2, 1), Error);
}

}  // namespace
