// The Android host bridge against a real JVM: the game's library loaded the way an application's
// VM loads it (its JNI_OnLoad), a stand-in AppActivity that records what it gets and answers
// through hostReply, and -Xcheck:jni watching every JNI call the bridge makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "app/common/HostCall.hpp"
#include "app/config/Deployment.hpp"
#include "bridges/HostCommandCases.hpp"
#include "bridges/android/Jvm.hpp"
#include "engine/android/JniHostBridge.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/NativeHost.hpp"
#include "support/TempFolder.hpp"
#include "tools/Autoplay.hpp"
#include "tools/CureGoal.hpp"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

struct Call {
    std::string command, argument, handle, thread;
};

// Splits each recorded line at its tabs: "hideb\t\t0\tmain" gives the command hideb, an empty
// argument, handle 0 and thread main. A line break inside an argument survives, since getline
// stops at tabs alone here; a tab inside one would shift the fields after it.
std::vector<Call> parse(const std::vector<std::string>& lines) {
    std::vector<Call> calls;
    for (const auto& line : lines) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // getline yields nothing after a trailing tab, so a line whose last field is empty gives
        // three fields; padding to four keeps the indexing below in range.
        fields.resize(4);
        calls.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return calls;
}

// The lines of the VM's output in which -Xcheck:jni found fault with a JNI call.
std::string checkerComplaints(const std::string& output) {
    std::string found;
    std::stringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("WARNING") != std::string::npos || line.find("FATAL ERROR") != std::string::npos)
            found += line + "\n";
    return found;
}

// Runs each test against the one VM of the process, with the bridge loaded afresh and shared.
// TearDown also requires that the checker stayed silent, so a test body may make calls whose real
// check is there.
class AndroidHost : public testing::Test {
  protected:
    void SetUp() override {
        jvm = &test::Jvm::instance();
        // The VM and its kept output outlive a test, so the length now marks where this test's own
        // output starts. It is taken before JNI_OnLoad so that faults in loading the bridge count
        // too.
        outputSeen = jvm->output().size();
        jvm->clearHost();
        ASSERT_EQ(JNI_OnLoad(jvm->vm(), nullptr), JNI_VERSION_1_6);
        ASSERT_TRUE(stage::JniHostBridge::isLoaded());
        ASSERT_EQ(stage::NativeHost::name(), "android");
        stage::HostBridge::setShared(stage::NativeHost::makeBridge());
    }
    void TearDown() override {
        // The shared bridge goes before the Java side is unloaded, so that no call goes through it
        // to an unloaded host. Replies still queued are dropped, because their callbacks may refer
        // to locals of the test body that has just ended.
        stage::HostBridge::setShared(nullptr);
        stage::JniHostBridge::unload();
        stage::MainQueue::instance().discardPending();
        EXPECT_EQ(checkerComplaints(jvm->output().substr(outputSeen)), "") << "-Xcheck:jni found fault";
    }
    std::vector<Call> calls() const { return parse(jvm->recorded()); }

    test::Jvm* jvm = nullptr;
    std::size_t outputSeen = 0;
};

TEST_F(AndroidHost, EveryCommandOfTheGameReachesTheHostWithItsArgument) {
    const auto& table = test::hostCommandCases();
    for (const auto& c : table)
        orv::commonHostCall(c.command, c.argument);
    auto got = calls();
    ASSERT_EQ(got.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(got[i].command, table[i].command) << i;
        EXPECT_EQ(got[i].argument, table[i].received) << i << ": " << got[i].command;
        EXPECT_EQ(got[i].handle, "0") << "no command of the game passes a callback";
        EXPECT_EQ(got[i].thread, "main") << "the calling thread, which the JVM knows, is used as it is";
    }
}

TEST_F(AndroidHost, ManyCommandsLeaveNoLocalReferenceBehind) {
    // A game runs for hours inside one native frame of the host's thread: a reference left per call
    // would fill its table. The checker warns past 32 live references in a frame.
    for (int i = 0; i < 200; ++i)
        stage::HostBridge::shared().call(i % 2 ? "showb" : "hideb", i % 2 ? "top" : "");
    // The count only shows that the calls arrived. A leaked reference would show as a checker
    // warning, which fails the test in TearDown: 200 calls leaving one each would pass 32 early
    // on.
    EXPECT_EQ(calls().size(), 200u);
}

