// Which host the game's commands go to, chosen once at start-up: the phone application around the
// game when there is one (a JVM loaded the game's library, an Objective-C host started it, or the
// build is an iPhone's), else the desktop host, which logs them. Playing as "android" or "ios" on
// the desktop keeps the desktop host, and its console log says so.
#pragma once

#include <functional>
#include <memory>

#include "app/LaunchOptions.hpp"
#include "engine/platform/HostBridge.hpp"

// onQuit ends the run when the desktop host gets "quit" (a phone host ends the game itself).
std::unique_ptr<stage::HostBridge> makeHostBridge(const LaunchOptions& options, std::function<void()> onQuit);
