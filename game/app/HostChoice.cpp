/*
 * Tries the possible hosts in order and returns the first that applies: a bridge from NativeHost,
 * then the one built into a phone build, then a desktop host set up from the launch options. The
 * caller owns the result. onQuit is used by the desktop host alone and is dropped on the other
 * paths.
 */
#include "app/HostChoice.hpp"

#include <iostream>
#include <utility>

#include "app/common/HostCall.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/NativeHost.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__APPLE__) && TARGET_OS_IPHONE
#include "app/config/HostConfig.hpp"
#include "engine/ios/ObjcHostBridge.hpp"
#endif
#if defined(__ANDROID__)
#include "engine/android/JniHostBridge.hpp"
#endif

std::unique_ptr<stage::HostBridge> makeHostBridge(const LaunchOptions& options,
                                                  std::function<void()> onQuit) {
    // Asked first on every platform, so a native host takes the commands even in a desktop build.
    if (auto phone = stage::NativeHost::makeBridge()) {
        std::cout << "host: commands go to the " << stage::NativeHost::name() << " host" << std::endl;
        return phone;
    }
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return std::make_unique<stage::ObjcHostBridge>(
        stage::ObjcHostBridge::Target{IOS_HOST_CLASS, IOS_HOST_REGISTER, IOS_HOST_CALL});
#elif defined(__ANDROID__)
    // The library's JNI_OnLoad did not find the activity: the bridge says so at the first command.
    return std::make_unique<stage::JniHostBridge>();
#endif
    // Reached only when neither phone branch was compiled in, as both of them return.
    stage::DesktopHostBridge::Options hostOptions;
    hostOptions.logFile = options.hostLog;
    hostOptions.maskedCommands = {orv::host::INIT_KEY1, orv::host::INIT_KEY2};
    hostOptions.quitCommand = orv::host::QUIT;
    // Each command on the console only with --verbose: a parent's console stays quiet.
    hostOptions.echoToStdout = options.verbose;
    auto host = std::make_unique<stage::DesktopHostBridge>(hostOptions);
    // The hook is set before the bridge is handed out, so the first command can already end the
    // run.
    host->setQuitHook(std::move(onQuit));
    // The platform option only adds this message; the same desktop host is returned either way.
    if (options.platform == "android" || options.platform == "ios")
        std::cout << "host: playing as " << options.platform << " on the desktop: the desktop host takes the "
                  << "commands (no " << options.platform << " host runs around the game)" << std::endl;
    return host;
}