TEST_F(AndroidHost, AReplyComesBackThroughItsHandleOnceOnTheUiThread) {
    jvm->setHostField("replyWith", "banner shown \xf0\x9f\x99\x82");
    std::vector<std::string> answers;
    std::thread::id answeredOn;
    testing::internal::CaptureStderr();
    stage::HostBridge::shared().call("showb", "top", [&](const std::string& value) {
        answers.push_back(value);
        answeredOn = std::this_thread::get_id();
    });
    const std::string console = testing::internal::GetCapturedStderr();
    auto got = calls();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].handle, "0");
    // The host answered (twice) from its own thread before the call returned; the answer waits for
    // the UI thread's next drain, and only the first one finds its handle.
    EXPECT_TRUE(answers.empty());
    // The text was captured before any drain, so the surplus reply is turned away on arrival and
    // never reaches the queue; that is why the drain below runs one task and not two.
    EXPECT_NE(console.find("a reply for handle " + got[0].handle + ", which waits for none, is ignored"),
              std::string::npos)
        << console;
    EXPECT_EQ(stage::MainQueue::instance().drain(), 1u);
    EXPECT_EQ(answers, std::vector<std::string>{"banner shown \xf0\x9f\x99\x82"});
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(stage::JniHostBridge::callbacks().waiting(), 0u) << "the handle is freed";

    // A second command with a callback gets a handle of its own.
    stage::HostBridge::shared().call("showf", "",
                                     [&](const std::string& value) { answers.push_back(value); });
    // replyWith is still set, so this command is answered too, and its value joins the one from
    // before: two answers in all.
    stage::MainQueue::instance().drain();
    got = calls();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[1].handle, got[0].handle);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AndroidHost, AThreadTheJvmDoesNotKnowIsAttachedForTheCallAndDetachedAfter) {
    // Starts as a value the test does not expect, so the check at the end cannot pass unless the
    // worker really asked.
    jint afterCall = JNI_OK;
    std::thread worker([&] {
        stage::HostBridge::shared().call("hideb");
        // Attachment belongs to a thread, so the worker has to ask about itself; the main thread
        // stays attached and would get JNI_OK.
        JNIEnv* env = nullptr;
        afterCall = jvm->vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    });
    worker.join();
    auto got = calls();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, "hideb");
    EXPECT_EQ(got[0].thread, "stage host call");
    EXPECT_EQ(afterCall, JNI_EDETACHED);
}

TEST_F(AndroidHost, TheLibraryThatAnApplicationLoadsFindsItsActivityForEveryThread) {
    // The application's classes are known to its own class loader only; a thread attached later
    // sees the system's, which here finds another AppActivity (the class path's) and on a phone
    // none at all. Every call must reach the application's.
    stage::HostBridge::setShared(nullptr);
    // Undoes the load made in SetUp, which was bound to the class path's AppActivity, so that the
    // bridge found below can come only from the library's own JNI_OnLoad.
    stage::JniHostBridge::unload();
    jclass application = jvm->loadLibraryAsApplication(PELU_ANDROID_LIBRARY);
    ASSERT_TRUE(stage::JniHostBridge::isLoaded()) << "the library's JNI_OnLoad installed the bridge";
    auto host = stage::NativeHost::makeBridge();
    ASSERT_TRUE(host);
    std::thread worker([&] { host->call("showf"); });
    worker.join();
    host->call("hideb");
    // Classes of the same name from two loaders are two classes, each with static fields of its
    // own, so the application's records are read through the reference that the loader returned.
    auto got = parse(jvm->recorded(application));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].command, "showf");
    EXPECT_EQ(got[0].thread, "stage host call");
    EXPECT_EQ(got[1].command, "hideb");
    EXPECT_TRUE(calls().empty()) << "nothing reached the class path's AppActivity";
    jvm->env()->DeleteLocalRef(application);
}

TEST_F(AndroidHost, AnExceptionTheHostThrowsIsClearedAndReportedAndPlayGoesOn) {
    jvm->setHostField("throwOn", "showb");
    std::vector<std::string> answers;
    testing::internal::CaptureStderr();
    stage::HostBridge::shared().call("showb", "top",
                                     [&](const std::string& value) { answers.push_back(value); });
    // If the exception from showb were still pending, this call would make its JNI calls under it,
    // which JNI forbids for nearly all functions and the checker reports.
    stage::HostBridge::shared().call("hideb");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("host: cc/orvane/main/AppActivity.commonCall(\"showb\") threw "
                           "java.lang.IllegalStateException: the banner is not ready for showb"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("top"), std::string::npos) << "arguments stay off the console";
    auto got = calls();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].command, "hideb") << "the next call goes through";
    EXPECT_EQ(stage::JniHostBridge::callbacks().waiting(), 0u) << "no reply will come for the failed call";
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(stage::MainQueue::instance().drain(), 1u);
    EXPECT_EQ(answers, std::vector<std::string>{""}) << "the callback gets no value, as without a host";
}

