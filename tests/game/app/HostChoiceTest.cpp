// Which host the runner hands the game's commands to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostChoice.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/NativeHost.hpp"
#include "engine/platform/RecordingHostBridge.hpp"

namespace {

// The installed native host is static state that outlives a test. Clearing it after each one keeps
// the android factory from taking over the desktop cases, and from being called once the local
// variable it captures is gone.
struct HostChoice : testing::Test {
    void TearDown() override { stage::NativeHost::clear(); }
};

TEST_F(HostChoice, OnTheDesktopTheDesktopHostTakesEveryPlatformAndSaysSoForThePhones) {
    struct Case {
        std::string platform;
        std::string said;
    };
    // An empty platform, linux and test add no line of their own. The two phone names add one
    // notice ahead of the echoed commands.
    const std::vector<Case> cases = {
        {"", ""},
        {"linux", ""},
        {"test", ""},
        {"android",
         "host: playing as android on the desktop: the desktop host takes the commands (no android host runs "
         "around the game)\n"},
        {"ios",
         "host: playing as ios on the desktop: the desktop host takes the commands (no ios host runs around "
         "the "
         "game)\n"},
    };
    for (const auto& c : cases) {
        LaunchOptions options;
        options.platform = c.platform;
        options.verbose = true;
        bool quit = false;
        // The capture starts before the host is made, so a notice printed while choosing it is
        // compared too, in order with the commands.
        testing::internal::CaptureStdout();
        auto host = makeHostBridge(options, [&] { quit = true; });
        auto* desktop = dynamic_cast<stage::DesktopHostBridge*>(host.get());
        ASSERT_NE(desktop, nullptr) << c.platform;
        desktop->call("initbdkey1", "0a1b2c3d");
        desktop->call("quit");
        const std::string out = testing::internal::GetCapturedStdout();
        // The comparison is exact: the eight characters of the key come out as eight asterisks,
        // and quit, which has no argument, is echoed bare.
        EXPECT_EQ(out, c.said + "host: initbdkey1 ********\nhost: quit\n") << c.platform;
        EXPECT_TRUE(quit) << "quit ends the desktop run";
    }
}

TEST_F(HostChoice, AHostAroundTheGameTakesItsCommandsWhateverThePlatform) {
    // Ownership moves out with the returned unique_ptr, so this plain pointer keeps only the
    // address. It stays valid as long as host lives below, and shows that the factory's own object
    // came back.
    stage::RecordingHostBridge* made = nullptr;
    stage::NativeHost::install("android", [&] {
        auto host = std::make_unique<stage::RecordingHostBridge>();
        made = host.get();
        return host;
    });
    LaunchOptions options;
    options.platform = "linux";
    options.hostLog = "/nonexistent/folder/host.log";  // the desktop host would refuse it
    testing::internal::CaptureStdout();
    auto host = makeHostBridge(options, [] {});
    // The verbose option is left unset here, yet the line saying who takes the commands is still
    // printed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "host: commands go to the android host\n");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(host.get(), made);
}

}  // namespace
