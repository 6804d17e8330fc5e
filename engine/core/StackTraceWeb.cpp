#include <emscripten/emscripten.h>

#include <sstream>

#include "engine/core/StackTrace.hpp"

namespace stage {

namespace {

// The JavaScript stack holds the WebAssembly frames too; a C stack would need source maps.
constexpr int FLAGS = EM_LOG_JS_STACK | EM_LOG_NO_PATHS;
constexpr std::size_t MOST_FRAMES = 48;

}  // namespace

StackTrace StackTrace::capture() {
    StackTrace trace;
    const int size = emscripten_get_callstack(FLAGS, nullptr, 0);
    if (size <= 0) return trace;
    trace.text_.resize(static_cast<std::size_t>(size));
    emscripten_get_callstack(FLAGS, trace.text_.data(), size);
    trace.text_.resize(trace.text_.find('\0') == std::string::npos ? trace.text_.size()
                                                                   : trace.text_.find('\0'));
    return trace;
}

std::vector<std::string> StackTrace::describe() const {
    // The engine's trace reads "    at <function> (<where>)", innermost first, from the JavaScript
    // that took it: everything up to capture's own frame is the taking, not the caller's stack.
    std::vector<std::string> lines;
    std::istringstream in(text_);
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        line.erase(0, start);
        if (line.rfind("at ", 0) != 0) continue;
        line.erase(0, 3);
        if (line.find("StackTrace::capture") != std::string::npos) {
            lines.clear();
            continue;
        }
        // The game's frames are WebAssembly's; the JavaScript between them (the glue that carries
        // exceptions, "invoke_vi") says nothing about where the error came from.
        const auto where = line.find(" (wasm://");
        if (line.find("wasm") == std::string::npos) continue;
        // A named function reads as its name: where it sits in the module helps no one.
        if (where != std::string::npos && where > 0) line.erase(where);
        if (lines.size() < MOST_FRAMES) lines.push_back(line);
    }
    return lines;
}

}  // namespace stage
