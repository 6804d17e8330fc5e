// The wiping component on pictures made for the test: a 30 × 30 point tool and a 30 × 30 point
// fully opaque overlay, so every count below is exact.
#include <gtest/gtest.h>

#include "app/common/Paths.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/treatments/Eraser.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/EngineFixture.hpp"

namespace {

constexpr const char* TOOL = "eraser_test_tool.png";
constexpr const char* OVERLAY = "eraser_test_overlay.png";
const stage::Vec2 CENTRE = {300, 300};  // of the texture

class EraserTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CONFIG_SCREEN_WIDTH = 1136;
        stage::FileUtils::resetInstance();
        stage::Device::resetOverrides();
        stage::Device::setPlatformOverride("linux");
        for (const char* name : {TOOL, OVERLAY}) {
            std::string path = orv::getPicPath(name);
            stage::TextureCache::instance().addTexture(
                path, stage::Texture::createWithImage(stage::Image(40, 40, {200, 40, 40, 255}), path));
        }
    }
    void TearDown() override {
        EngineFixture::TearDown();
        stage::TextureCache::instance().removeAllTextures();
        stage::Device::resetOverrides();
    }

    // An eraser with the brush rectangle and overlay scale given, its tool presented and ready.
    Eraser& make(stage::Rect brush = {10, 12, 6, 4}, float spriteScale = 1) {
        eraser = Eraser::create(
            scene.get(), {TOOL, OVERLAY, 1, spriteScale, brush, CENTRE}, [this] { ++completions; },
            [this](const orv::TouchEvent&) { ++moves; });
        eraser->ShowEraserSkin();
        advance(0.4);
        return *eraser;
    }
    stage::Vec2 tool() const { return eraser->cottonBud->getPosition(); }
    // Alpha of the texture pixel x, y counted from the lower-left corner.
    int alpha(int x, int y) const {
        const stage::Image& image = eraser->rtex->getImage();
        return image.getPixel(x, image.getHeight() - 1 - y).a;
    }

    static stage::TouchDispatcher& touches() { return stage::Director::instance().touchDispatcher(); }
    void press(stage::Vec2 p) {
        touches().touchBegan(p);
        frames(1);
    }
    void move(stage::Vec2 p) {
        touches().touchMoved(p);
        frames(1);
    }
    void release(stage::Vec2 p) {
        touches().touchEnded(p);
        frames(1);
    }

    Eraser::Ptr eraser;
    int completions = 0;
    int moves = 0;
};

}  // namespace

TEST_F(EraserTest, AReleaseCompletesWithThirtyPixelsLeftOrFewerButNotWithThirtyOne) {
    struct Row {
        int left;
        bool complete;
    };
    for (Row row : {Row{31, false}, Row{30, true}, Row{0, true}}) {
        SCOPED_TRACE(std::to_string(row.left) + " pixels left");
        completions = 0;
        make();
        stage::Image& pixels = eraser->rtex->editImage();
        pixels.fill({0, 0, 0, 0});
        for (int i = 0; i < row.left; ++i)
            pixels.setPixel(i % 30, i / 30 * 7, {200, 40, 40, 1});  // the faintest pixel counts
        // A tap without moving: nothing is stamped, the test still runs.
        press(tool());
        release(tool());
        EXPECT_EQ(eraser->remainingPixels(), row.left);
        EXPECT_EQ(moves, 0);
        EXPECT_EQ(completions, row.complete ? 1 : 0);
        eraser->removeFromParent();
        eraser->cottonBud->removeFromParent();
        eraser->rtex->removeFromParent();
    }
}

