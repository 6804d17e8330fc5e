/*
 * Runs commands through two host bridges and checks what each leaves behind. The desktop bridge
 * turns a command and its argument into one escaped line for a log file and, in the first test,
 * for standard output too, with the arguments of listed commands masked. The recording bridge
 * keeps the calls in a list and can be installed as the shared bridge, which is process-wide state
 * and is reset at the end of its test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/RecordingHostBridge.hpp"
#include "support/TempFolder.hpp"

using stage::DesktopHostBridge;
using stage::HostBridge;
using stage::RecordingHostBridge;

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Copies the bytes unformatted, so line ends reach the comparison as they were written. A file
    // that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DesktopHostBridge, LogsOneLinePerCommandAndMasksKeys) {
    test::TempFolder folder;
    auto logPath = folder.path() / "host.log";
    int quits = 0;
    std::string stdoutText;
    {
        // The host lives in this inner block so that it is destroyed before the log is read back,
        // and the file check does not depend on when lines are flushed.
        DesktopHostBridge host({logPath.string(), {"initbdkey1", "initbdkey2"}, true, "quit"});
        host.setQuitHook([&] { ++quits; });
        testing::internal::CaptureStdout();
        host.call("initbdkey1", "0a1b2c3d");
        host.call("initbdkey2", "deadbeef");
        host.call("initload");
        host.call("showb", "top");
        // The argument holds a real line break, which must come out as a backslash and an n, or
        // one command would take two lines in the log.
        host.call("showf", "two\nlines");
        EXPECT_EQ(quits, 0);
        host.call("quit");
        stdoutText = testing::internal::GetCapturedStdout();
        EXPECT_EQ(quits, 1);
    }
    const std::string expected =
        "initbdkey1 ********\n"
        "initbdkey2 ********\n"
        "initload\n"
        "showb top\n"
        "showf two\\nlines\n"
        "quit\n";
    EXPECT_EQ(readAll(logPath), expected);
    EXPECT_EQ(stdoutText.find("0a1b2c3d"), std::string::npos);
    EXPECT_EQ(stdoutText.find("deadbeef"), std::string::npos);
    EXPECT_NE(stdoutText.find("host: initbdkey1 ********\n"), std::string::npos) << stdoutText;
    EXPECT_NE(stdoutText.find("host: quit\n"), std::string::npos) << stdoutText;
}

TEST(DesktopHostBridge, CallbackGetsAnEmptyReplyAndQuitWithoutHookIsHarmless) {
    DesktopHostBridge host({"", {}, false, "quit"});
    std::string reply = "unset";
    host.call("initload", "", [&](const std::string& value) { reply = value; });
    EXPECT_EQ(reply, "");
    host.call("quit");
    EXPECT_EQ(host.logLine("hideb", ""), "hideb");
    // Byte 1 comes out as the four characters \x01 and a backslash is doubled, so an escaped byte
    // and a literal backslash stay distinguishable in the log.
    EXPECT_EQ(host.logLine("a\x01", "b\\c"), "a\\x01 b\\\\c");
}

TEST(DesktopHostBridge, UnwritableLogIsAnError) {
    EXPECT_THROW(DesktopHostBridge({"/nonexistent-folder/host.log", {}, false, ""}), stage::Error);
}

// /dev/full opens but takes no byte, as a full disk: the first write error is said once and the
// log stops; the commands themselves still go through.
TEST(DesktopHostBridge, AWriteErrorIsSaidOnceAndTheLogStops) {
    DesktopHostBridge host({"/dev/full", {}, false, ""});
    testing::internal::CaptureStderr();
    int replies = 0;
    for (int i = 0; i < 5; ++i)
        host.call("hideb", "", [&](const std::string&) { ++replies; });
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(replies, 5);
    // Five commands and a single line break on the error stream: the commands after the first
    // failure add nothing.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
    EXPECT_NE(console.find("host log: cannot write \"/dev/full\""), std::string::npos) << console;
}

TEST(RecordingHostBridge, KeepsCommandsInOrderAndIsSharedWhenInstalled) {
    RecordingHostBridge& host = RecordingHostBridge::installShared();
    EXPECT_EQ(&HostBridge::shared(), &host);
    int replies = 0;
    HostBridge::shared().call("initbdkey1", "0a1b2c3d");
    HostBridge::shared().call("showb", "", [&](const std::string&) { ++replies; });
    HostBridge::shared().call("hideb");
    EXPECT_EQ(host.calls(), (std::vector<RecordingHostBridge::Call>{
                                {"initbdkey1", "0a1b2c3d"}, {"showb", ""}, {"hideb", ""}}));
    EXPECT_EQ(host.commands(), (std::vector<std::string>{"initbdkey1", "showb", "hideb"}));
    EXPECT_EQ(replies, 1);
    host.clear();
    EXPECT_TRUE(host.calls().empty());
    // Takes the recorder out again, or tests that run later in this process would still find it
    // behind HostBridge::shared().
    HostBridge::setShared(nullptr);
}
