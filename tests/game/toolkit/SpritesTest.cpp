/*
 * Checks the picture wrappers: a plain node sized at 0.75 of the art, with the real sprite inside
 * it as a child. Tests build wrappers from a two-coloured card, then check sizes and positions or
 * draw the scene headless and read single pixels. The card's left and right colours reveal
 * mirroring and which part of a texture a frame shows. Textures and frames sit in shared caches,
 * which are emptied around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ToolkitSupport.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sprites.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

constexpr stage::Color4B RED{255, 0, 0, 255};
constexpr stage::Color4B BLUE{0, 0, 255, 255};

class SpritesTest : public toolkit_test::ToolkitFixture {
  protected:
    // Cached textures are dropped before the card is written, so the first load of card.png reads
    // this file and not an earlier picture under the same path.
    void SetUp() override {
        ToolkitFixture::SetUp();
        stage::TextureCache::instance().removeAllTextures();
        // 200 × 100 pixels: red on the left half, blue on the right.
        stage::Image card(200, 100, RED);
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                card.setPixel(x, y, BLUE);
        std::filesystem::create_directories(files.path() / "phone_en_pic");
        ASSERT_TRUE(card.savePng((files.path() / "phone_en_pic/card.png").string()));
    }
    // The frame cache is emptied as well, because one test loads a sheet whose frame name would
    // otherwise stay known.
    void TearDown() override {
        stage::SpriteFrameCache::instance().removeSpriteFrames();
        stage::TextureCache::instance().removeAllTextures();
        ToolkitFixture::TearDown();
    }

    // A one-frame sheet description: frame `frame`, 100 × 100, at x `left` of texture `png`.
    void putSheet(const std::string& base, const std::string& frame, const std::string& png, int left) {
        // With left at 100 the frame reads {{100,0},{100,100}}, the blue half of the card; the
        // stated texture size of 200 × 100 matches the card.
        files.put("phone_en_pic/" + base + ".plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>frames</key><dict><key>" +
                      frame +
                      "</key><dict>"
                      "<key>frame</key><string>{{" +
                      std::to_string(left) +
                      ",0},{100,100}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                      "<key>sourceColorRect</key><string>{{0,0},{100,100}}</string>"
                      "<key>sourceSize</key><string>{100,100}</string></dict></dict>"
                      "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                      "<key>textureFileName</key><string>" +
                      png +
                      "</string>"
                      "<key>size</key><string>{200,100}</string></dict></dict></plist>");
    }

    // The running scene drawn headless, one pixel per point; colour at design point (x, y).
    stage::Color4B pixelAt(float x, float y) {
        // Renders from scratch on each call, so the colour reflects the scene as it stands now; a
        // node has to be in the scene to show up.
        auto renderer = stage::Renderer::createHeadless(1136, 640);
        renderer->drawScene(*scene);
        stage::Image image = renderer->readPixels();
        // Image rows count down from the top while design points count up from the bottom, so y =
        // 200 reads row 639 - 200 = 439. Points must lie within 0..1135 × 0..639.
        return image.getPixel(static_cast<int>(x), 639 - static_cast<int>(y));
    }
};

// The 200 × 100 card becomes 150 × 75. The reduction sits on the inner sprite, so the wrapper
// keeps a scale of 1 and callers can animate it without knowing the art scale.
TEST_F(SpritesTest, WrapperIsThePictureAtTheArtScale) {
    auto card = orv::sprite("card.png", 300, 200);
    EXPECT_EQ(card->getContentSize(), stage::Size(150, 75));
    EXPECT_EQ(card->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
    EXPECT_EQ(card->getPosition(), stage::Vec2(300, 200));
    EXPECT_FLOAT_EQ(card->getScale(), 1);
    ASSERT_TRUE(card->sprite);
    EXPECT_EQ(card->sprite->getParent(), card.get());
    EXPECT_EQ(card->getChildrenCount(), 1u);
    // Half of the wrapper's 150 × 75, which centres the picture.
    EXPECT_EQ(card->sprite->getPosition(), stage::Vec2(75, 37.5f));
    EXPECT_FLOAT_EQ(card->sprite->getScale(), 0.75f);
    EXPECT_EQ(card->sprite->getLocalZOrder(), 0);
    EXPECT_TRUE(card->isCascadeOpacityEnabled());
    EXPECT_TRUE(card->isCascadeColorEnabled());

    // What is seen covers exactly the wrapper's rectangle.
    scene->addChild(card);
    // Centred on (300, 200), the box reaches 75 to each side and 37.5 up and down, the same as the
    // wrapper's own rectangle.
    stage::Rect box = card->getCascadeBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 225);
    EXPECT_FLOAT_EQ(box.getMaxX(), 375);
    EXPECT_FLOAT_EQ(box.getMinY(), 162.5f);
    EXPECT_FLOAT_EQ(box.getMaxY(), 237.5f);
}

// The card spans x 225..375 with its middle at 300, so 240 samples the left half and 360 the
// right. The flip is passed to the inner sprite, so neither position nor the sign of the scale
// changes, and scale animations keep working on a flipped card.
TEST_F(SpritesTest, HorizontalFlipMirrorsThePictureInPlace) {
    auto card = orv::sprite("card.png", 300, 200);
    scene->addChild(card);
    EXPECT_EQ(pixelAt(240, 200), RED);
    EXPECT_EQ(pixelAt(360, 200), BLUE);

    card->setFlippedX(true);
    EXPECT_TRUE(card->isFlippedX());
    EXPECT_TRUE(card->sprite->isFlippedX());
    EXPECT_EQ(card->getPosition(), stage::Vec2(300, 200));
    EXPECT_FLOAT_EQ(card->getScaleX(), 1);
    EXPECT_EQ(pixelAt(240, 200), BLUE);
    EXPECT_EQ(pixelAt(360, 200), RED);
}

TEST_F(SpritesTest, OpacityAndColourReachThePicture) {
    auto card = orv::sprite("card.png");
    card->setOpacity(0);
    // The displayed value is the one after the parent's share is applied; it shows that the
    // wrapper's setting cascades down.
    EXPECT_EQ(card->sprite->getDisplayedOpacity(), 0);
    card->setOpacity(255);
    card->setColor({100, 100, 100});
    EXPECT_EQ(card->sprite->getDisplayedColor(), (stage::Color3B{100, 100, 100}));

    auto gray = orv::graySprite("card.png", 10, 20);
    // The grey tint sits on the inner sprite itself, so the wrapper's own colour stays free for
    // other use.
    EXPECT_EQ(gray->sprite->getColor(), (stage::Color3B{166, 166, 166}));
    EXPECT_EQ(gray->getPosition(), stage::Vec2(10, 20));
    EXPECT_EQ(gray->getContentSize(), stage::Size(150, 75));
}

// The fade lasts 0.5 s, or 30 frames, so the first 15 frames stop it halfway and the next 15
// finish it.
TEST_F(SpritesTest, FadingTheWrapperOutHidesThePicture) {
    auto card = orv::sprite("card.png", 300, 200);
    scene->addChild(card);
    orv::fadeOut2(card.get(), 0.5f);
    frames(15);
    EXPECT_GT(card->sprite->getDisplayedOpacity(), 0);
    EXPECT_EQ(card->sprite->getOpacity(), 255);  // the picture's own opacity is untouched
    frames(15);
    EXPECT_EQ(card->sprite->getDisplayedOpacity(), 0);
    card->setVisible(true);  // even shown again, the faded wrapper draws nothing
    // fadeOut2 also hides the node, so it has to be shown again to prove that zero opacity alone
    // leaves the opaque black background.
    EXPECT_EQ(pixelAt(240, 200), (stage::Color4B{0, 0, 0, 255}));
}

// A missing file still gives a wrapper with an inner sprite, so callers can position it or use its
// sprite without a null check; both are simply empty.
TEST_F(SpritesTest, MissingPictureGivesAnEmptyWrapper) {
    auto none = orv::sprite("nowhere.png");
    EXPECT_EQ(none->getContentSize(), stage::Size(0, 0));
    EXPECT_TRUE(none->sprite->isEmpty());
}

// The sizes follow the same 0.75 rule whether the picture comes from a file, an empty node or a
// sheet frame.
TEST_F(SpritesTest, OtherFactoriesWrapTheSameWay) {
    for (auto made : {orv::getPackSprite("card.png"), orv::getUnPackSprite("card.png", 1, 2)})
        EXPECT_EQ(made->getContentSize(), stage::Size(150, 75));

    // For an empty node the given size is in art units: the inner node keeps 100 × 40, while the
    // wrapper is 75 × 30.
    auto empty = orv::getNode(100, 40);
    EXPECT_EQ(empty->getContentSize(), stage::Size(75, 30));
    EXPECT_EQ(empty->sprite->getContentSize(), stage::Size(100, 40));

    // A frame from a sheet already loaded.
    putSheet("sheet", "right.png", "card.png", 100);
    // The sheet has to be loaded first, because the frame is then asked for by name alone.
    ASSERT_TRUE(stage::SpriteFrameCache::instance().addSpriteFramesWithFile("phone_en_pic/sheet.plist",
                                                                            "phone_en_pic/card.png"));
    auto frame = orv::getPlistSprite("right.png", 500, 300);
    EXPECT_EQ(frame->getContentSize(), stage::Size(75, 75));
    EXPECT_EQ(frame->getPosition(), stage::Vec2(500, 300));
    scene->addChild(frame);
    // Blue at the centre proves that the frame's offset into the texture was used, since the
    // card's left half is red.
    EXPECT_EQ(pixelAt(500, 300), BLUE);
}

TEST_F(SpritesTest, DesignNodesAndBackgrounds) {
    auto frame = orv::newDesignNode();
    EXPECT_EQ(frame->getContentSize(), stage::Size(1387, 640));
    EXPECT_EQ(frame->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
    EXPECT_EQ(frame->getPosition(), stage::Vec2(568, 320));
    EXPECT_TRUE(frame->isCascadeOpacityEnabled());
    EXPECT_TRUE(frame->isCascadeColorEnabled());
    EXPECT_EQ(orv::newDesignNode(300, 200)->getContentSize(), stage::Size(300, 200));

    // The parent is given here, so the background is attached at once with 3 as its z-order.
    auto bg = orv::initbg(scene.get(), "card.png", 3);
    EXPECT_EQ(bg->getParent(), scene.get());
    EXPECT_EQ(bg->getLocalZOrder(), 3);
    EXPECT_EQ(bg->getPosition(), stage::Vec2(568, 320));

    // Stretched to exactly the frame, or stretched in width only.
    auto full = orv::initbg1(scene.get(), "card.png", 2, 400, 300);
    EXPECT_EQ(full->getLocalZOrder(), 2);
    ASSERT_EQ(full->getChildrenCount(), 1u);
    auto picture = full->getChildren()[0];
    // Content size times scale is the drawn size. Width and height are scaled separately to fill
    // 400 × 300, so the picture's proportions may change.
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 400);
    EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), 300);
    EXPECT_EQ(picture->getPosition(), stage::Vec2(200, 150));

    // Without a parent the background is still built and returned unattached, so the caller must
    // keep it or add it somewhere.
    auto wide = orv::initbg2(nullptr, "card.png");
    EXPECT_EQ(wide->getParent(), nullptr);
    EXPECT_EQ(wide->getContentSize(), stage::Size(1387, 640));
    picture = wide->getChildren()[0];
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 1387);
    // Height keeps the art scale, so the 100-pixel card is drawn 75 high however wide it is
    // stretched.
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.75f);
}

// The given scale is multiplied by the art scale, 2 × 0.75 = 1.5, on both axes; reading the node's
// scale back therefore does not return the number passed in.
TEST_F(SpritesTest, ScaleHelpersUseTheArtScale) {
    auto node = stage::Node::create();
    orv::setScale(node.get(), 2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(orv::getScaleFactor(), 0.75f);
}

}  // namespace
