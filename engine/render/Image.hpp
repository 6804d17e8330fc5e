// Image: a plain RGBA pixel buffer in memory (straight alpha, 4 bytes a pixel, rows from the top).
//
// The common currency between decoded PNGs, render-texture read-back and screenshots. Pixel
// coordinates have their origin at the top-left corner, like the PNG file; design points (y up)
// are converted by whoever draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"

struct SDL_Surface;

namespace stage {

class Image {
  public:
    Image() = default;
    // A width × height image filled with one colour (transparent black by default).
    Image(int width, int height, Color4B fill = {0, 0, 0, 0});

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }

    // Pixel (x, y) from the top-left; outside the image reads transparent black, writes are dropped.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);
    void fill(Color4B c);

    // RGBA bytes, width × height × 4, rows from the top.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }

    // A copy of any SDL surface converted to RGBA (empty for a null surface).
    static Image fromSurface(SDL_Surface* surface);
    // A new SDL surface holding a copy of the pixels (SDL_PIXELFORMAT_RGBA32); the caller frees it.
    SDL_Surface* toSurface() const;
    // Writes a PNG; false (with a console error naming the file) when it cannot be written.
    bool savePng(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace stage
