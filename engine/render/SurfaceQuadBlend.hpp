// SurfaceQuadBlend: draws one picture rectangle, turned, scaled or mirrored by an affine map, into
// a 32-bit ARGB surface in a single pass: the nearest texel at each pixel centre, tinted, faded and
// blended over what is there. SDL's software renderer does the same with two temporary surfaces
// and three passes. Internal to the render module.
#pragma once

#include <cstdint>

namespace stage {

struct QuadCorner {
    float x, y;  // in the surface's pixels
    float u, v;  // in texels of the picture
};

struct ArgbPixels {
    std::uint32_t* pixels;
    int width, height, pitch;  // pitch in bytes
};

// A rectangle of whole pixels: its top-left pixel and its size.
struct PixelRect {
    int x, y, w, h;
};

struct QuadTint {
    std::uint8_t r, g, b, a;
};

// Corners go round the quad from the one at texel (u0, v0): along the picture's rows, then the
// far corner, then down its columns. The quad must be a parallelogram in both pixels and texels
// (false, drawing nothing, when it is not or when it is degenerate). Texels are straight-alpha ARGB.
// With clip (inside target) only its pixels are written, each exactly as drawing the whole quad
// writes it.
bool blendParallelogram(const ArgbPixels& target, const ArgbPixels& picture, const QuadCorner corner[4],
                        QuadTint tint, const PixelRect* clip = nullptr);

}  // namespace stage
