/*
 * Drives a key-value store that writes to an SQLite file while it can and holds changes in memory
 * while it cannot. The tests break the path, the disk or the lock, check that play goes on with
 * one line on the error stream, then repair the cause and move a hand-set clock past the retry
 * interval. The next call on the store then brings the held changes to the file, which a second
 * SQLite store reads back. The last test leaves the fallback aside and kills a process in the
 * middle of its saves.
 */
#include "engine/platform/ResilientKeyValueStore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/SqliteKeyValueStore.hpp"
#include "support/FaultyDisk.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;
using stage::KeyValueStore;
using stage::ResilientKeyValueStore;

namespace {

// Counts line breaks, so a message without a final one would not be counted.
int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A clock the test moves by hand.
struct FakeClock {
    double seconds = 0;
    // The returned function refers to this object, so the clock must outlive the store that uses
    // it; the tests declare it first.
    ResilientKeyValueStore::Clock clock() {
        return [this] { return seconds; };
    }
};

struct BadPlace {
    const char* name;
    // Prepares the folder and returns the store's path; `heal` makes the path usable again.
    std::function<std::string(const test::TempFolder&)> make;
    std::function<void(const test::TempFolder&)> heal;
};

const BadPlace BAD_PLACES[] = {
    {"state.db is a folder",
     [](const test::TempFolder& f) {
         fs::create_directory(f.path() / "state.db");
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "state.db"); }},
    {"state.db is a dangling link",
     [](const test::TempFolder& f) {
         // The link's target folder does not exist. Healing creates that folder and leaves the
         // link, so the database is then made at the far end of the link.
         fs::create_symlink(f.path() / "gone" / "state.db", f.path() / "state.db");
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::create_directory(f.path() / "gone"); }},
    {"state.db links to /dev/null",
     [](const test::TempFolder& f) {
         // Healing removes the link itself, not the device it points to.
         fs::create_symlink("/dev/null", f.path() / "state.db");
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "state.db"); }},
    // SQLite would wait on these for ever: for a writer to open the FIFO, or to check 64 GiB.
    {"state.db-journal is a FIFO",
     [](const test::TempFolder& f) {
         ::mkfifo(f.file("state.db-journal").c_str(), 0644);
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "state.db-journal"); }},
    {"state.db is a FIFO",
     [](const test::TempFolder& f) {
         ::mkfifo(f.file("state.db").c_str(), 0644);
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "state.db"); }},
    {"state.db is a sparse 64 GiB file",
     [](const test::TempFolder& f) {
         // Growing an empty file sets its length without writing any data, so the test needs no 64
         // GiB of disk.
         fs::resize_file(f.put("state.db", ""), 64ull << 30);
         return f.file("state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "state.db"); }},
    {"the data folder is a file",
     [](const test::TempFolder& f) {
         // Healing only removes this file and does not create a folder in its place, so the later
         // success also shows that a missing data folder gets created.
         f.put("data", "not a folder");
         return f.file("data/state.db");
     },
     [](const test::TempFolder& f) { fs::remove(f.path() / "data"); }},
};

}  // namespace

TEST(ResilientKeyValueStore, ABadPlacePlaysInMemorySaysSoOnceAndIsPickedUpWhenItHeals) {
    for (const BadPlace& place : BAD_PLACES) {
        SCOPED_TRACE(place.name);
        test::TempFolder folder;
        const std::string path = place.make(folder);
        FakeClock time;

        testing::internal::CaptureStderr();
        // Two seconds must pass between attempts on the file. The clock stands at 0 here, so the
        // write at 1.0 stays in memory and the one at 2.5 tries the file again.
        ResilientKeyValueStore store(path, 2.0, time.clock());
        store.setInteger("version.dat", 1);
        store.setString("levels.dat1", "{\n}");
        store.setString("levels.dat1", "{\n[1]=2,\n}");
        std::string console = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(store.keepsToFile());
        EXPECT_EQ(lines(console), 1) << console;
        EXPECT_NE(console.find(path), std::string::npos) << console;
        EXPECT_EQ(store.getInteger("version.dat"), 1);
        EXPECT_EQ(store.getString("levels.dat1"), "{\n[1]=2,\n}");
        EXPECT_EQ(store.getNumber("version.dat"), 1.0);

        place.heal(folder);
        time.seconds = 1.0;  // not yet due: still in memory
        store.setString("gold.dat1", "{\n}");
        EXPECT_FALSE(store.keepsToFile());
        time.seconds = 2.5;
        testing::internal::CaptureStderr();
        store.setString("gold.dat1", "{\n[\"gold\"]=3,\n}");
        console = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.keepsToFile());
        // The return to the file is reported too, again with a single line.
        EXPECT_EQ(lines(console), 1) << console;

        // A separate store on the same path sees only what reached the file. Only the gold.dat1
        // write set off the retry, yet the two entries made earlier must be there as well, the
        // second with its latest value.
        stage::SqliteKeyValueStore file(path);
        EXPECT_EQ(file.getInteger("version.dat"), 1);
        EXPECT_EQ(file.getString("levels.dat1"), "{\n[1]=2,\n}");
        EXPECT_EQ(file.getString("gold.dat1"), "{\n[\"gold\"]=3,\n}");
    }
}

