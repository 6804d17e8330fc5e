// Software drawing on tall and huge screens: SDL's software triangle filler works in 32-bit
// integers, and a big textured triangle (a turned background on a 500 x 4000 screen) or a vertex
// far off the screen overflowed them, reading outside the picture. Such triangles reach SDL in
// pieces it can take; what is drawn stays the same.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderFixture.hpp"
#include "engine/render/Renderer.hpp"

namespace {

using stage::Color4B;
using stage::Vertex;
using test::near;

struct Case {
    const char* name;
    int width, height;
    std::vector<stage::Vec2> corners;  // one triangle, design points (y up)
    stage::Vec2 inside;                // a design point it covers
};

}  // namespace

TEST(TallScreen, BigAndFarTexturedTrianglesDrawTheirPictureAndStayInside) {
    const Color4B paint{200, 100, 50, 255};
    const Case cases[] = {
        // 6.25 pixels a point: the triangle covers a million pixels of a 2048 x 852 picture.
        {"tall screen, big triangle", 500, 4000, {{0, 0}, {80, 0}, {0, 640}}, {10, 100}},
        {"tall screen, turned quad half", 500, 4000, {{-120, 440}, {2, 436}, {8, 630}}, {3, 560}},
        {"a vertex far off the screen", 1136, 640, {{-4e6f, -4e6f}, {1136, 0}, {0, 640}}, {100, 300}},
        {"huge screen", 8192, 4608, {{0, 0}, {2000, 0}, {0, 640}}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = stage::Renderer::createHeadless(c.width, c.height);
        auto texture = test::solidTexture(2048, 852, paint);
        const std::vector<Vertex> vertices = {
            // SDL multiplies the last corner's texel position by the triangle's area: the far
            // corner of the picture comes last.
            {c.corners[0], {0, 0}, {255, 255, 255, 255}},
            {c.corners[1], {0, 1}, {255, 255, 255, 255}},
            {c.corners[2], {1, 1}, {255, 255, 255, 255}},
        };
        const int indices[] = {0, 1, 2};
        renderer->beginFrame();
        renderer->drawTriangles(texture.get(), vertices.data(), vertices.size(), indices, 3,
                                stage::BlendMode::NORMAL);
        renderer->endFrame();
        stage::Image shot = renderer->readPixels();
        const float scale = static_cast<float>(c.height) / 640;
        const int px = static_cast<int>(c.inside.x * scale),
                  py = c.height - 1 - static_cast<int>(c.inside.y * scale);
        EXPECT_TRUE(near(shot.getPixel(px, py), paint));
    }
}
