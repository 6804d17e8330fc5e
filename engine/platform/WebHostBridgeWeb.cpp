/*
 * Hands a host command to the page's JavaScript, then answers the caller.
 */
#include <emscripten/emscripten.h>

#include "engine/platform/WebHostBridge.hpp"

namespace stage {

namespace {

// clang-format off
EM_JS(void, dispatchHostEvent, (const char* command, const char* argument), {
    window.dispatchEvent(new CustomEvent("pelu-host", {
        detail: {command: UTF8ToString(command), argument: UTF8ToString(argument)}
    }));
});
// clang-format on

}  // namespace

void WebHostBridge::call(const std::string& command, const std::string& argument, Callback callback) {
    // Listeners run inside this call, so the page has handled the event before callback runs.
    dispatchHostEvent(command.c_str(), argument.c_str());
    if (callback) callback("");
}

}  // namespace stage
