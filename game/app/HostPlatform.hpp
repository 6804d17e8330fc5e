// HostPlatform: where a run keeps its saved state on the platform it plays on: the desktop (and a
// phone) in a file of the user's data folder; the browser in its own storage, which must first hand
// the saved file in. (Which host takes the game's commands is HostChoice's.)
#pragma once

#include <functional>
#include <memory>

#include "app/LaunchOptions.hpp"
#include "engine/platform/KeyValueStore.hpp"

namespace host_platform {

// Runs start once the saved state can be opened and gives its result: at once on the desktop; in a
// page once the browser's storage has handed the saved file in (or refused, when the game plays on
// in memory), which is after this has returned 0.
int whenStorageIsReady(std::function<int()> start);

// The store the game plays with on this platform; it never throws (a store that cannot be kept
// plays on in memory).
std::unique_ptr<stage::KeyValueStore> openPlayStore(const LaunchOptions& options);

}  // namespace host_platform
