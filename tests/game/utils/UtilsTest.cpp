/*
 * Exercises the shuffle, the rounding and the table helpers of orv. The shuffle tests seed the
 * shared generator before they draw, which makes their results repeatable, and one of them replays
 * the same draws by hand to fix the algorithm and not just its outcome. The table tests turn on
 * the difference between the identity of a table and its contents.
 */
#include "app/common/Utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "app/common/Random.hpp"
#include "engine/core/ErrorGuard.hpp"

using orv::Value;

TEST(RandomIndexNoRepeat, AFullShuffleHoldsEveryNumberOnce) {
    std::vector<int> oneToSeven(7);
    std::iota(oneToSeven.begin(), oneToSeven.end(), 1);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        orv::seedRandom(seed);
        std::vector<int> order = orv::randomIndexNoRepeat(7, 7);
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, oneToSeven) << "seed " << seed;
    }
    orv::seedRandom(3);
    std::vector<int> all = orv::randomIndexNoRepeat(7);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, oneToSeven);
}

TEST(RandomIndexNoRepeat, APartialDrawGivesDifferentNumbersInRange) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        orv::seedRandom(seed);
        const std::vector<int> two = orv::randomIndexNoRepeat(5, 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
        for (int n : two)
            EXPECT_TRUE(n >= 1 && n <= 5);
    }
    EXPECT_TRUE(orv::randomIndexNoRepeat(4, 0).empty());
    EXPECT_THROW(orv::randomIndexNoRepeat(3, 4), stage::Error);
}

TEST(RandomIndexNoRepeat, EachDrawTakesTheRthSmallestFreeNumber) {
    // The same seed gives the same draws; replay them by hand.
    orv::seedRandom(99);
    // The upper bound shrinks from 7 to 1 as numbers are used up. If the first two draws are both
    // 3, the first takes 3 from the list 1 to 7 and the second takes 4, by then the third smallest
    // left.
    std::vector<int> draws;
    for (int i = 1; i <= 7; ++i)
        draws.push_back(orv::random(1, 8 - i));
    std::vector<int> free = {1, 2, 3, 4, 5, 6, 7};
    std::vector<int> expected;
    for (int r : draws) {
        expected.push_back(free[r - 1]);
        free.erase(free.begin() + (r - 1));
    }
    // The replay has used up the sequence, so the generator must be seeded again for the function
    // to see the same draws.
    orv::seedRandom(99);
    EXPECT_EQ(orv::randomIndexNoRepeat(7, 7), expected);
}

TEST(RandomIndexNoRepeat, EveryOrderIsEquallyLikely) {
    orv::seedRandom(5);
    std::map<std::vector<int>, int> seen;
    // Three numbers have 6 orders, so each should come up about 60000 / 6 = 10000 times.
    for (int i = 0; i < 60000; ++i)
        ++seen[orv::randomIndexNoRepeat(3)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 10000, 400);
}

TEST(GetRounding, RoundsHalvesUpAndCutsNegativesTowardZero) {
    // The value just below 0.5 catches a plain "add 0.5 and cut": that sum rounds to 1 in double
    // arithmetic, though the answer must be 0. -2.7 gives -2, not the nearest whole number -3.
    const struct {
        double x, rounded;
    } cases[] = {
        {2.5, 3},
        {2.4, 2},
        {-2.5, -2},
        {-2.7, -2},
        {0.5, 1},
        {-0.5, 0},
        {0, 0},
        {3, 3},
        {2.99, 3},
        {-0.2, 0},
        {0.49999999999999994, 0},
        {1e15, 1e15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::getRounding(c.x), c.rounded) << c.x;
}

TEST(TableUtilities, ContainLooksAtValues) {
    const Value inner = Value::list({1});
    const Value t = Value::table({{"a", 1}, {2, "two"}, {"t", inner}});
    EXPECT_TRUE(orv::tableContain(t, 1));
    EXPECT_TRUE(orv::tableContain(t, "two"));
    EXPECT_TRUE(orv::tableContain(t, inner));
    EXPECT_FALSE(orv::tableContain(t, "1"));
    EXPECT_FALSE(orv::tableContain(t, "a"));               // a key, not a value
    EXPECT_FALSE(orv::tableContain(t, Value::list({1})));  // an equal table is another table
}

TEST(TableUtilities, ContainWithNameLooksAtOneFieldOfRecords) {
    // The bare 5 is not a record, so the search has to step over it.
    const Value records =
        Value::list({5, Value::table({{"id", 1}}), Value::table({{"id", 2}, {"times", 9}})});
    EXPECT_TRUE(orv::tableContainWithName(records, 2, "id"));
    EXPECT_TRUE(orv::tableContainWithName(records, 9, "times"));
    EXPECT_FALSE(orv::tableContainWithName(records, 3, "id"));
    EXPECT_FALSE(orv::tableContainWithName(records, 1, "times"));
}

TEST(TableUtilities, ContainPosComparesBothCoordinates) {
    // Only the first two elements count, so the extra 99 and 7 are ignored. The pair (1, 4) mixes
    // coordinates of two entries and must not match.
    const Value list = Value::list({Value::list({1, 2}), Value::list({3, 4, 99})});
    EXPECT_TRUE(orv::tableContainPos(list, Value::list({3, 4})));
    EXPECT_TRUE(orv::tableContainPos(list, Value::list({1, 2, 7})));
    EXPECT_FALSE(orv::tableContainPos(list, Value::list({4, 3})));
    EXPECT_FALSE(orv::tableContainPos(list, Value::list({1, 4})));
    EXPECT_FALSE(orv::tableContainPos(Value::table(), Value::list({1, 2})));
}

TEST(TableUtilities, CountAndShallowCopy) {
    EXPECT_EQ(orv::countTB(Value()), 0u);
    EXPECT_EQ(orv::countTB(Value::table({{"a", 1}, {1, 2}, {7, 3}})), 3u);

    EXPECT_EQ(orv::shallowcopy(5), Value(5));
    EXPECT_EQ(orv::shallowcopy("x"), Value("x"));
    const Value nested = Value::list({1});
    const Value original = Value::table({{"n", nested}, {"k", 2}});
    const Value copy = orv::shallowcopy(original);
    // The comparison operators tell tables apart by identity, so the copy differs from the
    // original while sameContents() finds them equal.
    EXPECT_NE(copy, original);
    EXPECT_TRUE(orv::sameContents(copy, original));
    EXPECT_EQ(copy.get("n"), nested);  // one level deep: the nested table is shared
    // A const Value still lets its table be changed, so this write would show up in the original
    // if the two shared their top level.
    copy.set("k", 3);
    EXPECT_EQ(original.get("k"), Value(2));
}
