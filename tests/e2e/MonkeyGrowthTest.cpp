// What the monkey calls growth in the counts of rotations that ended on one game: a count that
// climbs past a tenth (at least 4) of where it started, or one that rises four times in a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/Monkey.hpp"

namespace {

struct Case {
    const char* what;
    std::vector<std::size_t> nodes;  // per rotation; the other counts stay flat
    bool growth;
};

TEST(MonkeyGrowth, FlatOrWanderingCountsPassAndClimbingOnesFail) {
    const Case cases[] = {
        {"one rotation", {120}, false},
        {"flat", {120, 120, 120, 120, 120, 120}, false},
        {"up and down within the slack", {120, 126, 119, 131, 122, 132}, false},
        {"a jump past a tenth", {120, 121, 133}, true},
        {"a small count may move by 4", {10, 14, 12, 13}, false},
        {"a small count past 4", {10, 12, 15}, true},
        {"four rises in a row", {120, 121, 122, 123, 124}, true},
        {"three rises, then a fall", {120, 121, 122, 123, 122}, false},
    };
    for (const Case& c : cases) {
        std::vector<PlayCounts> rotations;
        for (std::size_t n : c.nodes)
            rotations.push_back(PlayCounts{n, 30, 0, 2});
        std::string why;
        EXPECT_EQ(Monkey::showsGrowth(rotations, why), c.growth) << c.what << ": " << why;
        if (c.growth) {
            EXPECT_NE(why.find("nodes grew"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
