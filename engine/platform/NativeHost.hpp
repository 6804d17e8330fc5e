// NativeHost: the phone application around the game, when there is one. The code that starts the
// game inside such a host (the library's JNI_OnLoad when a JVM loads it, the entry of an
// Objective-C host) installs a maker for the bridge that talks to it, before the game starts; the
// application asks here whether it runs inside a host and, if so, which bridge to use.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/HostBridge.hpp"

namespace stage {

class NativeHost {
  public:
    using Maker = std::function<std::unique_ptr<HostBridge>()>;

    // name says which host it is ("android", "ios"), for the log. Replaces an earlier one.
    static void install(std::string name, Maker make);
    // Drops the installed host (a library being unloaded; tests).
    static void clear();

    static bool present();
    // "" when none is installed.
    static std::string name();
    // A new bridge to the installed host; null when none is installed.
    static std::unique_ptr<HostBridge> makeBridge();
};

}  // namespace stage
