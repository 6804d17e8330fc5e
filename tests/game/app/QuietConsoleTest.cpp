// What a run prints: by default nothing a parent need not know (no host commands, no debug lines);
// with --verbose the host commands too, the deployment keys masked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "app/config/Deployment.hpp"
#include "support/TempFolder.hpp"

namespace {

std::string consoleOf(bool verbose) {
    test::TempFolder data;
    setenv("PELU_ROOT", PELU_SOURCE_DIR, 1);
    LaunchOptions options;
    options.headless = true;
    options.seconds = 1;
    options.dataDir = data.path().string();
    options.verbose = verbose;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runGame(options), 0);
    std::string said = testing::internal::GetCapturedStdout();
    said += testing::internal::GetCapturedStderr();
    unsetenv("PELU_ROOT");
    return said;
}

TEST(QuietConsole, APlainRunPrintsNothingAndVerboseAddsTheHostCommandsWithTheKeysMasked) {
    EXPECT_EQ(consoleOf(false), "");
    const std::string verbose = consoleOf(true);
    EXPECT_NE(verbose.find("host: initbdkey1 ********\n"), std::string::npos) << verbose;
    EXPECT_NE(verbose.find("host: hideb\n"), std::string::npos) << verbose;
    // The keys of the shipped deployment.cfg never show.
    const Deployment shipped = Deployment::load(std::string(PELU_SOURCE_DIR) + "/deployment.cfg");
    ASSERT_FALSE(shipped.BD_KEY1.empty());
    EXPECT_EQ(verbose.find(shipped.BD_KEY1), std::string::npos) << verbose;
    EXPECT_EQ(verbose.find(shipped.BD_KEY2), std::string::npos) << verbose;
}

}  // namespace
