// A game started without its res/ folder says so once and exits with an error, instead of opening
// a window that stays white.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/LaunchOptions.hpp"
#include "app/Runner.hpp"
#include "support/TempFolder.hpp"

TEST(MissingFiles, AGameWithoutItsResFolderSaysSoAndExitsWithAnError) {
    test::TempFolder empty;
    empty.put("deployment.cfg", "");
    setenv("PELU_ROOT", empty.path().c_str(), 1);
    LaunchOptions options;
    options.headless = true;
    options.seconds = 1;
    testing::internal::CaptureStderr();
    int code = runGame(options);
    std::string said = testing::internal::GetCapturedStderr();
    unsetenv("PELU_ROOT");
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("no res/ folder in " + empty.path().string()), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}
