/*
 * Checks how the command line and the deployment settings are read before play starts. Arguments
 * go through a small helper into LaunchOptions::parse, whose result holds either options or a
 * message with an exit code: 0 for help and version, 2 for a refusal. Output paths are tested
 * separately by prepareOutputs(), which touches the disk. The Deployment tests feed text and files
 * to its parser and loader, where bad input leaves a key empty and prints a line on stderr instead
 * of stopping the program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LaunchOptions.hpp"
#include "app/config/Deployment.hpp"
#include "support/TempFolder.hpp"

namespace {

// Puts the program name in front, since argv[0] is not an option, and passes the rest on as main
// would. The vector is taken by value, so the insertion does not touch the caller's list.
LaunchOptions::Result parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pelu-clinic");
    return LaunchOptions::parse(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(LaunchOptions, ReadsEveryOption) {
    auto r = parse({"--headless",
                    "--autoplay",
                    "--seed",
                    "42",
                    "--lang",
                    "fr",
                    "--platform",
                    "test",
                    "--size",
                    "1024x768",
                    "--seconds",
                    "2.5",
                    "--screenshots",
                    "shots",
                    "--host-log",
                    "host.txt",
                    "--data-dir",
                    "data",
                    "--mute",
                    "--cures",
                    "3",
                    "--draw-every-frame",
                    "--frame-stats",
                    "--verbose"});
    // An ASSERT, because options is empty after a refusal and is dereferenced next; the message
    // then tells which argument was turned down.
    ASSERT_TRUE(r.options) << r.message;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.mute);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.lang, "fr");
    EXPECT_EQ(o.platform, "test");
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.screenshots, "shots");
    EXPECT_EQ(o.hostLog, "host.txt");
    EXPECT_EQ(o.dataDir, "data");
    EXPECT_EQ(o.cures, 3);
    EXPECT_TRUE(o.drawEveryFrame && o.frameStats && o.verbose);
}

TEST(LaunchOptions, DefaultsAndHelp) {
    auto r = parse({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // The seed is optional, so a run without --seed can be told from one given a seed of 0.
    EXPECT_FALSE(r.options->seed);
    EXPECT_EQ(r.options->width, 1136);
    EXPECT_EQ(r.options->cures, 7);
    EXPECT_FALSE(r.options->drawEveryFrame || r.options->frameStats || r.options->verbose);
    auto help = parse({"--help"});
    // Help also returns no options, so a caller has to look at the exit code to tell it from a
    // mistake.
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--screenshots"), std::string::npos);
}

TEST(LaunchOptions, VersionPrintsTheVersionAndExitsWithZero) {
    auto r = parse({"--version"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.message, std::string("pelu-clinic ") + gameVersion() + "\n");
    EXPECT_STRNE(gameVersion(), "");
}

TEST(LaunchOptions, BadOptionsExitWithCodeTwoAndSayWhy) {
    // The row with 0 cures includes --autoplay, so that it is the number that is refused and not
    // the missing bot. The sizes cover one long side with a small area, 8193 × 100 = 819,300
    // pixels, as well as large areas such as 8192 × 8192 = 67,108,864.
    const std::vector<std::vector<const char*>> bad = {
        {"--no-such-option"},      {"--size", "big"},      {"--platform", "amiga"},
        {"--seed", "x"},           {"--seconds", "-1"},    {"--cures", "0", "--autoplay"},
        {"--cures", "3"},  // cures are the bot's
        {"--seconds", "nan"},      {"--seconds", "inf"},   {"--seconds", "1e10"},
        {"--size", "16384x16384"}, {"--size", "8193x100"}, {"--size", "8192x8192"}};
    for (const auto& args : bad) {
        auto r = parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.message.find("pelu-clinic:"), std::string::npos) << r.message;
    }
}

// Spaces around the equals sign are dropped and comment lines skipped. A host key is 8 lowercase
// hex digits, so capitals or 7 digits fail; the accepted state key has 16 characters and need not
// be hex, as its letters run up to p.
TEST(Deployment, ParsesTheSettingsFileAndChecksShapes) {
    auto d = Deployment::parse(
        "# comment\nGAME_STATE_KEY = 0123456789abcdef\nBD_KEY1=5e1c0a7d\nBD_KEY2=9b24f3e6\n");
    EXPECT_EQ(d.GAME_STATE_KEY, "0123456789abcdef");
    EXPECT_EQ(d.BD_KEY1, "5e1c0a7d");
    EXPECT_EQ(d.BD_KEY2, "9b24f3e6");
    EXPECT_TRUE(Deployment::isHostKey("0a1b2c3d"));
    EXPECT_FALSE(Deployment::isHostKey("0A1B2C3D"));
    EXPECT_FALSE(Deployment::isHostKey("0a1b2c3"));
    EXPECT_TRUE(Deployment::isStateKey("abcdefghijklmnop"));
    EXPECT_FALSE(Deployment::isStateKey("short"));
}

TEST(Deployment, TheShippedFileHasValuesOfTheRightShape) {
    auto d = Deployment::load(std::string(PELU_SOURCE_DIR) + "/deployment.cfg");
    EXPECT_TRUE(Deployment::isStateKey(d.GAME_STATE_KEY));
    EXPECT_TRUE(Deployment::isHostKey(d.BD_KEY1));
    EXPECT_TRUE(Deployment::isHostKey(d.BD_KEY2));
}

TEST(LaunchOptions, MonkeyPlayTakesAPositiveNumberOfSeconds) {
    auto r = parse({"--headless", "--monkey", "90", "--seed", "3"});
    ASSERT_TRUE(r.options) << r.message;
    // value_or(0) turns a missing option into a failed comparison instead of reading an empty
    // optional.
    EXPECT_DOUBLE_EQ(r.options->monkey.value_or(0), 90);
    EXPECT_FALSE(parse({}).options->monkey);
    // NaN passes a "positive" check and would never be reached: the run would not end.
    for (const char* bad : {"0", "-5", "soon", "nan", "inf", "1e10"}) {
        auto refused = parse({"--monkey", bad});
        EXPECT_FALSE(refused.options) << bad;
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

// The screenshot folder is created with its parents, but the log's folder must already exist. The
// refused cases put a folder below a plain file, a log in a missing folder, a log on top of a
// folder, and screenshots on top of a file.
TEST(LaunchOptions, OutputsThatCannotBeWrittenAreRefusedBeforeTheGameStarts) {
    test::TempFolder folder;
    const std::string file = folder.put("file", "x");
    struct Case {
        std::string screenshots, hostLog;
        bool ok;
    } cases[] = {
        {folder.file("shots/deep"), folder.file("host.txt"), true},
        {file + "/shots", "", false},
        {"", folder.file("missing/host.txt"), false},
        {"", folder.path().string(), false},
        {file, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenshots + " | " + c.hostLog);
        LaunchOptions o;
        o.screenshots = c.screenshots;
        o.hostLog = c.hostLog;
        const std::string message = o.prepareOutputs();
        if (c.ok) {
            EXPECT_EQ(message, "");
            EXPECT_TRUE(std::filesystem::is_directory(c.screenshots));
        } else {
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // message must open with the program name and an option.
            EXPECT_EQ(message.rfind("pelu-clinic: --", 0), 0u) << message;
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    }
    // The file was made with the single byte "x", so a size of 1 shows that no refused case
    // truncated or extended it.
    EXPECT_EQ(std::filesystem::file_size(file), 1u) << "nothing was written over the file";
}

TEST(Deployment, AFolderOrAGarbageFileIsSaidInOneLineAndPlayGoesOn) {
    test::TempFolder folder;
    // The length is passed because the text holds NUL bytes; built from the bare literal, the
    // string would end at the first of them.
    const std::string garbage = folder.put("garbage.cfg", std::string("\x89PNG\r\n\0\0 junk\nBD_KEY1\n", 17));
    const std::string partial = folder.put("partial.cfg", "BD_KEY1=0a0b0c0d\nBD_KEY2=XYZ\n");
    std::filesystem::create_directory(folder.path() / "dir.cfg");
    // A FIFO would block the start for ever, /dev/zero never end, a sparse file claim gigabytes.
    ASSERT_EQ(::mkfifo(folder.file("fifo.cfg").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder.file("zero.cfg"));
    const std::string huge = folder.put("huge.cfg", "");
    // 8 << 30 is 8,589,934,592 bytes, the figure expected in the message below. The ull suffix
    // matters, as the shift would overflow a 32-bit int.
    std::filesystem::resize_file(huge, 8ull << 30);
    struct Case {
        std::string path, says;
        long lines = 1;
    } cases[] = {{folder.file("dir.cfg"), "is a folder"},
                 {folder.file("fifo.cfg"), "is not a regular file; it is ignored"},
                 {folder.file("zero.cfg"), "is not a regular file; it is ignored"},
                 {huge, "the file is 8589934592 bytes, more than the 65536 it may be; it is ignored"},
                 {garbage, "no usable GAME_STATE_KEY, BD_KEY1, BD_KEY2"},
                 {partial, "no usable GAME_STATE_KEY", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing::internal::CaptureStderr();
        Deployment d = Deployment::load(c.path);
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_NE(console.find(c.says), std::string::npos) << console;
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), c.lines) << console;
        // Only these two keys are empty in every case; BD_KEY1 is valid in the partial file and is
        // checked on its own below.
        EXPECT_EQ(d.GAME_STATE_KEY, "");
        EXPECT_EQ(d.BD_KEY2, "");
    }
    testing::internal::CaptureStderr();
    // A key of the right shape is kept even though its neighbour in the same file is refused.
    EXPECT_EQ(Deployment::load(partial).BD_KEY1, "0a0b0c0d");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 2)
        << "the bad shape and the missing key: " << console;
    EXPECT_EQ(console.find("0a0b0c0d"), std::string::npos) << "values are never shown";
}
