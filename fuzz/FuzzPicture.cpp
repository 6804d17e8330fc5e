// Fuzz target: the picture check and decoder. Any bytes give a picture within the size limits or a
// reason, never a crash or a decode past the limits.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PictureFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    stage::checkPngStructure(bytes);
    std::string reason;
    SDL_Surface* surface = stage::decodePicture(bytes, reason);
    if (surface) {
        if (static_cast<std::uint64_t>(surface->w) * static_cast<std::uint64_t>(surface->h) >
            stage::PICTURE_PIXEL_LIMIT)
            __builtin_trap();
        stage::freePicture(surface);
    } else if (reason.empty()) {
        __builtin_trap();
    }
    return 0;
}
