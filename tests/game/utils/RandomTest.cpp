/*
 * Checks that orv::random repeats its sequence for the same seed, covers inclusive ranges evenly
 * up to the full width of int, and throws on an empty interval.
 */
#include "app/common/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/core/ErrorGuard.hpp"

TEST(Random, OneSeedGivesOneSequence) {
    auto draws = [](std::uint64_t seed) {
        orv::seedRandom(seed);
        std::vector<int> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(orv::random(1, 1000));
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(Random, DrawsCoverTheInclusiveRangeEvenly) {
    orv::seedRandom(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int r = orv::random(1, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        ++counts[r - 1];
    }
    // Each face is expected 10000 times with a standard deviation of about 91, so 400 is a wide
    // margin.
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 400);

    EXPECT_EQ(orv::random(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const int r = orv::random(-2, 0);
        EXPECT_TRUE(r >= -2 && r <= 0);
    }
    // The widest range must neither overflow nor lose a half.
    bool negative = false, positive = false;
    // With both signs equally likely, 100 draws all but surely show each of them.
    for (int i = 0; i < 100; ++i) {
        const int r = orv::random(INT_MIN, INT_MAX);
        negative = negative || r < 0;
        positive = positive || r > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, AnEmptyIntervalIsAnError) {
    // FAIL() reports a call that returns normally.
    try {
        orv::random(2, 1);
        FAIL() << "no error";
    } catch (const stage::Error& e) {
        EXPECT_STREQ(e.what(), "interval is empty");
    }
}
