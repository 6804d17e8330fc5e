// JniHostBridge: the host as an Android application sees it. Each command is a call of one static
// Java method of the host, (command, argument, callback handle), through JNI; a command with a
// callback travels with a handle from a HostCallbackTable, and the host answers later by calling a
// native method of the same class with (handle, value), from any thread. The answer runs the
// callback once, on the UI thread (through MainQueue).
//
// The class and the method are looked up once, when the library is loaded: a thread attached to
// the JVM later sees only the system's class loader, which cannot find the application's classes.
// Calls may come from any thread: one the JVM does not know is attached for the call and detached
// after. A Java exception thrown by the host is cleared and reported on the console; the game plays
// on. Without a host, or when the host threw, a callback gets no value at the next frame, as on a
// platform without a host. Arguments are never written to the console (two of them are the
// deployment's keys).
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

#include "engine/platform/HostBridge.hpp"
#include "engine/platform/HostCallbackTable.hpp"

namespace stage {

class JniHostBridge final : public HostBridge {
  public:
    struct Target {
        std::string className;        // "cc/example/Host", as FindClass takes it
        std::string methodName;       // static void (String command, String argument, int handle)
        std::string replyMethodName;  // static native void (int handle, String value) on that class
    };
    static constexpr const char* CALL_SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;I)V";
    static constexpr const char* REPLY_SIGNATURE = "(ILjava/lang/String;)V";

    // From JNI_OnLoad, on the loading thread: keeps the VM, a global reference to the class and the
    // method, registers the reply method, and installs this bridge as the NativeHost "android".
    // Returns false after a console line when the class or the method is missing; a missing reply
    // method is reported too, and only replies are lost.
    static bool load(JavaVM* vm, const Target& target);
    // From JNI_OnUnload (and tests): drops the global reference and the NativeHost.
    static void unload();
    static bool isLoaded();

    void call(const std::string& command, const std::string& argument = "",
              Callback callback = nullptr) override;

    // The body of the native reply method: the callback under handle runs once with value, on the
    // UI thread; handle 0 and handles not waiting do nothing.
    static void reply(std::int32_t handle, const std::string& value);
    // The callbacks waiting for a reply.
    static HostCallbackTable& callbacks();
};

}  // namespace stage
