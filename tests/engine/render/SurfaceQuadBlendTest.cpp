// The one-pass filler blends several pixels at a time where the processor allows; each pixel must
// come out exactly as when it is blended alone (a quad one pixel wide), for every way of drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SurfaceQuadBlend.hpp"

namespace {

using stage::ArgbPixels;
using stage::QuadCorner;
using stage::QuadTint;

constexpr int W = 37, H = 9;  // not a multiple of four: the last pixels of a row go alone

std::vector<std::uint32_t> pattern(std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(W * H);
    std::uint32_t x = seed;
    for (auto& p : pixels) {
        x = x * 1664525u + 1013904223u;
        p = x;
        // Plenty of clear and opaque texels among the translucent ones.
        if ((x >> 8) % 5 == 0) p &= 0x00ffffffu;
        if ((x >> 8) % 5 == 1) p |= 0xff000000u;
    }
    return pixels;
}

}  // namespace

TEST(SurfaceQuadBlend, ManyPixelsAtOnceBlendAsEachAlone) {
    const QuadTint tints[] = {{255, 255, 255, 255},
                              {255, 255, 255, 77},
                              {255, 255, 255, 254},
                              {200, 90, 255, 255},
                              {12, 250, 128, 160}};
    std::vector<std::uint32_t> texels = pattern(7);
    const ArgbPixels picture{texels.data(), W, H, W * 4};
    for (QuadTint tint : tints) {
        SCOPED_TRACE(::testing::Message()
                     << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a));
        std::vector<std::uint32_t> whole = pattern(99), alone = whole;
        const QuadCorner quad[4] = {{0, 0, 0, 0}, {W, 0, W, 0}, {W, H, W, H}, {0, H, 0, H}};
        ASSERT_TRUE(stage::blendParallelogram({whole.data(), W, H, W * 4}, picture, quad, tint));
        for (int x = 0; x < W; ++x) {
            const float l = static_cast<float>(x), r = l + 1;
            const QuadCorner column[4] = {{l, 0, l, 0}, {r, 0, r, 0}, {r, H, r, H}, {l, H, l, H}};
            ASSERT_TRUE(stage::blendParallelogram({alone.data(), W, H, W * 4}, picture, column, tint));
        }
        int differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            differing += whole[i] != alone[i];
        EXPECT_EQ(differing, 0);
    }
}
