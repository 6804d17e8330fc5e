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

// Drawn in parts (a window drawing only what changed), a turned picture must give each pixel of a
// part exactly what drawing it whole gives, and leave every pixel outside the part alone.
TEST(SurfaceQuadBlend, AClippedQuadDrawsItsPartOfTheWholeQuadToTheBit) {
    // Wide enough that a row's texel position, stepped in fixed point from the quad's left edge,
    // has gathered its rounding by the time it reaches a clip far to the right.
    constexpr int SW = 700, SH = 40;
    std::vector<std::uint32_t> texels = pattern(11);
    const ArgbPixels picture{texels.data(), W, H, W * 4};
    // Turned a little and scaled up, so that every row starts at a fractional texel.
    const QuadCorner quad[4] = {
        {3.3f, 2.1f, 0, 0}, {690.7f, 14.35f, W, 0}, {689.98f, 37.14f, W, H}, {2.58f, 24.89f, 0, H}};
    std::vector<std::uint32_t> background(SW * SH);
    for (std::size_t i = 0; i < background.size(); ++i)
        background[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    std::vector<std::uint32_t> whole = background;
    ASSERT_TRUE(
        stage::blendParallelogram({whole.data(), SW, SH, SW * 4}, picture, quad, {255, 200, 255, 190}));
    const stage::PixelRect clips[] = {{0, 0, SW, SH},    {17, 11, 90, 7},  {0, 20, 13, 20},
                                      {400, 0, 300, 40}, {611, 3, 60, 30}, {531, 13, 1, 1}};
    for (const stage::PixelRect& clip : clips) {
        SCOPED_TRACE(::testing::Message() << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h);
        std::vector<std::uint32_t> part = background;
        ASSERT_TRUE(stage::blendParallelogram({part.data(), SW, SH, SW * 4}, picture, quad,
                                              {255, 200, 255, 190}, &clip));
        int wrong = 0;
        for (int y = 0; y < SH; ++y)
            for (int x = 0; x < SW; ++x) {
                const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                const std::size_t i = static_cast<std::size_t>(y * SW + x);
                wrong += part[i] != (inside ? whole[i] : background[i]);
            }
        EXPECT_EQ(wrong, 0);
    }
}
