// HostBridge: the one-way channel from the game to the native application around it (the host).
//
// The game sends short text commands ("showb", "quit", ...) with one text argument and never waits
// for an answer. On phones the bridge calls into the host's native code (JniHostBridge,
// ObjcHostBridge; NativeHost says whether the game runs inside such a host); on the desktop the
// host is simulated by DesktopHostBridge (logs the commands, ends the game on "quit"), and tests use
// RecordingHostBridge. The game calls it from the UI thread (the phone bridges take other threads
// too).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stage {

class HostBridge {
  public:
    // The host's one reply; hosts without a reply call it with "".
    using Callback = std::function<void(const std::string& value)>;

    virtual ~HostBridge() = default;

    // Sends a command. The callback may be empty; when it is not, it runs at most once, on the UI
    // thread (the desktop and recording hosts run it before call() returns).
    virtual void call(const std::string& command, const std::string& argument = "",
                      Callback callback = nullptr) = 0;

    // The host the game talks to; set at start-up by the application (or a test fixture). Until one
    // is set, shared() hands out a RecordingHostBridge. The bridge is owned here; references from
    // shared() stay valid until the next setShared().
    static HostBridge& shared();
    static void setShared(std::unique_ptr<HostBridge> host);
};

}  // namespace stage
