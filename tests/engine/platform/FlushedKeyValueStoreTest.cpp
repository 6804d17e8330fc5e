// A store that hands each change on (the browser's storage behind the page's copy of the file):
// every write is flushed once, after it is in the store; reads flush nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FlushedKeyValueStore.hpp"

using namespace stage;

namespace {

TEST(FlushedKeyValueStore, EveryWriteIsFlushedOnceAfterItIsStoredAndReadsAreNot) {
    KeyValueStore* inner = nullptr;
    std::vector<std::string> flushes;  // what the store held at each flush
    auto innerStore = KeyValueStore::inMemory();
    inner = innerStore.get();
    FlushedKeyValueStore store(std::move(innerStore), [&] {
        flushes.push_back(std::to_string(inner->getInteger("version.dat")) + "|" +
                          inner->getString("levels.dat1") + "|" + (inner->contains("gone") ? "gone" : ""));
    });

    store.setInteger("version.dat", 1);
    store.setString("levels.dat1", "{\n}");
    store.setString("gone", "x");
    store.remove("gone");
    store.setAll({{"version.dat", 2}, {"levels.dat1", std::string("{\n[1]=true,\n}"), true}});
    EXPECT_EQ(flushes, (std::vector<std::string>{"1||", "1|{\n}|", "1|{\n}|gone", "1|{\n}|", "2|{\n}|"}));

    EXPECT_EQ(store.getInteger("version.dat"), 2);
    EXPECT_EQ(store.getString("levels.dat1"), "{\n}") << "the batch kept the existing entry";
    EXPECT_EQ(store.getNumber("version.dat"), 2.0);
    EXPECT_TRUE(store.contains("levels.dat1"));
    EXPECT_EQ(store.getString("missing", "none"), "none");
    EXPECT_EQ(flushes.size(), 5u) << "reads flush nothing";
}

}  // namespace
