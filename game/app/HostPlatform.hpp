// HostPlatform: what a run takes from the platform it plays on: the host the game sends its
// commands to, and the store its saved state lives in. A phone application around the game is its
// host; otherwise the desktop simulates the host (a log of
// commands, "quit" ends the run) and keeps the state in the user's data folder; the browser hands
// each command to the page as a DOM event and keeps the state in the browser's own storage.
#pragma once

#include <functional>
#include <memory>

#include "app/LaunchOptions.hpp"
#include "engine/platform/HostBridge.hpp"
#include "engine/platform/KeyValueStore.hpp"

namespace host_platform {

// The host bridge of this platform; quit runs when the host's answer to "quit" is to end the run.
std::unique_ptr<stage::HostBridge> makeHostBridge(const LaunchOptions& options, std::function<void()> quit);

// Runs start once the saved state can be opened and gives its result: at once on the desktop; in a
// page once the browser's storage has handed the saved file in (or refused, when the game plays on
// in memory), which is after this has returned 0.
int whenStorageIsReady(std::function<int()> start);

// The store the game plays with on this platform; it never throws (a store that cannot be kept
// plays on in memory).
std::unique_ptr<stage::KeyValueStore> openPlayStore(const LaunchOptions& options);

}  // namespace host_platform
