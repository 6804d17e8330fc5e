/*
 * Runs the same rules against a key-value store in memory and one in an SQLite file, then checks
 * what the file store must handle besides: reopening, damaged files and folders it cannot create.
 * Damage is made by putting garbage, overwritten pages or a table of another shape at the store's
 * path before opening it. The damage tests capture standard error because opening such a file is
 * expected to print a message. The last test swaps the process-wide shared store and puts the
 * default back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "engine/platform/SqliteKeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;
using stage::KeyValueStore;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The same rules hold for the in-memory store and a file store.
void checkRoundTrip(KeyValueStore& store) {
    // Needs a store without these two keys, since the first checks expect the defaults: 0 and an
    // empty string, or whatever the caller passes.
    EXPECT_EQ(store.getInteger("version.dat"), 0);
    EXPECT_EQ(store.getInteger("version.dat", 7), 7);
    EXPECT_EQ(store.getString("levels.dat1"), "");
    EXPECT_EQ(store.getString("levels.dat1", "none"), "none");
    EXPECT_FALSE(store.contains("version.dat"));

    store.setInteger("version.dat", 1);
    store.setString("levels.dat1", "{\n[\"gold\"]=3,\n}");
    EXPECT_TRUE(store.contains("version.dat"));
    EXPECT_EQ(store.getInteger("version.dat"), 1);
    EXPECT_EQ(store.getString("levels.dat1"), "{\n[\"gold\"]=3,\n}");

    // A key that looks like SQL is just a key; a text with a zero byte keeps every byte.
    const std::string trickyKey = "x'); DROP TABLE entries; --";
    // Five bytes: a, zero, b, a quote and c. Without the length the text would end after a.
    const std::string bytes("a\0b\"c", 5);
    store.setString(trickyKey, bytes);
    EXPECT_EQ(store.getString(trickyKey), bytes);
    EXPECT_EQ(store.getInteger("version.dat"), 1);

    // Reads are typed: the other kind gives the default.
    EXPECT_EQ(store.getInteger("levels.dat1", -1), -1);
    EXPECT_EQ(store.getString("version.dat", "?"), "?");

    // Overwriting changes the kind; remove forgets the entry.
    store.setString("version.dat", "2");
    EXPECT_EQ(store.getString("version.dat"), "2");
    EXPECT_EQ(store.getInteger("version.dat", -1), -1);
    // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit an
    // int, so negating it would not give an int constant.
    store.setInteger("version.dat", -2147483647 - 1);
    EXPECT_EQ(store.getInteger("version.dat"), -2147483647 - 1);
    store.remove("version.dat");
    EXPECT_FALSE(store.contains("version.dat"));
    store.remove("version.dat");  // removing twice is fine
}

}  // namespace

TEST(KeyValueStore, InMemoryRoundTrip) {
    auto store = KeyValueStore::inMemory();
    checkRoundTrip(*store);
}

TEST(KeyValueStore, InMemoryStoresAreSeparate) {
    auto a = KeyValueStore::inMemory();
    auto b = KeyValueStore::inMemory();
    a->setInteger("version.dat", 1);
    EXPECT_FALSE(b->contains("version.dat"));
}

TEST(KeyValueStore, FileRoundTripSurvivesReopen) {
    test::TempFolder folder;
    fs::path path = folder.path() / "deep" / "er" / "store.sqlite";  // parents are created
    {
        auto store = KeyValueStore::openFile(path.string());
        checkRoundTrip(*store);
        // checkRoundTrip ends by removing version.dat, so it is set again to have an integer to
        // find after reopening.
        store->setInteger("version.dat", 1);
        store->setString("levels.dat1", "{\n}");
    }
    // The first store was closed by the end of the block, so these values can only come from the
    // file.
    auto reopened = KeyValueStore::openFile(path.string());
    EXPECT_EQ(reopened->getInteger("version.dat"), 1);
    EXPECT_EQ(reopened->getString("levels.dat1"), "{\n}");
    EXPECT_EQ(reopened->getString("x'); DROP TABLE entries; --"), std::string("a\0b\"c", 5));
}

TEST(KeyValueStore, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    test::TempFolder folder;
    fs::path path = folder.path() / "store.sqlite";
    const std::string garbage = "this is not a database, just some text that was left here\n";
    writeAll(path, garbage);
    writeAll(path.string() + ".damaged-1", "an older damaged copy");  // the next free number is used

    testing::internal::CaptureStderr();
    auto store = KeyValueStore::openFile(path.string());
    std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(readAll(path.string() + ".damaged-2"), garbage);
    EXPECT_EQ(readAll(path.string() + ".damaged-1"), "an older damaged copy");
    EXPECT_NE(console.find(path.string() + ".damaged-2"), std::string::npos) << console;
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;

    EXPECT_EQ(store->getInteger("version.dat"), 0);
    store->setInteger("version.dat", 1);
    // Closes the file first, so the next open reads what was saved and not what an open store
    // holds.
    store.reset();
    EXPECT_EQ(KeyValueStore::openFile(path.string())->getInteger("version.dat"), 1);
}

TEST(KeyValueStore, CorruptedPagesCountAsDamaged) {
    test::TempFolder folder;
    fs::path path = folder.path() / "store.sqlite";
    {
        stage::SqliteKeyValueStore other(path.string());
        other.setInteger("k", 5);
    }
    // Damage the page data behind an intact header: the integrity check must notice.
    std::string bytes = readAll(path);
    ASSERT_GT(bytes.size(), 4096u);
    // The SQLite file header takes the first 100 bytes, so starting at 100 keeps the file
    // recognisable as a database while everything after it is overwritten. The size check above
    // makes sure there is more than one default 4096-byte page to damage.
    for (std::size_t i = 100; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);
    writeAll(path, bytes);

    testing::internal::CaptureStderr();
    auto store = KeyValueStore::openFile(path.string());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(path.string() + ".damaged-1"));
    EXPECT_FALSE(store->contains("k"));
    store->setString("levels.dat1", "{\n}");
    EXPECT_EQ(store->getString("levels.dat1"), "{\n}");
}

TEST(KeyValueStore, DatabaseOfAnotherShapeCountsAsDamaged) {
    test::TempFolder folder;
    fs::path path = folder.path() / "store.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    // A sound SQLite file with a table named entries but other columns: an integrity check alone
    // would pass it, so the columns have to matter too.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (name TEXT, amount REAL)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    testing::internal::CaptureStderr();
    auto store = KeyValueStore::openFile(path.string());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(path.string() + ".damaged-1"));
    store->setInteger("version.dat", 1);
    EXPECT_EQ(store->getInteger("version.dat"), 1);
}

TEST(KeyValueStore, UnwritableFolderIsAnErrorNotADamagedFile) {
    test::TempFolder folder;
    fs::path blocker = folder.path() / "file";
    writeAll(blocker, "a file where a folder should be");
    // blocker is a plain file, so no folder can exist at that path. The failure must be thrown,
    // since nothing there is a damaged store to rename, and the file must keep its content.
    EXPECT_THROW(KeyValueStore::openFile((blocker / "store.sqlite").string()), stage::Error);
    EXPECT_EQ(readAll(blocker), "a file where a folder should be");
}

TEST(KeyValueStore, SharedDefaultsToMemoryUntilSet) {
    KeyValueStore::setShared(nullptr);
    KeyValueStore::shared().setInteger("version.dat", 3);
    EXPECT_EQ(KeyValueStore::shared().getInteger("version.dat"), 3);

    auto mine = KeyValueStore::inMemory();
    KeyValueStore* raw = mine.get();
    KeyValueStore::setShared(std::move(mine));
    EXPECT_EQ(&KeyValueStore::shared(), raw);
    // The 3 written above went to the default store, so the new one does not know the key.
    EXPECT_EQ(KeyValueStore::shared().getInteger("version.dat"), 0);
    KeyValueStore::setShared(nullptr);
}
