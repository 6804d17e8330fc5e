// The host command bridge of the orv toolkit: the game's short text commands to the native host
// around it, and the back key. The host never answers a command of this game; results are ignored.
#pragma once

#include <functional>
#include <string>

namespace stage {
class Node;
}

namespace orv {

using HostCallback = std::function<void(const std::string& value)>;

// Sends command with argument to the host. On the "test" platform, "showb" also draws the banner
// stand-in (a dark strip, 600 × 96 points, at the top for "top", else at the bottom) on the running
// scene. Platforms without a native host call the callback at once with no value.
void commonHostCall(const std::string& command, const std::string& argument = "",
                    HostCallback callback = nullptr);

// Each press of the back key on node runs action, or sends "quit" without one.
void registerBackKey(stage::Node* node, std::function<void()> action = nullptr);

// The banner stand-in's z-order on the running scene.
inline constexpr int TEST_BANNER_Z = 10000000;

}  // namespace orv
