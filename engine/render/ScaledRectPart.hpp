// ScaledRectPart: the nearest-texel scaling SDL's software renderer gives an upright picture
// rectangle (the texel under each pixel's centre, stepped in 16.16 fixed point from the whole
// rectangle's corner), for only the part of the rectangle that shows. SDL scales a rectangle
// that overhangs the output into a temporary surface of its whole size first; this fills a part
// with exactly the same texels, so the rest of the blit can stay SDL's. Internal to the render
// module.
#pragma once

#include <cstdint>

#include "engine/render/SurfaceQuadBlend.hpp"

namespace stage {

struct PixelRect {
    int x, y, w, h;
};

// Writes into out (the part's w × h pixels, rows outPitch bytes apart) the texels of src that the
// whole rectangle dst would show in part (in dst's coordinates, inside dst). src lies inside the
// picture; dst and src are not empty.
void scaleRectPart(const ArgbPixels& picture, PixelRect src, PixelRect dst, PixelRect part,
                   std::uint32_t* out, int outPitch);

}  // namespace stage
