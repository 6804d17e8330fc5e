/*
 * Checks how GameStateMgr keeps tables of values as text entries in a key-value store and reads
 * them back. Most tests drive one manager over a recording store, then look at the exact writes or
 * at what a second manager on the same store reads. A manager caches its tables, so only a second
 * one proves what was really stored. The text of a file sits under its name plus a version number,
 * as in levels.dat1, and version.dat holds the mark that a first start has happened. Two tests use
 * a real SQLite file to create states that the store's interface can't.
 */
#include "app/elements/GameStateMgr.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/elements/StateConfig.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/SqliteKeyValueStore.hpp"
#include "game/state/RecordingStore.hpp"
#include "support/TempFolder.hpp"

using orv::Value;

namespace {

class GameStateMgrTest : public ::testing::Test {
  protected:
    // Declared before the manager, which goes on writing to it after construction, so the store is
    // built first and destroyed last.
    RecordingStore store;
    GameStateMgr state{store, "0123456789abcdef"};
};

// Runs the call and gives the message of the stage::Error it throws. An exception of another type
// passes through and fails the test.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const stage::Error& e) {
        return e.what();
    }
    // A call that doesn't throw yields a text that matches no expected message, so the failure
    // output says what happened.
    return "(no error)";
}

}  // namespace

// The order of the two writes is part of the check: the version comes first, then the level file
// as an empty table.
TEST_F(GameStateMgrTest, FirstStartWritesTheVersionAndAnEmptyLevelFile) {
    state.initFile();
    const std::vector<std::string> expected = {"int version.dat=1", "text levels.dat1={\n}"};
    EXPECT_EQ(store.writes, expected);
    EXPECT_EQ(store.getInteger("version.dat"), 1);
    EXPECT_EQ(store.getString("levels.dat1"), "{\n}");
}

TEST_F(GameStateMgrTest, LaterStartsWriteNothing) {
    state.initFile();
    state.setValue(LEVELS_DAT, "level", 4);
    // Drops the writes of the first start, so the check below sees only what the second start
    // does.
    store.writes.clear();

    // The new manager has an empty cache, so the level 4 read below must come from the stored
    // text.
    GameStateMgr restarted(store);
    restarted.initFile();
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(restarted.getValue(LEVELS_DAT, "level"), Value(4));

    // Any version but 0 counts as initialised; versions are never migrated.
    RecordingStore other;
    other.setInteger("version.dat", 7);
    // Setting the version by hand was recorded as a write too, and would spoil the emptiness
    // check.
    other.writes.clear();
    GameStateMgr(other).initFile();
    EXPECT_TRUE(other.writes.empty());
}

// Names and initial values pair up by position, and the first pair is the version. The version 2
// is stored as an integer and becomes the suffix of the other names, so 7.5 lands as text under
// count.dat2.
TEST_F(GameStateMgrTest, InitialNumbersAreWrittenAsTheirText) {
    const std::string_view dats[] = {"ver.dat", "count.dat", "list.dat"};
    const Value initial[] = {2, 7.5, Value::list({1})};
    state.initFile(dats, initial);
    const std::vector<std::string> expected = {"int ver.dat=2", "text count.dat2=7.5",
                                               "text list.dat2={\n[1]=1,\n}"};
    EXPECT_EQ(store.writes, expected);
}

