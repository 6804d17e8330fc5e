#include "engine/render/ScaledRectPart.hpp"

namespace stage {

void scaleRectPart(const ArgbPixels& picture, PixelRect src, PixelRect dst, PixelRect part,
                   std::uint32_t* out, int outPitch) {
    // SDL's steps: the source size over the destination's in 16.16, starting half a step in.
    const std::uint32_t stepX = static_cast<std::uint32_t>(src.w << 16) / static_cast<std::uint32_t>(dst.w);
    const std::uint32_t stepY = static_cast<std::uint32_t>(src.h << 16) / static_cast<std::uint32_t>(dst.h);
    const int firstCol = part.x - dst.x, firstRow = part.y - dst.y;
    const auto* base = reinterpret_cast<const std::uint8_t*>(picture.pixels);
    for (int j = 0; j < part.h; ++j) {
        std::uint32_t posY = stepY / 2 + static_cast<std::uint32_t>(firstRow + j) * stepY;
        const auto* texels =
            reinterpret_cast<const std::uint32_t*>(
                base + static_cast<std::ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * picture.pitch) +
            src.x;
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                                     static_cast<std::ptrdiff_t>(j) * outPitch);
        std::uint32_t posX = stepX / 2 + static_cast<std::uint32_t>(firstCol) * stepX;
        for (int i = 0; i < part.w; ++i, posX += stepX)
            row[i] = texels[posX >> 16];
    }
}

}  // namespace stage
