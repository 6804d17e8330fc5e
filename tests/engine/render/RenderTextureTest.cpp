// Render textures: stamping transformed sprites into the CPU picture, erasing with the replace
// blend, clearing, read-back, and showing the picture on screen after changes.
#include "RenderFixture.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"

namespace {

using stage::BlendMode;
using stage::Color4B;
using stage::RenderTexture;
using stage::Sprite;
using test::near;
using test::solidTexture;

// The picture's pixel at (x, y) with y up, like the points nodes are placed at.
Color4B pixelUp(const RenderTexture& rt, int x, int y) {
    return rt.getImage().getPixel(x, rt.getImage().getHeight() - 1 - y);
}

class RenderTextureTest : public test::RenderFixture {};

TEST_F(RenderTextureTest, StampsPlaceTransformedSpritesAndReplaceErases) {
    auto rt = RenderTexture::create(100, 80);
    EXPECT_EQ(rt->getContentSize(), stage::Size(100, 80));
    EXPECT_TRUE(near(pixelUp(*rt, 50, 40), {0, 0, 0, 0}));

    auto red = Sprite::createWithTexture(solidTexture(20, 10, {255, 0, 0, 255}));
    red->setPosition(30, 20);  // centre; covers x 20..40, y 15..25
    rt->stamp(*red);
    EXPECT_TRUE(near(pixelUp(*rt, 21, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 39, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 41, 20), {0, 0, 0, 0}));
    EXPECT_TRUE(near(pixelUp(*rt, 30, 26), {0, 0, 0, 0}));

    // Turned 90° clockwise and doubled: now 20 wide (y extent 10·2) and 40 high.
    red->setRotation(90);
    red->setScale(2);
    red->setPosition(70, 40);
    rt->stamp(*red);
    EXPECT_TRUE(near(pixelUp(*rt, 70, 58), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 78, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 82, 40), {0, 0, 0, 0}));
    EXPECT_TRUE(near(pixelUp(*rt, 70, 62), {0, 0, 0, 0}));

    // Half-transparent blue over red and over nothing (straight alpha "over").
    auto blue = Sprite::createWithTexture(solidTexture(10, 10, {0, 0, 255, 255}));
    blue->setOpacity(128);
    blue->setPosition(40, 20);  // x 35..45
    rt->stamp(*blue);
    EXPECT_TRUE(near(pixelUp(*rt, 37, 20), {127, 0, 128, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 43, 20), {0, 0, 255, 128}));

    // A transparent sprite drawn with replace erases what is under it, alpha included.
    auto eraser = Sprite::createWithTexture(solidTexture(6, 6, {0, 0, 0, 0}));
    eraser->setPosition(25, 20);
    rt->stamp(*eraser, BlendMode::REPLACE);
    EXPECT_TRUE(near(pixelUp(*rt, 25, 20), {0, 0, 0, 0}));
    EXPECT_TRUE(near(pixelUp(*rt, 21, 20), {255, 0, 0, 255}));
}

TEST_F(RenderTextureTest, BeginVisitEndDrawsSeveralNodesAndKeepsTheirOwnBlends) {
    auto rt = RenderTexture::create(64, 64);
    rt->clear({10, 10, 10, 255});
    auto layer = stage::LayerColor::create({100, 0, 0, 255}, 64, 32);
    auto glow = Sprite::createWithTexture(solidTexture(16, 16, {0, 0, 150, 255}));
    glow->setBlendMode(BlendMode::ADDITIVE);
    glow->setPosition(32, 32);  // straddles the layer's top edge
    auto shapes = stage::DrawNode::create();
    shapes->drawDot({8, 56}, 4, {0, 255, 0, 255});
    rt->begin();
    rt->visit(*layer);
    rt->visit(*glow);
    shapes->visit(rt->getRenderer(), stage::AffineTransform::identity());
    rt->end();
    EXPECT_TRUE(near(pixelUp(*rt, 32, 28), {100, 0, 150, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 32, 36), {10, 10, 160, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 8, 56), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelUp(*rt, 60, 60), {10, 10, 10, 255}));

    // A chosen blend overrides the nodes' own.
    rt->begin(BlendMode::REPLACE);
    auto ghost = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 64}));
    ghost->setPosition(50, 50);
    rt->visit(*ghost);
    rt->end();
    EXPECT_TRUE(near(pixelUp(*rt, 50, 50), {255, 255, 255, 64}));

    rt->clear();
    EXPECT_TRUE(near(pixelUp(*rt, 32, 28), {0, 0, 0, 0}));
    stage::Image copy = rt->newImage();
    EXPECT_EQ(copy.getWidth(), 64);
    EXPECT_TRUE(near(copy.getPixel(10, 10), {0, 0, 0, 0}));
}

