/*
 * Checks how file names are turned into full paths and contents, using real files under a
 * temporary root folder. The fixture rebuilds the FileUtils singleton for each test, writes a few
 * files and makes the folder the root; the tests then set search paths and ask for names. One name
 * exists under two folders with different contents, so the text that comes back shows which folder
 * won.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;
using stage::FileUtils;

namespace {

class FileUtilsTest : public testing::Test {
  protected:
    void SetUp() override {
        // FileUtils is one object per process, so search paths left by an earlier test would
        // change what these names resolve to. The reset comes before setRootFolder, because a
        // reset also clears the root.
        FileUtils::resetInstance();
        put("pre_res/music_en/click.ogg", "from pre_res");
        put("res/music_en/click.ogg", "from res");
        // The explicit length 7 keeps the zero byte; built from the literal alone, the string
        // would stop at "bin".
        put("res/music_en/only.ogg", std::string("bin\0ary", 7));
        fs::create_directories(folder.path() / "res/a_folder");
        put("top.txt", "at the root");
        files().setRootFolder(folder.path().string());
    }
    void TearDown() override { FileUtils::resetInstance(); }

    void put(const std::string& name, const std::string& bytes) {
        fs::path path = folder.path() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static FileUtils& files() { return FileUtils::instance(); }
    std::string under(const std::string& name) const { return (folder.path() / name).string(); }

    test::TempFolder folder;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheOrderAdded) {
    files().addSearchPath("pre_res/");
    files().addSearchPath("res");
    files().addSearchPath("pre_res");  // already there: keeps its first place
    // The trailing slash is added when missing, so "pre_res" and "pre_res/" count as one path.
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"pre_res/", "res/"}));

    EXPECT_EQ(files().fullPathForFilename("music_en/click.ogg"), under("pre_res/music_en/click.ogg"));
    EXPECT_EQ(files().getStringFromFile("music_en/click.ogg"), "from pre_res");
    EXPECT_EQ(files().fullPathForFilename("music_en/only.ogg"), under("res/music_en/only.ogg"));

    // Replaces the whole list, and the reversed order now makes the other copy win.
    files().setSearchPaths({"res", "pre_res"});
    EXPECT_EQ(files().getStringFromFile("music_en/click.ogg"), "from res");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersAreNotFound) {
    files().setSearchPaths({"pre_res", "res"});
    // A folder that exists, and the empty name, count as missing just like a name that matches
    // nothing.
    for (const char* name : {"music_en/none.ogg", "a_folder", "", "music_fr/click.ogg"}) {
        EXPECT_EQ(files().fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files().isFileExist(name)) << name;
        EXPECT_EQ(files().getStringFromFile(name), "") << name;
        EXPECT_TRUE(files().getDataFromFile(name).empty()) << name;
    }
}

TEST_F(FileUtilsTest, RootAndAbsoluteNames) {
    files().setSearchPaths({"res"});
    // The root itself comes after the search paths.
    EXPECT_EQ(files().getStringFromFile("top.txt"), "at the root");
    EXPECT_EQ(files().getStringFromFile("res/music_en/click.ogg"), "from res");

    std::string absolute = under("pre_res/music_en/click.ogg");
    EXPECT_EQ(files().fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files().fullPathForFilename(under("nothing.ogg")), "");

    // An absolute search path ignores the root.
    files().setRootFolder("/nonexistent-root");
    files().setSearchPaths({under("pre_res")});
    EXPECT_EQ(files().getStringFromFile("music_en/click.ogg"), "from pre_res");
}

TEST_F(FileUtilsTest, DataKeepsEveryByte) {
    files().addSearchPath("res");
    std::vector<std::uint8_t> data = files().getDataFromFile("music_en/only.ogg");
    EXPECT_EQ(data, (std::vector<std::uint8_t>{'b', 'i', 'n', 0, 'a', 'r', 'y'}));
    EXPECT_EQ(files().getStringFromFile("music_en/only.ogg"), std::string("bin\0ary", 7));
}

TEST_F(FileUtilsTest, ResetRestoresTheStartState) {
    files().addSearchPath("res");
    FileUtils::resetInstance();
    EXPECT_TRUE(files().getSearchPaths().empty());
    EXPECT_EQ(files().getRootFolder(), "");
    // With the repository root as working directory, plain relative names resolve from it.
    EXPECT_TRUE(files().isFileExist("CMakeLists.txt"));
}