TEST(ResilientKeyValueStore, AFullOrReadOnlyDiskKeepsPlayInMemoryUntilWritesWorkAgain) {
    for (int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR}) {
        SCOPED_TRACE(code);
        test::TempFolder folder;
        const std::string path = folder.file("state.db");
        FakeClock time;
        test::FaultyDisk disk;
        ResilientKeyValueStore store(path, 2.0, time.clock());
        // Written while the disk still works, so that the removal further down has an entry in the
        // file to take away.
        store.setInteger("version.dat", 1);
        ASSERT_TRUE(store.keepsToFile());

        disk.failWrites(code);
        testing::internal::CaptureStderr();
        store.setString("levels.dat1", "{\n[1]=1,\n}");
        // Three seconds after the failure at 0 the two-second interval is over, so the next write
        // really tries the disk again.
        time.seconds = 3;
        store.setString("levels.dat1", "{\n[1]=2,\n}");  // the retry fails too: nothing more is said
        std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(console), 1) << console;
        EXPECT_FALSE(store.keepsToFile());
        EXPECT_EQ(store.getString("levels.dat1"), "{\n[1]=2,\n}");

        disk.failWrites(0);
        time.seconds = 6;
        testing::internal::CaptureStderr();
        // The removal itself is the call that finds the disk working. The file must then show both
        // the value held since the second failure and this removal.
        store.remove("version.dat");
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.keepsToFile());
        stage::SqliteKeyValueStore file(path);
        EXPECT_EQ(file.getString("levels.dat1"), "{\n[1]=2,\n}");
        EXPECT_FALSE(file.contains("version.dat"));
    }
}

TEST(ResilientKeyValueStore, ALockHeldElsewhereIsWaitedForThenHeldInMemoryUntilItGoes) {
    test::TempFolder folder;
    const std::string path = folder.file("state.db");
    // The temporary store is gone at the end of this statement, so it holds nothing open when the
    // other connection takes its lock.
    stage::SqliteKeyValueStore(path).setString("levels.dat1", "{\n[1]=5,\n}");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, so the file is already
    // locked when the store below opens it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    FakeClock time;
    testing::internal::CaptureStderr();
    ResilientKeyValueStore store(path, 2.0, time.clock());
    store.setInteger("version.dat", 1);
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(console), 1) << console;
    EXPECT_NE(console.find("locked"), std::string::npos) << console;
    EXPECT_EQ(store.getInteger("version.dat"), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Exactly the interval after the failure at 0: a retry is due when the full two seconds have
    // passed, not only after more than that.
    time.seconds = 2;
    testing::internal::CaptureStderr();
    // A read is enough to set off the retry. The value 5 was only ever in the file, so it shows
    // that the file's entries are seen beside the held version.dat.
    EXPECT_EQ(store.getString("levels.dat1"), "{\n[1]=5,\n}") << "the file is read again once free";
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.keepsToFile());
    EXPECT_EQ(stage::SqliteKeyValueStore(path).getInteger("version.dat"), 1);
}

TEST(ResilientKeyValueStore, AnEntryKeptWhenPresentIsNotOverwrittenWhenTheHeldBatchReachesTheFile) {
    test::TempFolder folder;
    fs::create_directory(folder.path() / "state.db");  // out of reach at first
    const std::string path = folder.file("state.db");
    FakeClock time;
    testing::internal::CaptureStderr();
    ResilientKeyValueStore store(path, 1.0, time.clock());
    // The last field asks to keep an entry that already exists. Nothing can be looked up in the
    // file yet, so that wish has to be held along with the value and settled when the batch is
    // written.
    store.setAll({{"version.dat", 1, false}, {"levels.dat1", std::string("{\n}"), true}});
    testing::internal::GetCapturedStderr();

    fs::remove(folder.path() / "state.db");
    stage::SqliteKeyValueStore(path).setString("levels.dat1", "{\n[1]=9,\n}");  // written meanwhile
    time.seconds = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.getInteger("version.dat"), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.keepsToFile());
    // The 9 written in the meantime wins over the held empty table, while version.dat from the
    // same batch is stored as usual.
    EXPECT_EQ(store.getString("levels.dat1"), "{\n[1]=9,\n}");
    EXPECT_EQ(stage::SqliteKeyValueStore(path).getInteger("version.dat"), 1);
}

TEST(SqliteKeyValueStore, AWriterKilledInTheMiddleOfSavesReopensWithTheLastCommittedValue) {
    test::TempFolder folder;
    const std::string path = folder.file("state.db");
    stage::SqliteKeyValueStore(path).setString("levels.dat1", "0");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The child opens its own store after the fork, because an SQLite connection must not be
    // carried across one.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        stage::SqliteKeyValueStore store(path);
        // Each save is a long text (several pages), so a kill often lands inside one.
        for (int n = 1;; ++n) {
            store.setString("levels.dat1", std::to_string(n) + std::string(20000, 'x'));
            // The number is sent only after setString has returned, so each number the parent
            // reads stands for a finished save. _exit leaves without running the test program's
            // own shutdown in the child.
            if (write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(1);
        }
    }
    // The parent must drop its copy of the write end, or the draining loop below would never see
    // the end of the pipe once the child is dead.
    close(pipeEnds[1]);
    int committed = 0;
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(read(pipeEnds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The child may have committed a few more before the kill landed; never fewer.
    int last = committed;
    // Drains the numbers sent before the kill. read returns 0 when the pipe is empty and has no
    // writer left, and last keeps the final number.
    while (read(pipeEnds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) {
    }
    close(pipeEnds[0]);

    stage::SqliteKeyValueStore reopened(path);  // the integrity check passes
    std::string text = reopened.getString("levels.dat1");
    // stoi stops at the first x, so a text such as 41xxx gives 41.
    int stored = std::stoi(text);
    EXPECT_GE(stored, last);
    // One more than the last number is possible when the kill lands after a commit but before its
    // number went into the pipe.
    EXPECT_LE(stored, last + 1);
    // Comparing the whole text shows that no save was left half old and half new.
    EXPECT_EQ(text, std::to_string(stored) + std::string(20000, 'x'));
}
