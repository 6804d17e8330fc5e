/*
 * Checks the table that swaps a callback for a number and gives the callback back when that number
 * returns. Adding yields a non-zero handle, and taking removes the entry, so a repeated reply
 * finds nothing. The second test adds from several threads at once and needs distinct handles.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HostCallbackTable.hpp"

using stage::HostCallbackTable;

TEST(HostCallbackTable, EachCallbackGetsItsOwnHandleAndIsTakenBackOnce) {
    HostCallbackTable table;
    EXPECT_EQ(table.add(nullptr), 0) << "no callback, no handle";
    std::vector<std::string> ran;
    const auto first = table.add([&](const std::string& v) { ran.push_back("first " + v); });
    const auto second = table.add([&](const std::string& v) { ran.push_back("second " + v); });
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(table.waiting(), 2u);

    // Taken out of order on purpose: the later handle goes first, and the earlier one must still
    // find its own callback afterwards.
    auto callback = table.take(second);
    ASSERT_TRUE(callback);
    callback("x");
    EXPECT_FALSE(table.take(second)) << "a second reply finds nothing";
    EXPECT_FALSE(table.take(0));
    EXPECT_FALSE(table.take(12345));
    // A handle still waiting is never handed out again.
    const auto third = table.add([&](const std::string& v) { ran.push_back("third " + v); });
    EXPECT_NE(third, first);
    table.take(first)("y");
    table.take(third)("z");
    EXPECT_EQ(ran, (std::vector<std::string>{"second x", "first y", "third z"}));
    EXPECT_EQ(table.waiting(), 0u);
}

TEST(HostCallbackTable, HostsOnThreadsOfTheirOwnGetDistinctHandles) {
    HostCallbackTable table;
    std::vector<std::vector<std::int32_t>> handles(4);
    std::vector<std::thread> threads;
    // The outer vector already has its four elements, so these references stay valid, and each
    // thread appends only to its own list.
    for (auto& mine : handles)
        threads.emplace_back([&table, &mine] {
            for (int i = 0; i < 500; ++i)
                mine.push_back(table.add([](const std::string&) {}));
        });
    for (auto& t : threads)
        t.join();
    std::set<std::int32_t> all;
    for (const auto& mine : handles)
        all.insert(mine.begin(), mine.end());
    // Four threads add 500 callbacks each. A handle given out twice would collapse in the set and
    // leave fewer than 2000.
    EXPECT_EQ(all.size(), 2000u);
    EXPECT_EQ(all.count(0), 0u);
    EXPECT_EQ(table.waiting(), 2000u);
}
