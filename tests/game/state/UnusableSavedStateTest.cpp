// A saved state the game cannot use (no folder, a folder or a link in the file's place, a disk that
// refuses writes) must not stop the game: it starts, reaches the waiting room and plays, keeping
// its first-run entries in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/elements/MyApp.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Scene.hpp"
#include "support/FaultyDisk.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameFixture.hpp"
#include "tools/Autoplay.hpp"

namespace fs = std::filesystem;

namespace {

using UnusableSavedState = test::GameFixture;

// One way to spoil the saved state. The function prepares the folder and returns the path to open;
// failWrites is the SQLite result code given to the disk after opening, left at 0 where the path
// itself is the trouble.
struct Case {
    const char* name;
    std::function<std::string(const test::TempFolder&)> make;
    int failWrites = 0;
};

const Case CASES[] = {
    {"state.db is a folder",
     [](const test::TempFolder& f) {
         fs::create_directory(f.path() / "state.db");
         return f.file("state.db");
     }},
    {"state.db is a dangling link",
     [](const test::TempFolder& f) {
         // The folder "gone" is never made, so opening through the link can neither find the file
         // nor create it.
         fs::create_symlink(f.path() / "gone" / "state.db", f.path() / "state.db");
         return f.file("state.db");
     }},
    {"state.db links to /dev/null",
     [](const test::TempFolder& f) {
         fs::create_symlink("/dev/null", f.path() / "state.db");
         return f.file("state.db");
     }},
    {"the data folder is a file",
     [](const test::TempFolder& f) {
         f.put("data", "x");
         return f.file("data/state.db");
     }},
    {"the disk is full", [](const test::TempFolder& f) { return f.file("state.db"); }, SQLITE_FULL},
    {"the file turned read-only", [](const test::TempFolder& f) { return f.file("state.db"); },
     SQLITE_READONLY},
};

}  // namespace

TEST_F(UnusableSavedState, TheGameStartsAndPlaysInMemory) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        test::FaultyDisk disk;
        const std::string path = c.make(folder);
        testing::internal::CaptureStderr();
        // Opening comes before failWrites, so the last two cases get a store that opened normally
        // and fails only later.
        stage::KeyValueStore::setShared(stage::KeyValueStore::openForPlay(path));
        // The assertions below read through the fixture's pointer, so it has to follow the newly
        // shared store.
        store = &stage::KeyValueStore::shared();
        disk.failWrites(c.failWrites);  // the file opened; from now on it refuses every write

        // Taken after opening, so only errors reported from the start of the game onwards break
        // the equality below.
        const int reportsBefore = stage::errorReportCount();
        EXPECT_TRUE(stage::runGuarded([&] { startGame(); }));
        Autoplay bot(3);
        auto inLobby = [] {
            auto* scene = stage::Director::instance().getRunningScene();
            return scene && scene->getName() == "SelScene";
        };
        bool reached = false;
        // At most 2400 frames, 40 seconds at 60 frames a second; the loop ends as soon as the
        // lobby runs.
        for (int frame = 0; frame < 40 * 60 && !reached; ++frame) {
            // An error in the bot is caught and counted as a report, so it fails the count check
            // below instead of ending the loop.
            stage::runGuarded([&] { bot.beforeUpdate(frame, FRAME); });
            frames(1);
            reached = inLobby();
        }
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(reached) << console;
        EXPECT_EQ(stage::errorReportCount(), reportsBefore) << console;
        EXPECT_NE(console.find("nothing will be kept"), std::string::npos) << console;
        // The entries read back within the same run although no usable file holds them.
        EXPECT_EQ(store->getInteger("version.dat"), 1);
        EXPECT_EQ(store->getString("levels.dat1"), "{\n}");

        // All cases run in one test body, so each game is taken down here before the next one
        // starts.
        stage::Director::instance().reset();
        app.reset();
        stage::KeyValueStore::setShared(nullptr);
    }
}
