// ScaledRectPart: SDL's software renderer's drawing of an upright picture rectangle, redone for
// only the part that shows. SDL picks the texel under each pixel's centre, stepped in 16.16 fixed
// point from the whole rectangle's corner; a rectangle that overhangs the output it first scales
// whole into a new temporary surface, and it blends scaled pixels through a generic per-pixel
// path. These functions give exactly SDL's pixels without either, and fill a blended rectangle of
// one colour four pixels at a time. Internal to the render module.
#pragma once

#include <cstdint>

#include "engine/render/SurfaceQuadBlend.hpp"

namespace stage {

// How the texels meet the pixels, as SDL's surface blend modes: replaced, blended "over" (straight
// alpha) or added.
enum class PartBlend { COPY, OVER, ADD };

// Writes into out (the part's w × h pixels, rows outPitch bytes apart) the texels of src that the
// whole rectangle dst would show in part (in dst's coordinates, inside dst). src lies inside the
// picture; dst and src are not empty.
void scaleRectPart(const ArgbPixels& picture, PixelRect src, PixelRect dst, PixelRect part,
                   std::uint32_t* out, int outPitch);

// Draws part of the scaled rectangle straight onto target (part in target's pixels, inside it),
// tinted and faded by mod and blended as SDL's generic blitters do, to the bit.
void blendRectPart(const ArgbPixels& target, const ArgbPixels& picture, PixelRect src, PixelRect dst,
                   PixelRect part, PartBlend blend, QuadTint mod);

// Blends one colour over part of target (inside it) as SDL's blended rectangle fill does, to the bit.
void fillRectPart(const ArgbPixels& target, PixelRect part, QuadTint colour);

}  // namespace stage
