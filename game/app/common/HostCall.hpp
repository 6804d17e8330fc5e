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

// The commands the game sends, and the argument that puts the banner at the top.
namespace host {
inline constexpr const char* INIT_KEY1 = "initbdkey1";  // with the first host key, at start-up
inline constexpr const char* INIT_KEY2 = "initbdkey2";  // with the second host key, at start-up
inline constexpr const char* INIT_LOAD = "initload";    // at start-up, after the keys
inline constexpr const char* SHOW_BANNER = "showb";     // a treatment starts ("top" or "")
inline constexpr const char* HIDE_BANNER = "hideb";     // the title or the lobby comes on; a win
inline constexpr const char* SHOW_FULL = "showf";       // the next patient is called after a cure
inline constexpr const char* QUIT = "quit";             // the back key on the title
inline constexpr const char* BANNER_TOP = "top";
}  // namespace host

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