TEST_F(AndroidHost, AHostWithoutTheClassOrMethodIsReportedAndNoCommandCrashes) {
    const std::vector<stage::JniHostBridge::Target> wrong = {
        {"cc/orvane/main/NoSuchActivity", "commonCall", "hostReply"},
        {"cc/orvane/main/AppActivity", "commonCalls", "hostReply"},
    };
    // First the class is missing, then the class is there but the method is not (commonCalls for
    // commonCall). Both must end the same way: load refuses, no host is present, and a bridge made
    // anyway drops commands with a report.
    for (const auto& target : wrong) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(stage::JniHostBridge::load(jvm->vm(), target));
        EXPECT_FALSE(stage::NativeHost::present());
        stage::JniHostBridge bridge;
        std::vector<std::string> answers;
        bridge.call("initbdkey1", "0a1b2c3d");
        bridge.call("initload", "", [&](const std::string& value) { answers.push_back(value); });
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(stage::MainQueue::instance().drain(), 1u);
        EXPECT_EQ(answers, std::vector<std::string>{""}) << "no host answers no value";
        EXPECT_NE(console.find("commands to the Android host are dropped"), std::string::npos) << console;
        EXPECT_NE(console.find("no Android host is loaded: \"initbdkey1\" and later commands are dropped"),
                  std::string::npos)
            << console;
        // The report names the first dropped command, so the second one's name in the console
        // would mean that it was repeated.
        EXPECT_EQ(console.find("initload"), std::string::npos) << "said once: " << console;
        EXPECT_EQ(console.find("0a1b2c3d"), std::string::npos);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(AndroidHost, TheCheckerSeesAJniCallThatSkipsItsExceptionCheck) {
    // What the fixture's check would catch in the bridge, made on purpose: a Java call not followed
    // by an exception check before the next JNI call.
    JNIEnv* env = jvm->env();
    jclass host = env->FindClass("cc/orvane/main/AppActivity");
    env->CallStaticVoidMethod(host, env->GetStaticMethodID(host, "clear", "()V"));
    // GetVersion changes nothing; it is simply the next JNI call, at which the checker notices
    // that no exception check followed clear().
    env->GetVersion();
    env->DeleteLocalRef(host);
    const std::string complaints = checkerComplaints(jvm->output().substr(outputSeen));
    EXPECT_NE(complaints.find("without checking exceptions"), std::string::npos) << jvm->output();
    // Moves the mark past the warning provoked here; otherwise TearDown would count it against the
    // test.
    outputSeen = jvm->output().size();
}

// Plays the same seeded game twice, once as a desktop process that writes a host log and once in
// this process with the JVM's host, then puts the recorded calls into the log's format and
// compares the texts, order included.
TEST_F(AndroidHost, AWholeSeededRotationSendsTheHostWhatTheDesktopHostLogs) {
    test::TempFolder folder;
    const std::string seed = "4";
    const std::string desktopLog = (folder.path() / "desktop.log").string();
    const std::string desktop = std::string(PELU_CLINIC) + " --headless --mute --autoplay --seed " + seed +
                                " --data-dir " + (folder.path() / "desktop").string() + " --host-log " +
                                desktopLog + " > " + (folder.path() / "desktop.out").string();
    ASSERT_EQ(std::system(desktop.c_str()), 0);

    // The same run inside the JVM: the runner finds the host that JNI_OnLoad installed.
    const std::string dataDir = (folder.path() / "jvm").string();
    const char* argv[] = {PELU_CLINIC, "--headless", "--mute",     "--autoplay",
                          "--seed",    seed.c_str(), "--data-dir", dataDir.c_str()};
    auto parsed = LaunchOptions::parse(8, argv);
    ASSERT_TRUE(parsed.options);
    FrameDrivers drivers;
    // The seed repeats the one in the string above; the two must change together, or the runs may
    // play differently.
    auto bot = std::make_unique<Autoplay>(4);
    bot->setVaried(true);
    drivers.push_back(std::move(bot));
    drivers.push_back(std::make_unique<CureGoal>(parsed.options->cures));
    testing::internal::CaptureStdout();
    const int exitCode = runGame(*parsed.options, std::move(drivers));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("host: commands go to the android host"), std::string::npos) << out;

    // Never installed as a host: it serves for logLine, which masks the two key commands as the
    // desktop log does. Without it the keys recorded in clear text could not match that log.
    stage::DesktopHostBridge masking({"", {orv::host::INIT_KEY1, orv::host::INIT_KEY2}, false, ""});
    std::string jvmLog;
    auto got = calls();
    for (const auto& call : got) {
        jvmLog += masking.logLine(call.command, call.argument) + "\n";
        EXPECT_EQ(call.handle, "0");
    }
    std::ifstream in(desktopLog);
    const std::string desktopText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(jvmLog, desktopText);
    // Two empty logs would also be equal, so a minimum is asked for: 3 + 7 * 3 = 24 lines.
    EXPECT_GE(std::count(desktopText.begin(), desktopText.end(), '\n'), test::ROTATION_COMMANDS_AT_LEAST)
        << "a whole rotation";
    // The keys reach the host in the clear (the logs mask them); their values are not printed.
    ASSERT_GE(got.size(), 2u);
    // Compared inside one bool: EXPECT_EQ would print both operands on failure, and with them the
    // key.
    EXPECT_TRUE(got[0].command == orv::host::INIT_KEY1 && got[0].argument == deployment().BD_KEY1);
    EXPECT_TRUE(got[1].command == orv::host::INIT_KEY2 && got[1].argument == deployment().BD_KEY2);
    // An empty key would let the comparison above pass without proving that a key arrived.
    EXPECT_FALSE(deployment().BD_KEY1.empty());
}

}  // namespace