TEST_F(RenderTextureTest, ShownOnScreenWithTheLatestPixels) {
    auto rt = RenderTexture::create(40, 40);
    rt->setPosition(200, 200);  // centre: covers 180..220
    scene->addChild(rt);
    rt->clear({0, 255, 0, 255});
    drawFrame();
    EXPECT_TRUE(near(at(190, 190), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(175, 190), {0, 0, 0, 255}));

    // Changed after being shown: the next frame shows the change. The picture's top row is up.
    auto top = stage::LayerColor::create({255, 0, 0, 255}, 40, 10);
    top->setPosition(0, 30);
    rt->stamp(*top);
    drawFrame();
    EXPECT_TRUE(near(at(190, 215), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(190, 190), {0, 255, 0, 255}));
}

TEST_F(RenderTextureTest, MisuseIsReportedNotCrashing) {
    auto rt = RenderTexture::create(0, -5);  // clamped to 1 × 1
    EXPECT_EQ(rt->getImage().getWidth(), 1);
    auto node = stage::Node::create();
    EXPECT_THROW(rt->visit(*node), stage::Error);
    EXPECT_THROW(rt->end(), stage::Error);
    rt->begin();
    EXPECT_THROW(rt->begin(), stage::Error);
    rt->end();
}

TEST_F(RenderTextureTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    // A translucent fan of triangles over an opaque picture: a pixel covered twice would be darker.
    auto rt = RenderTexture::create(64, 64);
    rt->clear({255, 255, 255, 255});
    auto shapes = stage::DrawNode::create();
    shapes->drawPolygon({{3.3f, 2.7f}, {60.2f, 5.1f}, {58.9f, 61.4f}, {30.5f, 63.0f}, {1.7f, 40.2f}},
                        {0, 0, 0, 128}, 0, {});
    shapes->drawDot({32, 32}, 10.3f, {0, 0, 0, 0});  // a transparent fan: changes nothing
    rt->stamp(*shapes);
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color4B c = rt->getImage().getPixel(x, y);
            if (c.r == 255) continue;
            ++covered;
            ASSERT_EQ(c.r, 127) << x << "," << y;
        }
    EXPECT_GT(covered, 2500);
}

TEST_F(RenderTextureTest, ATranslucentBorderIsEvenAtItsCorners) {
    auto rt = RenderTexture::create(40, 40);
    rt->clear({255, 255, 255, 255});
    auto shapes = stage::DrawNode::create();
    shapes->drawRect({10, 10}, {30, 30}, {0, 0, 0, 128}, 4);  // the band covers 8..12 and 28..32
    rt->stamp(*shapes);
    for (auto [x, y] : {std::pair{9, 9}, {11, 11}, {20, 9}, {31, 31}, {9, 31}, {31, 20}})
        EXPECT_TRUE(near(pixelUp(*rt, x, y), {127, 127, 127, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{20, 20}, {13, 13}, {7, 7}, {33, 20}})
        EXPECT_TRUE(near(pixelUp(*rt, x, y), {255, 255, 255, 255})) << x << "," << y;
}

}  // namespace
