/*
 * Keeps pixels as tightly packed RGBA rows and copies them to and from SDL surfaces, whose rows
 * may carry padding. Pixel access checks its coordinates first, so callers may draw across the
 * borders. An image without area owns no bytes; conversions and saving treat it as a case of its
 * own.
 */
#include "engine/render/Image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/PngWriter.hpp"
#include "engine/render/RenderLog.hpp"

namespace stage {

// Negative sizes become zero. The buffer size is computed from the clamped members, which works
// because they are declared before pixels_.
Image::Image(int width, int height, Color4B fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    this->fill(fill);
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In an image 10 wide, pixel (3,2) starts at byte (2·10 + 3)·4 = 92. The cast comes first so
    // that the product is computed in size_t and not in int.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Overwrites all four channels, alpha included, without blending.
void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(Color4B c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

// The caller keeps its surface; only the converted copy is freed here. A failed conversion also
// gives an empty image.
Image Image::fromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    // RGBA32 names the byte order in memory, red first on any processor, which matches pixels_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row is pitch bytes long, which can exceed width × 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.pixels_.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* Image::toSurface() const {
    // An empty image gets a 1 × 1 surface with no pixels copied into it, so a null result means
    // only that SDL could not create one.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width_, 1), std::max(height_, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (isEmpty()) return s;
    SDL_LockSurface(s);
    for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    pixels_.data() + static_cast<std::size_t>(y) * width_ * 4,
                    static_cast<std::size_t>(width_) * 4);
    SDL_UnlockSurface(s);
    return s;
}

bool Image::savePng(const std::string& path) const {
    if (isEmpty()) {
        renderError("cannot write \"" + path + "\": the image is empty");
        return false;
    }
    // Filled in by writePngFile and used only when it reports failure.
    std::string reason;
    bool ok = writePngFile(*this, path, reason);
    if (!ok) renderError("cannot write \"" + path + "\": " + reason);
    return ok;
}

}  // namespace stage
