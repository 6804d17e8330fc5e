// Reading picture files for textures. Internal to the render module.
//
// A PNG is checked chunk by chunk (signature, lengths, CRCs, IHDR first, image data, IEND) before
// SDL_image sees it: libpng prints its own console line for a damaged file, and a damaged file
// must give exactly one message, ours, naming it. Other formats go to SDL_image as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace stage {

// Empty reason when the bytes are a sound PNG (or not a PNG at all).
std::string checkPngStructure(const std::vector<std::uint8_t>& bytes);

// Decodes the file (a name for FileUtils, or a path); null with the reason when it is missing or
// damaged. Safe on any thread.
SDL_Surface* loadPictureFile(const std::string& file, std::string& reason);

}  // namespace stage
