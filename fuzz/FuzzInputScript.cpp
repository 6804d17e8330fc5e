// Fuzz target: the reader of recorded input (--replay-input). Any text gives a script or one error
// naming its line; a script holds only what a replay can deliver (times that never go back, window
// sizes --size takes, finite points), and written out line by line it reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.hpp"

namespace {

bool validSize(int w, int h) {
    return w >= 16 && w <= 8192 && h >= 16 && h <= 8192 && static_cast<long long>(w) * h <= 8192LL * 4608;
}

std::string written(const InputScript& script) {
    std::string text = std::string(InputScript::HEADER) + "\nsize " + std::to_string(script.width) + " " +
                       std::to_string(script.height) + "\n";
    for (const InputEvent& event : script.events)
        text += InputScript::format(event) + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = InputScript::parse(text, error);
    if (!script) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (!validSize(script->width, script->height)) __builtin_trap();
    double last = 0;
    for (const InputEvent& event : script->events) {
        if (!std::isfinite(event.at) || event.at < last) __builtin_trap();
        last = event.at;
        if (!std::isfinite(event.x) || !std::isfinite(event.y)) __builtin_trap();
        if (event.kind == InputEvent::Kind::Resize && !validSize(event.width, event.height)) __builtin_trap();
    }
    // Written out, the script reads back; after that one rounding of its times, exactly.
    const std::string once = written(*script);
    auto again = InputScript::parse(once, error);
    if (!again || again->events.size() != script->events.size() || written(*again) != once) __builtin_trap();
    return 0;
}
