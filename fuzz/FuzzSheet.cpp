// Fuzz target: the sprite-sheet property-list reader. Any text gives frames or one error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/SheetParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto sheet = stage::parseSheet(text, error);
    if (!sheet && error.empty()) __builtin_trap();  // a refusal always says why
    stage::parseBraceNumbers(text);
    return 0;
}
