// PngWriter: writes an image as a PNG through libpng, tuned for screenshots: zlib's fastest level
// and one cheap row filter, several times faster than the default settings for files a little
// larger. Internal to the render module (Image::savePng uses it).
#pragma once

#include <string>

#include "engine/render/Image.hpp"

namespace stage {

// False, with the reason, when the file cannot be written.
bool writePngFile(const Image& image, const std::string& path, std::string& reason);

}  // namespace stage
