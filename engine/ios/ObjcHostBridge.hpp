// ObjcHostBridge: the host as an iOS application sees it. Each command is two class-method calls
// on the host's controller class: the register method with {"scriptHandler": a handler object},
// then the call method with {"param1": command, "param2": argument}. The handler is how the host
// answers: it sends it -callWithValue: (any object; an NSString is taken as it is, nil as "",
// anything else by its description), from any thread, and the command's callback, if there is one,
// runs once with that value on the UI thread (through MainQueue).
//
// The handler is an object rather than a block: Foundation on the GNU runtime, where this bridge is
// tested, cannot keep a block in a dictionary, and an object with one method works the same on
// both runtimes. A missing class or method is said once on the console and the game plays on; an
// exception the host raises is caught and reported. When the host cannot answer (it is missing,
// or it raised), the callback gets no value at the next frame, as on a platform without a host.
// Arguments never reach the console (two of them are the deployment's keys). The header is plain
// C++; the bridge is Objective-C++.
#pragma once

#include <string>

#include "engine/platform/HostBridge.hpp"

namespace stage {

class ObjcHostBridge final : public HostBridge {
  public:
    struct Target {
        std::string className;     // "AppController"
        std::string registerName;  // + (void)registerName:(NSDictionary*)record
        std::string callName;      // + (void)callName:(NSDictionary*)record
    };

    explicit ObjcHostBridge(Target target);

    void call(const std::string& command, const std::string& argument = "",
              Callback callback = nullptr) override;

    // Makes this bridge to target the NativeHost "ios" (the entry of an Objective-C host calls it
    // before the game starts; an iPhone build needs no call).
    static void install(const Target& target);

  private:
    void send(const std::string& command, const std::string& argument, Callback callback);

    Target target_;
    bool reportedClass_ = false;
    bool reportedRegister_ = false;
    bool reportedCall_ = false;
};

}  // namespace stage
