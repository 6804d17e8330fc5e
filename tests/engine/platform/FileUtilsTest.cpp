#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

// A read takes only a regular file, and never more than its limit: a sparse file claiming 64 GiB,
// a FIFO (which would block the reader for ever) or a link to a device that never ends is refused
// with the reason, before anything is allocated.
TEST_F(FileUtilsTest, ReadsOnlyRegularFilesWithinTheLimit) {
    files().addSearchPath("res");
    put("res/small.txt", "twelve bytes");
    put("res/empty.txt", "");
    put("res/huge.png", "");
    fs::resize_file(under("res/huge.png"), 64ull << 30);
    ASSERT_EQ(::mkfifo(under("res/fifo.json").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", under("res/zero.cfg"));
    struct Case {
        std::string path;
        std::size_t limit;
        std::string bytes, error;
    };
    const Case cases[] = {
        {under("res/small.txt"), 12, "twelve bytes", ""},
        {under("res/small.txt"), 11, "", "the file is 12 bytes, more than the 11 it may be"},
        {under("res/huge.png"), 32u << 20, "",
         "the file is 68719476736 bytes, more than the 33554432 it may be"},
        {under("res/fifo.json"), 1000, "", "the file is not a regular file"},
        {under("res/zero.cfg"), 1000, "", "the file is not a regular file"},
        {under("res/empty.txt"), 1000, "", "the file is empty"},
        {under("res/none.txt"), 1000, "", "the file was not found"},
    };
    for (const Case& c : cases) {
        std::string error = "unset";
        EXPECT_EQ(FileUtils::readPath(c.path, c.limit, &error), c.bytes) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    // Found through the search paths the same way.
    std::string error;
    EXPECT_TRUE(files().getDataFromFile("huge.png", 32u << 20, &error).empty());
    EXPECT_NE(error.find("68719476736 bytes"), std::string::npos) << error;
    EXPECT_EQ(files().getStringFromFile("fifo.json", 1000, &error), "");
    EXPECT_EQ(error, "the file is not a regular file");
}

// A FIFO or a device in pre_res/ stands in the file's place as a damaged file does: it is the file
// found, and its read says why it is refused, rather than the one of res/ behind it being used
// without a word.
TEST_F(FileUtilsTest, ASpecialFileInFrontOfAGoodOneIsTheOneFoundAndRefused) {
    files().setSearchPaths({"pre_res", "res"});
    put("res/music_en/fifo.ogg", "from res");
    put("res/music_en/zero.ogg", "from res");
    ASSERT_EQ(::mkfifo(under("pre_res/music_en/fifo.ogg").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", under("pre_res/music_en/zero.ogg"));
    for (const char* name : {"music_en/fifo.ogg", "music_en/zero.ogg"}) {
        EXPECT_EQ(files().fullPathForFilename(name), under(std::string("pre_res/") + name)) << name;
        EXPECT_TRUE(files().isFileExist(name)) << name;
        std::string error;
        EXPECT_EQ(files().getStringFromFile(name, 1000, &error), "") << name;
        EXPECT_EQ(error, "the file is not a regular file") << name;
    }
    // A folder in the way is no file: the search goes on past it, and a link to nothing too.
    fs::create_directories(under("pre_res/music_en/only.ogg"));
    fs::create_symlink(under("nothing"), under("pre_res/music_en/gone.ogg"));
    put("res/music_en/gone.ogg", "from res");
    EXPECT_EQ(files().getStringFromFile("music_en/only.ogg"), std::string("bin\0ary", 7));
    EXPECT_EQ(files().getStringFromFile("music_en/gone.ogg"), "from res");
}

// Death tests fork, which the browser build's node runner cannot.
#ifndef __EMSCRIPTEN__
// A file its reader may not open (mode 000) says so, rather than passing for an empty one. Tests
// run as root, whom modes do not stop: the read runs in a child that drops to an ordinary user.
TEST_F(FileUtilsTest, AnUnreadableFileSaysItCannotBeRead) {
    put("res/locked.json", "{}");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder.path() / "res",
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(under("res/locked.json"), fs::perms::none);
    std::string path = under("res/locked.json");
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            std::string error;
            std::string bytes = FileUtils::readPath(path, 1000, &error);
            std::fprintf(stderr, "[%s]\n", error.c_str());
            std::_Exit(bytes.empty() ? 0 : 4);
        },
        testing::ExitedWithCode(0), "\\[the file cannot be read \\(Permission denied\\)\\]");
}
#endif
