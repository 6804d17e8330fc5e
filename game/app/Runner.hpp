// Runner: the desktop host of the game. It sets up SDL (a window, or an off-screen surface when
// headless), the audio engine, the saved-state file, the host bridge and the deployment settings,
// starts MyApp and drives the frame loop: input, the attached frame drivers, one Director step per
// frame, screenshots. Returns the process exit code (a driver's, when one ends the run).
#pragma once

#include <string>

#include "app/FrameDriver.hpp"
#include "app/LaunchOptions.hpp"

int runGame(const LaunchOptions& options, FrameDrivers drivers = {});

// The folder that holds res/ and deployment.cfg: $PELU_ROOT, else the nearest folder at or above
// the executable's that has res/ (or, installed, share/pelu-clinic/res/), else the current
// directory.
std::string findGameRoot(const char* argv0);
// The search of findGameRoot from the program's path; empty when nothing above it has the files.
std::string gameRootAbove(const std::string& programPath);
