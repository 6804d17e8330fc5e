// The iOS host bridge on a real Objective-C runtime and Foundation (GNUstep's): a stand-in
// AppController records the two class-method calls of every command with their records, and
// answers through the script handler the way the host does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "app/common/HostCall.hpp"
#include "app/config/Deployment.hpp"
#include "app/config/HostConfig.hpp"
#include "bridges/HostCommandCases.hpp"
#include "bridges/ios/TestHost.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/ios/ObjcHostBridge.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/NativeHost.hpp"
#include "support/TempFolder.hpp"
#include "tools/Autoplay.hpp"
#include "tools/CureGoal.hpp"

namespace {

using test::IosHostCall;

// Method names go in without their colon and the bridge adds it: further down, a target naming
// registerCallBack is reported as registerCallBack: with one.
const stage::ObjcHostBridge::Target GAME_HOST{IOS_HOST_CLASS, IOS_HOST_REGISTER, IOS_HOST_CALL};
const std::vector<std::string> REGISTER_KEYS{"scriptHandler"};
const std::vector<std::string> CALL_KEYS{"param1", "param2"};

class IosHost : public testing::Test {
  protected:
    void SetUp() override {
        test::resetIosHost();
        stage::ObjcHostBridge::install(GAME_HOST);
        stage::HostBridge::setShared(stage::NativeHost::makeBridge());
    }
    void TearDown() override {
        stage::HostBridge::setShared(nullptr);
        stage::NativeHost::clear();
        stage::MainQueue::instance().discardPending();
        test::resetIosHost();
    }
};

TEST_F(IosHost, EveryCommandOfTheGameReachesTheHostAsARegisterAndACommonCall) {
    const auto& table = test::hostCommandCases();
    for (const auto& c : table)
        orv::commonHostCall(c.command, c.argument);
    auto calls = test::iosHostCalls();
    // Each command makes two calls, so command i sits at 2 * i and 2 * i + 1: "top", at index 4 of
    // the table, is registered in call 8 and sent in call 9. The size is asserted first because
    // the loop relies on it.
    ASSERT_EQ(calls.size(), 2 * table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const IosHostCall& registered = calls[2 * i];
        const IosHostCall& common = calls[2 * i + 1];
        EXPECT_EQ(registered.method, "registerCallBackFunc:");
        EXPECT_EQ(registered.keys, REGISTER_KEYS);
        EXPECT_TRUE(registered.handlerAnswers);
        EXPECT_EQ(common.method, "commonCall:");
        EXPECT_EQ(common.keys, CALL_KEYS);
        EXPECT_EQ(common.param1, table[i].command) << i;
        EXPECT_EQ(common.param2, table[i].received) << i << ": " << common.param1;
    }
}

TEST_F(IosHost, TheScriptHandlerHandsTheHostsOneValueToTheCallbackOnceOnTheUiThread) {
    struct Case {
        const char* what;
        std::function<void()> answer;
        std::string expected;
    };
    // Each answer takes a different way through the handler: text passes unchanged, nil becomes an
    // empty string, and the number 42 becomes the text "42".
    const std::vector<Case> cases = {
        {"a string", [] { test::answerWithString("banner shown \xf0\x9f\x99\x82"); },
         "banner shown \xf0\x9f\x99\x82"},
        {"nil", [] { test::answerWithString(nullptr); }, ""},
        {"a number", [] { test::answerWithNumber(42); }, "42"},
        {"from a thread of the host's", [] { test::answerFromAnotherThread("later"); }, "later"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> answers;
        std::thread::id answeredOn;
        stage::HostBridge::shared().call("showb", "top", [&](const std::string& value) {
            answers.push_back(value);
            answeredOn = std::this_thread::get_id();
        });
        c.answer();
        c.answer();  // a second answer to the same handler finds its callback gone
        EXPECT_TRUE(answers.empty()) << c.what << ": the answer waits for the UI thread";
        EXPECT_EQ(stage::MainQueue::instance().drain(), 1u) << c.what;
        EXPECT_EQ(answers, std::vector<std::string>{c.expected}) << c.what;
        EXPECT_EQ(answeredOn, std::this_thread::get_id()) << c.what;
    }
    // A command without a callback still hands the host a handler; answering it does nothing.
    stage::HostBridge::shared().call("hideb");
    test::answerWithString("ignored");
    EXPECT_EQ(stage::MainQueue::instance().drain(), 0u);
}

TEST_F(IosHost, AMissingClassOrMethodIsSaidOnceAndPlayGoesOn) {
    struct Case {
        stage::ObjcHostBridge::Target target;
        std::string said;
        std::size_t hostCalls;
    };
    // hostCalls follows from three commands at two calls each, less what is missing: without the
    // class none of the six, without commonCall: the three registrations, and without the register
    // method the three commonCall: messages, so there the commands still arrive though no answer
    // can.
    const std::vector<Case> cases = {
        {{"NoSuchController", IOS_HOST_REGISTER, IOS_HOST_CALL},
         "host: no class NoSuchController: commands to the iOS host are dropped",
         0},
        {{"HalfController", IOS_HOST_REGISTER, IOS_HOST_CALL},
         "host: +[HalfController commonCall:] is missing: commands to the iOS host are dropped",
         3},
        {{IOS_HOST_CLASS, "registerCallBack", IOS_HOST_CALL},
         "host: +[AppController registerCallBack:] is missing: the host cannot answer commands",
         3},
    };
    for (const auto& c : cases) {
        // SetUp clears the record once per test, but the counts below are per case.
        test::resetIosHost();
        stage::ObjcHostBridge bridge(c.target);
        std::vector<std::string> answers;
        testing::internal::CaptureStderr();
        bridge.call("initbdkey1", "0a1b2c3d");
        bridge.call("initload", "", [&](const std::string& value) { answers.push_back(value); });
        bridge.call("hideb");
        const std::string console = testing::internal::GetCapturedStderr();
        // One of the three commands has a callback, so one task is queued, even in the last case,
        // where the command itself was delivered.
        EXPECT_EQ(stage::MainQueue::instance().drain(), 1u) << c.said;
        EXPECT_EQ(answers, std::vector<std::string>{""})
            << c.said << ": a host that cannot answer answers nothing";
        EXPECT_EQ(console, c.said + "\n") << "once, and no argument";
        EXPECT_EQ(test::iosHostCalls().size(), c.hostCalls) << c.said;
    }
}

TEST_F(IosHost, AnExceptionTheHostRaisesIsReportedAndTheNextCommandGoesThrough) {
    test::raiseOnCommand("showb");
    std::vector<std::string> answers;
    testing::internal::CaptureStderr();
    stage::HostBridge::shared().call("showb", "top",
                                     [&](const std::string& value) { answers.push_back(value); });
    stage::HostBridge::shared().call("hideb");
    const std::string console = testing::internal::GetCapturedStderr();
    // The whole text is compared, so any further line, or the argument "top", would fail the test.
    EXPECT_EQ(
        console,
        "host: +[AppController commonCall:] (\"showb\") raised BannerNotReady: the banner is not ready for "
        "showb\n");
    auto calls = test::iosHostCalls();
    // Two commands at two calls each, the raising one included; index 3 is the commonCall: of
    // hideb.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].param1, "hideb");
    // The failed command's callback gets no value, as without a host.
    EXPECT_EQ(stage::MainQueue::instance().drain(), 1u);
    EXPECT_EQ(answers, std::vector<std::string>{""});
}

// Compares two runs of one seeded game: a desktop process writing its host log, and a run in this
// process whose recorded calls are turned into the same log format. The seed 6 stands in the
// command line, in argv and in Autoplay, and has to be changed in all three together.
TEST_F(IosHost, AWholeSeededRotationSendsTheHostWhatTheDesktopHostLogs) {
    test::TempFolder folder;
    const std::string desktopLog = (folder.path() / "desktop.log").string();
    const std::string desktop = std::string(PELU_CLINIC) +
                                " --headless --mute --autoplay --seed 6 --data-dir " +
                                (folder.path() / "desktop").string() + " --host-log " + desktopLog + " > " +
                                (folder.path() / "desktop.out").string();
    ASSERT_EQ(std::system(desktop.c_str()), 0);

    // The same run with the Objective-C host around the game.
    const std::string dataDir = (folder.path() / "objc").string();
    const char* argv[] = {PELU_CLINIC, "--headless", "--mute",     "--autoplay",
                          "--seed",    "6",          "--data-dir", dataDir.c_str()};
    auto parsed = LaunchOptions::parse(8, argv);
    ASSERT_TRUE(parsed.options);
    FrameDrivers drivers;
    auto bot = std::make_unique<Autoplay>(6);
    bot->setVaried(true);
    drivers.push_back(std::move(bot));
    drivers.push_back(std::make_unique<CureGoal>(parsed.options->cures));
    testing::internal::CaptureStdout();
    const int exitCode = runGame(*parsed.options, std::move(drivers));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("host: commands go to the ios host"), std::string::npos) << out;

    // Used for logLine alone, never installed as a host. It masks the arguments of the two key
    // commands, as the desktop log has them masked, so the clear text recorded here can be
    // compared.
    stage::DesktopHostBridge masking({"", {orv::host::INIT_KEY1, orv::host::INIT_KEY2}, false, ""});
    std::string objcLog;
    std::vector<IosHostCall> commons;
    auto calls = test::iosHostCalls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The registrations have no line in the desktop log, so they are skipped here and checked
        // as the neighbour of their command: each commonCall: must directly follow one whose
        // handler answers.
        if (calls[i].method != "commonCall:") continue;
        EXPECT_TRUE(i > 0 && calls[i - 1].method == "registerCallBackFunc:" && calls[i - 1].handlerAnswers)
            << i;
        objcLog += masking.logLine(calls[i].param1, calls[i].param2) + "\n";
        commons.push_back(calls[i]);
    }
    // Rules out a registration without a command after it, which the loop would have passed over.
    EXPECT_EQ(calls.size(), 2 * commons.size());
    std::ifstream in(desktopLog);
    const std::string desktopText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(objcLog, desktopText);
    // Equal logs could both be empty or cut short, so at least 3 + 7 * 3 = 24 lines are required.
    EXPECT_GE(std::count(desktopText.begin(), desktopText.end(), '\n'), test::ROTATION_COMMANDS_AT_LEAST)
        << "a whole rotation";
    ASSERT_GE(commons.size(), 2u);
    // The keys reach the host in the clear (the logs mask them); their values are not printed.
    EXPECT_TRUE(commons[0].param1 == orv::host::INIT_KEY1 && commons[0].param2 == deployment().BD_KEY1);
    // A bool hides the operands, which EXPECT_EQ would print on failure, key included.
    EXPECT_TRUE(commons[1].param1 == orv::host::INIT_KEY2 && commons[1].param2 == deployment().BD_KEY2);
    // Two empty strings would have matched above.
    EXPECT_FALSE(deployment().BD_KEY1.empty());
}

}  // namespace