TEST_F(GameStateMgrTest, ChangesAreStoredAtOnceAndSurviveARestart) {
    state.initFile();
    state.setValue(GOLD_DAT, "gold", 3);
    // Each setValue writes the whole table of its file again, not just the changed entry.
    EXPECT_EQ(store.getString("gold.dat1"), "{\n[\"gold\"]=3,\n}");
    state.setValue(GOLD_DAT, "name", "Pelu");
    state.setValue(GOLD_DAT, "gold", Value());  // nil removes the entry
    EXPECT_EQ(store.getString("gold.dat1"), "{\n[\"name\"]=\"Pelu\",\n}");

    state.setData(GAME_DAT, Value::table({{"passed_games", Value::list({2, 5})}}));
    GameStateMgr restarted(store);
    // The restarted manager builds its own table from the text, so the two are compared by
    // contents, down to the nested list.
    EXPECT_TRUE(orv::sameContents(restarted.getData(GAME_DAT), state.getData(GAME_DAT)));
    EXPECT_TRUE(restarted.getValue(GOLD_DAT, "gold").isNil());
    EXPECT_EQ(restarted.getValue(GOLD_DAT, "name"), Value("Pelu"));
}

TEST_F(GameStateMgrTest, ReadersGetTheCachedTableItself) {
    // A Value holding a table is a handle to it: the set below changes the manager's cached table
    // although this copy is const.
    const Value levels = state.getData(LEVELS_DAT);
    levels.set("stars", 2);
    EXPECT_EQ(state.getValue(LEVELS_DAT, "stars"), Value(2));
    EXPECT_EQ(store.getString("levels.dat1"), "");  // not stored until the next save of the file
    state.setValue(LEVELS_DAT, "moon", 1);
    // Saving "moon" also carries out the earlier change to "stars", because the save writes the
    // cached table as a whole. Keys come out in sorted order, not in the order they were set.
    EXPECT_EQ(store.getString("levels.dat1"), "{\n[\"moon\"]=1,\n[\"stars\"]=2,\n}");

    // setData makes the given table the cached one.
    const Value replacement = Value::table();
    state.setData(LEVELS_DAT, replacement);
    EXPECT_EQ(state.getData(LEVELS_DAT), replacement);
}