TEST_F(EraserTest, EachMoveStampsTheBrushAtItsOffsetFromTheFingerAndErasesExactlyThere) {
    make();
    ASSERT_EQ(eraser->rtex->getContentSize(), stage::Size(30, 30));
    ASSERT_EQ(eraser->remainingPixels(), 900);
    press(tool());
    // With the finger on the texture's centre the brush stands at the texture's own origin:
    // (10, 12) + 6 × 4 and its 1-point border, (9.5, 11.5)–(16.5, 16.5). Pixel centres on its edges
    // belong to the left and top edges (the rasteriser's fill rule): columns 9–15, rows 12–16.
    move(CENTRE);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(tool(), CENTRE) << "the tool follows the finger";
    EXPECT_EQ(eraser->remainingPixels(), 900 - 7 * 5);
    EXPECT_EQ(alpha(9, 12), 0);
    EXPECT_EQ(alpha(15, 16), 0);
    EXPECT_EQ(alpha(8, 14), 255);
    EXPECT_EQ(alpha(16, 14), 255);
    EXPECT_EQ(alpha(12, 11), 255);
    EXPECT_EQ(alpha(12, 17), 255);
    // In screen terms: finger + (x - Tw/2, y - Th/2) is the rectangle's lower-left corner.
    stage::Vec2 corner = CENTRE + stage::Vec2(10 - 15, 12 - 15);
    stage::Vec2 textureOrigin = CENTRE - stage::Vec2(15, 15);
    EXPECT_EQ(corner - textureOrigin, stage::Vec2(10, 12));

    // A quick stroke: the next stamp lands 14 points on, the strip between stays.
    move(CENTRE + stage::Vec2(14, 0));
    EXPECT_EQ(alpha(25, 14), 0);
    EXPECT_EQ(alpha(19, 14), 255) << "a gap between two stamps";
    release(tool());
    EXPECT_EQ(completions, 0);
}

TEST_F(EraserTest, AnOverlayDrawnSmallerThanItsTextureLeavesTransparentMarginsThatNeverCount) {
    make({0, 0, 10, 10}, 0.65f);
    EXPECT_EQ(alpha(1, 1), 0);
    EXPECT_EQ(alpha(28, 28), 0);
    EXPECT_EQ(alpha(15, 15), 255);
    const int drawn = eraser->remainingPixels();
    EXPECT_GT(drawn, 300);
    EXPECT_LT(drawn, 500) << "about 0.65² of the texture";
    // Wiping the middle alone makes it clean.
    press(tool());
    for (stage::Vec2 at : {stage::Vec2(5, 5), stage::Vec2(15, 5), stage::Vec2(5, 15), stage::Vec2(15, 15)})
        move(CENTRE + at);
    release(CENTRE + stage::Vec2(15, 15));
    EXPECT_EQ(eraser->remainingPixels(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(EraserTest, OnTheWindowsDesktopEveryReleaseCompletes) {
    stage::Device::setPlatformOverride("windows");
    make();
    press(tool());
    release(tool());
    EXPECT_EQ(eraser->remainingPixels(), 900);
    EXPECT_EQ(completions, 1);
}

TEST_F(EraserTest, ItCompletesOnceAndItsToolThenTakesNoTouchAndFadesAway) {
    make();
    eraser->rtex->clear();
    press(tool());
    release(tool());
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(eraser->cottonBud->isTouchEnabled());
    press(tool());
    release(tool());
    EXPECT_EQ(completions, 1);
    eraser->delEraserSkin();
    advance(0.5 + 0.05);
    EXPECT_EQ(eraser->cottonBud->getParent(), nullptr);
    EXPECT_TRUE(eraser->rtex->isVisible()) << "the wiped picture stays";
}

TEST_F(EraserTest, TheToolAndTextureWaitHiddenThenTheToolSlidesInAndPulses) {
    eraser = Eraser::create(scene.get(), {TOOL, OVERLAY, 0.6f, 1, {0, 0, 5, 5}, CENTRE}, [] {});
    EXPECT_FALSE(eraser->cottonBud->isVisible());
    EXPECT_FALSE(eraser->rtex->isVisible());
    EXPECT_EQ(eraser->cottonBud->getPositionX(), 1136 + 30);
    EXPECT_EQ(eraser->cottonBud->getLocalZOrder(), 20);
    EXPECT_EQ(eraser->rtex->getPosition(), CENTRE);
    eraser->showRenderTexture();
    EXPECT_TRUE(eraser->rtex->isVisible());
    EXPECT_FALSE(eraser->cottonBud->isVisible());
    eraser->ShowEraserSkin();
    advance(0.3 + 0.02);
    EXPECT_EQ(eraser->cottonBud->getPosition(), stage::Vec2(1136 - 30 * 0.6f - 40, 220));
    float hi = 0;
    for (int i = 0; i < 60; ++i, frames(1))
        hi = std::max(hi, eraser->cottonBud->getScale());
    EXPECT_NEAR(hi, 0.75f, 0.01f);
}
