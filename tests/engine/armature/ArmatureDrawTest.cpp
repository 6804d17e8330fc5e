#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ArmatureFixture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

using namespace stage;

namespace {

constexpr Color4B BLACK{0, 0, 0, 255};

class ArmatureDrawTest : public test::ArmatureFixture {
  protected:
    void SetUp() override {
        ArmatureFixture::SetUp();
        renderer = Renderer::createHeadless(1136, 640);
    }
    void TearDown() override {
        renderer.reset();
        ArmatureFixture::TearDown();
    }

    // The colour drawn at a world point (design points, y up; one pixel per point here).
    Color4B at(float x, float y) {
        renderer->drawScene(*scene);
        Image image = renderer->readPixels();
        return image.getPixel(static_cast<int>(x), static_cast<int>(640 - y));
    }

    std::unique_ptr<Renderer> renderer;
};

// Pictures with some shape for the screenshots: outlined, with eyes that close in the blink frame.
SpriteFrame::Ptr paintedFrame(int w, int h, Color4B fill, bool round, int eyes, const std::string& name) {
    Image image(w, h);
    const Color4B outline{40, 30, 50, 255};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
            float d = round ? std::sqrt(nx * nx + ny * ny) : std::max(std::abs(nx), std::abs(ny) * 0.9f);
            if (d > 1) continue;
            bool edge = round ? d > 0.9f : (std::abs(nx) > 1 - 6.0f / w || std::abs(ny) > 1 - 6.0f / h);
            image.setPixel(x, y, edge ? outline : fill);
        }
    }
    // eyes: 1 open dots, 2 closed lines
    for (int side : {-1, 1}) {
        int cx = w / 2 + side * w / 5, cy = h * 2 / 5;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                if (eyes == 1 && dx * dx + dy * dy <= 16) image.setPixel(cx + dx, cy + dy, outline);
                if (eyes == 2 && std::abs(dy) <= 1) image.setPixel(cx + dx, cy + dy, outline);
            }
    }
    auto texture = Texture::createWithImage(std::move(image), name);
    return SpriteFrame::create(texture, Rect(0, 0, float(w), float(h)), Size(float(w), float(h)), {}, name);
}

}  // namespace

TEST_F(ArmatureDrawTest, BonesDrawInZOrderWithTheirPose) {
    auto doll = addDoll(300, 100);
    EXPECT_EQ(at(300, 150), test::BODY_COLOUR);
    EXPECT_EQ(at(300, 230), test::HEAD_COLOUR);
    EXPECT_EQ(at(317, 150), test::ARM_COLOUR);  // the arm (z 1) over the body (z 0)
    EXPECT_EQ(at(360, 150), BLACK);
    // Mirrored, the arm hangs on the other side.
    doll->setScaleX(-1);
    EXPECT_EQ(at(282, 150), test::ARM_COLOUR);
    EXPECT_EQ(at(317, 150), test::BODY_COLOUR);
    doll->setScaleX(1);
    // Posed: at the end of the wave the arm points left and the head blinks.
    doll->getAnimation()->play("wave");
    frames(40);
    EXPECT_EQ(at(275, 180), test::ARM_COLOUR);
    EXPECT_EQ(at(300, 230), test::BLINK_COLOUR);
    // A display tint multiplies the picture; the figure's colour tints every bone.
    doll->getBone("head")->setDisplayColor({255, 0, 0});
    EXPECT_EQ(at(300, 230), (Color4B{250, 0, 0, 255}));
    doll->setColor({255, 255, 0});
    EXPECT_EQ(at(300, 150), (Color4B{40, 120, 0, 255}));
    doll->setColor({255, 255, 255});
    // Hidden pictures and opacity.
    doll->getBone("head")->setVisible(false);
    EXPECT_EQ(at(300, 230), BLACK);
    doll->setOpacity(0);
    EXPECT_EQ(at(300, 150), BLACK);
    doll->setOpacity(128);
    Color4B half = at(300, 150);
    EXPECT_NEAR(half.b, test::BODY_COLOUR.b / 2, 3);
    EXPECT_NEAR(half.g, test::BODY_COLOUR.g / 2, 3);
}

TEST_F(ArmatureDrawTest, NestedAndRunTimeDisplaysDraw) {
    auto doll = addDoll(300, 100);
    auto towel = Bone::create("towel");
    towel->addDisplay(Sprite::createWithSpriteFrameName("doll_arm.png"));
    towel->setPosition(30, 0);
    towel->setRotation(90);
    doll->addBone(towel, "head");
    // The towel lies across (305..355, 195..205) in the world.
    EXPECT_EQ(at(345, 200), test::ARM_COLOUR);
    auto holder = Bone::create("holder");
    auto small = Armature::create("doll");
    small->setScale(0.5f);
    holder->addDisplay(small);
    holder->setPosition(100, 0);
    doll->addBone(holder, "root");
    // The small doll's body: 20 × 50 from (390, 100).
    EXPECT_EQ(at(400, 120), test::BODY_COLOUR);
    holder->setOpacity(0);
    EXPECT_EQ(at(400, 120), BLACK);
}

// Renders the doll idling and then waving; with PELU_ARMATURE_SHOTS set to a folder, the frames are
// written there as PNGs to look at.
TEST_F(ArmatureDrawTest, ScreenshotSequenceOfTwoMovements) {
    auto& cache = SpriteFrameCache::instance();
    cache.addSpriteFrame(paintedFrame(40, 100, {90, 160, 230, 255}, false, 0, "doll_body.png"),
                         "doll_body.png");
    cache.addSpriteFrame(paintedFrame(60, 60, {250, 210, 120, 255}, true, 1, "doll_head.png"),
                         "doll_head.png");
    cache.addSpriteFrame(paintedFrame(60, 60, {250, 210, 120, 255}, true, 2, "doll_blink.png"),
                         "doll_blink.png");
    cache.addSpriteFrame(paintedFrame(10, 50, {230, 90, 100, 255}, false, 0, "doll_arm.png"), "doll_arm.png");
    renderer->setClearColor({235, 240, 225, 255});
    auto doll = addDoll(568, 200);
    doll->setScale(2);
    const char* dir = std::getenv("PELU_ARMATURE_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    int shot = 0;
    auto capture = [&] {
        renderer->drawScene(*scene);
        if (dir) renderer->saveScreenshot(std::string(dir) + "/doll_" + std::to_string(shot++) + ".png");
    };
    // Left of the body, where only the raised arm can be.
    const Color4B background{235, 240, 225, 255};
    auto leftOfBody = [&] { return renderer->readPixels().getPixel(568 - 50, 640 - 360); };
    doll->getAnimation()->play("idle");
    std::vector<float> headTops;
    for (int i = 0; i < 6; ++i) {
        frames(10);
        capture();
        headTops.push_back(doll->getBoneWorldRect("head")->getMaxY());
        EXPECT_EQ(leftOfBody(), background);
    }
    doll->getAnimation()->play("wave");
    for (int i = 0; i < 4; ++i) {
        frames(10);
        capture();
    }
    // The idle breathes (the head rises and falls); the wave ends with the arm out to the left.
    auto [low, high] = std::minmax_element(headTops.begin(), headTops.end());
    EXPECT_GT(*high - *low, 10);
    EXPECT_NE(leftOfBody(), background);
}