// A stored false gets the default just as a missing entry does, so "off" reads as 0 or ""
// depending on the getter. A stored 0 is a value of its own and comes back as 0 even from
// getString and getBool.
TEST_F(GameStateMgrTest, TypedGettersGiveDefaultsOnlyForMissingEntries) {
    state.setData(LEVELS_DAT, Value::table({{"off", false}, {"count", 2.5}, {"word", "x"}, {"zero", 0}}));
    store.writes.clear();
    struct Case {
        const char* key;
        // These are Values, not an int, a string and a bool, because a getter may return another
        // type: getString of "count" gives the number 2.5.
        Value integer, text, boolean;
    };
    // The stored value comes back unconverted, whatever getter reads it.
    const Case cases[] = {
        {"missing", 0, "", false}, {"off", 0, "", false}, {"count", 2.5, 2.5, 2.5},
        {"word", "x", "x", "x"},   {"zero", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(state.getInteger(LEVELS_DAT, c.key), c.integer);
        EXPECT_EQ(state.getInt(LEVELS_DAT, c.key), c.integer);
        EXPECT_EQ(state.getString(LEVELS_DAT, c.key), c.text);
        EXPECT_EQ(state.getBool(LEVELS_DAT, c.key), c.boolean);
    }
    // getTable doesn't check the type either, so a caller that needs a table must test for one.
    EXPECT_EQ(state.getTable(LEVELS_DAT, "count"), Value(2.5));
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(GameStateMgrTest, GetTableOfAMissingEntryIsANewTableThatIsNotStored) {
    const Value fresh = state.getTable(LEVELS_DAT, "missing");
    ASSERT_TRUE(fresh.isTable());
    EXPECT_TRUE(fresh.asTable().empty());
    // Filling the new table must leave the cache alone; it becomes part of the file only through
    // setValue, as shown further down.
    fresh.set(1, "x");
    EXPECT_TRUE(state.getValue(LEVELS_DAT, "missing").isNil());
    EXPECT_NE(state.getTable(LEVELS_DAT, "missing"), fresh);
    EXPECT_TRUE(store.writes.empty());

    state.setValue(LEVELS_DAT, "missing", fresh);
    EXPECT_EQ(state.getTable(LEVELS_DAT, "missing"), fresh);
}

// An empty file name counts as nil, and setData refuses a number with the same message as nil. The
// final check shows that the refusal comes before anything is written.
TEST_F(GameStateMgrTest, MissingNamesKeysAndTablesAreErrors) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"getData", [&] { state.getData(""); }, "fileName is nil"},
        {"getValue", [&] { state.getValue("", "k"); }, "fileName is nil"},
        {"setData", [&] { state.setData("", Value::table()); }, "fileName is nil"},
        {"setValue", [&] { state.setValue("", "k", 1); }, "fileName is nil"},
        {"getValue key", [&] { state.getValue(LEVELS_DAT, Value()); }, "key is nil"},
        {"getInteger key", [&] { state.getInteger(LEVELS_DAT, Value()); }, "key is nil"},
        {"getTable key", [&] { state.getTable(LEVELS_DAT, Value()); }, "key is nil"},
        {"setValue key", [&] { state.setValue(LEVELS_DAT, Value(), 1); }, "key is nil"},
        {"setData nil", [&] { state.setData(LEVELS_DAT, Value()); }, "data is nil"},
        {"setData number", [&] { state.setData(LEVELS_DAT, 5); }, "data is nil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.call), c.message);
    }
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(GameStateMgrTest, UnreadableTextLoadsEmptyAndIsKeptAside) {
    // A cut-off table, two values that read well but are not tables, and a call, which is treated
    // as text and not run.
    const char* unreadable[] = {"{\n[\"gold\"]=3,", "5", "\"text\"", "os.exit(1)"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        RecordingStore damaged;
        damaged.setString("gold.dat1", text);
        GameStateMgr loaded(damaged);
        const Value data = loaded.getData(GOLD_DAT);
        ASSERT_TRUE(data.isTable());
        EXPECT_TRUE(data.asTable().empty());
        // The copy exists right after loading, before any save. That order matters, because the
        // next save overwrites gold.dat1 and the unreadable text would be lost.
        EXPECT_EQ(damaged.getString("gold.dat1.damaged-1"), text);

        loaded.setValue(GOLD_DAT, "gold", 1);
        EXPECT_EQ(damaged.getString("gold.dat1"), "{\n[\"gold\"]=1,\n}");
        EXPECT_EQ(damaged.getString("gold.dat1.damaged-1"), text);
    }

    // A second damage keeps the first copy.
    RecordingStore twice;
    twice.setString("gold.dat1", "{");
    twice.setString("gold.dat1.damaged-1", "older");
    // Loading happens on the first read of a file, so this call is what sets the damaged text
    // aside. The name ending in 1 is taken, so the copy goes to the one ending in 2.
    GameStateMgr(twice).getData(GOLD_DAT);
    EXPECT_EQ(twice.getString("gold.dat1.damaged-1"), "older");
    EXPECT_EQ(twice.getString("gold.dat1.damaged-2"), "{");
}

TEST_F(GameStateMgrTest, AValueThatCannotBeWrittenChangesNothing) {
    state.setValue(LEVELS_DAT, "x", 1);
    store.writes.clear();
    EXPECT_THROW(state.setValue(LEVELS_DAT, "x", std::nan("")), stage::Error);
    EXPECT_EQ(state.getValue(LEVELS_DAT, "x"), Value(1));
    // getData returns the cached table itself, so this tries to put the table inside itself, a
    // cycle with no finite text.
    EXPECT_THROW(state.setValue(LEVELS_DAT, "self", state.getData(LEVELS_DAT)), stage::Error);
    // The refused entry must not stay in the cache either, or every later save of this file would
    // meet the cycle again.
    EXPECT_TRUE(state.getValue(LEVELS_DAT, "self").isNil());
    EXPECT_THROW(state.setData(GOLD_DAT, Value::list({std::nan("")})), stage::Error);
    EXPECT_TRUE(state.getData(GOLD_DAT).asTable().empty());
    EXPECT_TRUE(store.writes.empty());
}

// Each save sends two lines, the full key with its suffix and then the text.
TEST_F(GameStateMgrTest, EverySaveSendsTheKeyAndTheTextToTheDebugLog) {
    std::vector<std::string> lines;
    state.setDebugLog([&](const std::string& line) { lines.push_back(line); });
    state.setValue(LEVELS_DAT, "a", 1);
    state.setData(GOLD_DAT, Value::table());
    const std::vector<std::string> expected = {"levels.dat1", "{\n[\"a\"]=1,\n}", "gold.dat1", "{\n}"};
    EXPECT_EQ(lines, expected);
}

TEST_F(GameStateMgrTest, TheStateKeyDoesNotChangeTheStoredForm) {
    RecordingStore otherStore;
    GameStateMgr otherKey(otherStore, "fedcba9876543210");
    for (GameStateMgr* mgr : {&state, &otherKey}) {
        mgr->initFile();
        mgr->setValue(LEVELS_DAT, "level", 3);
    }
    // Comparing the complete write lists covers keys, texts and order for both managers, whose
    // state keys differ.
    EXPECT_EQ(store.writes, otherStore.writes);
    EXPECT_EQ(store.getString("levels.dat1"), "{\n[\"level\"]=3,\n}");
}

TEST_F(GameStateMgrTest, TheFirstRunIsOneTransaction) {
    state.initFile();
    // The version and the level file go to the store as a single setAll batch of two entries.
    EXPECT_EQ(store.batches, std::vector<std::size_t>{2});

    // A write of the set that fails leaves nothing behind: no version without its level file.
    test::TempFolder folder;
    const std::string path = folder.file("state.db");
    // Opening the store first creates the entries table that the trigger below attaches to.
    stage::SqliteKeyValueStore file(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The trigger belongs to the database file, so it still acts on the store's connection after
    // this one closes. It lets the version in and aborts on the level file, which is a failure
    // halfway through the batch.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'levels.dat1' "
                           "BEGIN SELECT RAISE(ABORT, 'killed'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_THROW(GameStateMgr(file).initFile(), stage::Error);
    // A version left behind alone would make the next start count as initialised, and the level
    // file would never be written.
    EXPECT_FALSE(file.contains("version.dat"));
}

TEST_F(GameStateMgrTest, AVersionStoredInAnotherFormIsReadAsItsNumberAndTheLevelFileIsKept) {
    struct Case {
        const char* sql;  // the stored value of version.dat
        // Whether the stored form counts as a version other than 0. The blob x'31' is the
        // character 1. 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits and
        // wrongly look like a first start.
        bool initialised;
    } cases[] = {{"'1'", true}, {"1.0", true},   {"2.5", true},    {"x'31'", true}, {"4294967296", true},
                 {"-7", true},  {"NULL", false}, {"'one'", false}, {"0", false},    {"''", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        test::TempFolder folder;
        const std::string path = folder.file("state.db");
        stage::SqliteKeyValueStore file(path);
        file.setString("levels.dat1", "{\n[\"level\"]=3,\n}");
        // A separate connection writes the row, because setInteger can't store a text, a fraction,
        // a blob or NULL.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string insert = std::string("INSERT INTO entries VALUES ('version.dat', ") + c.sql + ")";
        ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        GameStateMgr(file).initFile();
        // The level file stays as it was in every case, even when the version is unusable and the
        // first-start writes run again.
        EXPECT_EQ(file.getString("levels.dat1"), "{\n[\"level\"]=3,\n}");
        if (!c.initialised) {
            EXPECT_EQ(file.getInteger("version.dat"), 1);
        }
        // levels.dat1 is also read when the stored version is -7 or 2.5, so the stored number
        // doesn't choose the key.
        EXPECT_EQ(GameStateMgr(file).getValue(LEVELS_DAT, "level"), Value(3));
    }
}
