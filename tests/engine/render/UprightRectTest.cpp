// Upright rectangles in render textures are filled span by span; they must land on exactly the
// pixels, with exactly the colours, that their two triangles drawn one at a time give.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/ImageRenderBackend.hpp"
#include "engine/render/Renderer.hpp"

namespace {

using stage::BlendMode;
using stage::Color4B;
using stage::Image;
using stage::ImageRenderBackend;
using stage::Vertex;

constexpr int W = 40, H = 30;

// Every pixel different, translucent ones and fully transparent ones among them, so each blend
// leaves a trace of what it did to each pixel.
Image background() {
    Image image(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
                            static_cast<std::uint8_t>((x * y) % 256),
                            static_cast<std::uint8_t>((x + y) % 5 == 0 ? 0 : (x * 37 + y * 11) % 256)});
    return image;
}

struct Case {
    float x0, y0, x1, y1;  // pixels from the top-left
    int pixels;            // pixel centres with x0 <= cx < x1 and y0 <= cy < y1, on the image
};

// Corners top-left, top-right, bottom-right, bottom-left, and the ways a quad gets split.
constexpr std::array<std::array<int, 6>, 4> SPLITS{{
    {0, 1, 2, 0, 2, 3},  // along top-left–bottom-right
    {0, 1, 3, 1, 2, 3},  // along top-right–bottom-left
    {0, 2, 1, 0, 3, 2},  // the first, wound the other way
    {3, 2, 1, 1, 0, 3},  // the second, corners in another order
}};

TEST(UprightRectTest, FillsTheSamePixelsAsItsTwoTriangles) {
    const Case cases[] = {
        {3.3f, 2.7f, 17.8f, 11.2f, 15 * 8},
        {-5.2f, -3.9f, 12.6f, 8.4f, 13 * 8},    // off the top-left
        {30.1f, 20.6f, 47.3f, 35.5f, 10 * 9},   // off the bottom-right
        {2.5f, 3.5f, 9.5f, 7.5f, 7 * 4},        // edges on pixel centres: left and top ones count
        {-100, -100, 200, 200, W * H},          // the whole picture
        {0.7f, 1.3f, 0.9f, 29.1f, 0},           // between two columns of centres
        {12.25f, 7.75f, 13.75f, 9.25f, 2 * 1},  // a brush smaller than a few pixels
        {1.1f, 0.3f, 38.7f, 29.9f, 38 * 30},    // a long diagonal through awkward fractions
        {20.45f, 14.55f, 33.35f, 27.65f, 13 * 13},
    };
    const Color4B colours[] = {{0, 0, 0, 0}, {200, 40, 90, 128}, {10, 250, 30, 255}};
    const Image base = background();
    for (const Case& c : cases)
        for (const auto& split : SPLITS)
            for (Color4B colour : colours)
                for (BlendMode blend : {BlendMode::REPLACE, BlendMode::NORMAL, BlendMode::ADDITIVE}) {
                    const Vertex quad[4] = {{{c.x0, c.y0}, {}, colour},
                                            {{c.x1, c.y0}, {}, colour},
                                            {{c.x1, c.y1}, {}, colour},
                                            {{c.x0, c.y1}, {}, colour}};
                    Image whole = base, oneByOne = base;
                    ImageRenderBackend(whole).drawGeometry(nullptr, blend, quad, 4, split.data(), 6);
                    ImageRenderBackend general(oneByOne);
                    general.drawGeometry(nullptr, blend, quad, 4, split.data(), 3);
                    general.drawGeometry(nullptr, blend, quad, 4, split.data() + 3, 3);
                    SCOPED_TRACE(::testing::Message()
                                 << "rect " << c.x0 << "," << c.y0 << " – " << c.x1 << "," << c.y1
                                 << " split " << (&split - SPLITS.data()) << " alpha " << int(colour.a)
                                 << " blend " << static_cast<int>(blend));
                    int changed = 0;
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            ASSERT_EQ(whole.getPixel(x, y), oneByOne.getPixel(x, y)) << x << "," << y;
                            changed += whole.getPixel(x, y) != base.getPixel(x, y);
                        }
                    // An opaque replacing colour found nowhere in the picture shows the coverage.
                    if (blend == BlendMode::REPLACE && colour.a == 255) {
                        EXPECT_EQ(changed, c.pixels);
                    }
                }
}

TEST(UprightRectTest, CornersOfDifferentColoursKeepTheirShading) {
    const Vertex quad[4] = {{{2.2f, 1.6f}, {}, {255, 0, 0, 255}},
                            {{30.7f, 1.6f}, {}, {0, 255, 0, 200}},
                            {{30.7f, 25.3f}, {}, {0, 0, 255, 255}},
                            {{2.2f, 25.3f}, {}, {255, 0, 0, 255}}};
    for (const auto& split : SPLITS) {
        Image whole = background(), oneByOne = background();
        ImageRenderBackend(whole).drawGeometry(nullptr, BlendMode::REPLACE, quad, 4, split.data(), 6);
        ImageRenderBackend general(oneByOne);
        general.drawGeometry(nullptr, BlendMode::REPLACE, quad, 4, split.data(), 3);
        general.drawGeometry(nullptr, BlendMode::REPLACE, quad, 4, split.data() + 3, 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(whole.getPixel(x, y), oneByOne.getPixel(x, y)) << x << "," << y;
        EXPECT_NE(whole.getPixel(5, 20), whole.getPixel(28, 3));
    }
}

}  // namespace
