// PictureDecoder: decodes a checked PNG into an RGBA32 surface a slice of rows at a time. A whole
// picture decodes in one call on a worker thread; where there are no threads (a page), the UI
// thread decodes a large background a few dozen rows at a time over several frames, so that no
// frame of a loading screen waits for a whole picture. libpng's own messages stay off the console:
// a damaged picture gives its reason, once. The chunks' checksums were checked before, so libpng
// does not compute them again. Internal to the render module.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_pixels.h>

struct SDL_Surface;

namespace stage {

class PictureDecoder {
  public:
    // bytes: a PNG whose chunks were checked (checkPngStructure). format: RGBA32, or ARGB8888, which
    // libpng then writes as it decodes (no second pass over the picture); anything else is RGBA32.
    explicit PictureDecoder(std::vector<std::uint8_t> bytes, std::uint32_t format = SDL_PIXELFORMAT_RGBA32);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Decodes about `pixels` more pixels (whole rows, at least one); true once the picture is done
    // or has failed.
    bool step(std::uint64_t pixels);
    bool isDone() const { return done_; }
    // The decoded picture (the caller owns it), or null with the reason; once, after the last step.
    SDL_Surface* take(std::string& reason);

    struct Png;  // libpng's state, defined beside the decoding steps

  private:
    std::unique_ptr<Png> png_;
    bool done_ = false;
};

}  // namespace stage
