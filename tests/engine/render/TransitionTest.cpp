// The render module's scene transitions: which scene shows where at which moment.
#include "RenderFixture.hpp"
#include "engine/core/TransitionScene.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/Transitions.hpp"

namespace {

using stage::Color4B;
using test::near;

// Old and new share no colour channel, so a blended pixel can be read directly: red is what
// remains of the old scene, blue how much of the new one shows.
constexpr Color4B OLD{200, 0, 0, 255};
constexpr Color4B NEW{0, 0, 200, 255};

class TransitionTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        scene->addChild(stage::LayerColor::create(OLD));
        incoming = stage::Scene::create();
        incoming->addChild(stage::LayerColor::create(NEW));
    }
    // Kept by the test as well, so its address can still be compared with the running scene after
    // the director has taken it.
    std::shared_ptr<stage::Scene> incoming;
};

// The cast gives null unless the style name makes exactly that kind of transition or one derived
// from it, so a name registered for another class fails here too.
TEST_F(TransitionTest, StylesAreRegistered) {
    EXPECT_TRUE(stage::TransitionScene::hasStyle("FADEDOWN"));
    EXPECT_TRUE(stage::TransitionScene::hasStyle("MOVEINB"));
    EXPECT_NE(dynamic_cast<stage::TransitionFadeDown*>(
                  stage::TransitionScene::create("FADEDOWN", 1, incoming).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<stage::TransitionMoveInB*>(stage::TransitionScene::create("MOVEINB", 1, incoming).get()),
        nullptr);
}

TEST_F(TransitionTest, FadeDownUncoversTheNewSceneFromTheTopDown) {
    auto& director = stage::Director::instance();
    director.replaceScene(incoming, "FADEDOWN", 1.0f);
    drawFrame();  // the transition starts
    EXPECT_TRUE(director.getRunningScene()->isTransition());
    EXPECT_TRUE(near(at(568, 620), OLD));
    EXPECT_TRUE(near(at(568, 20), OLD));

    // Time adds up over the test: 0.35, 0.7, then 1.1 of a 1.0 second transition. y counts
    // upwards, so with 64-point tiles on a height of 640 the top row is centred at 608 and the
    // bottom one at 32.
    advance(0.35);
    drawFrame();
    // Top rows are gone or going, bottom rows untouched.
    // Sampled at tile centres (tiles are 64 points square and shrink towards their centres).
    Color4B top = at(544, 608), bottom = at(544, 32);
    // Over 150 of the new scene's 200 blue means more than three quarters of it shows.
    EXPECT_GT(top.b, 150) << "top should show mostly the new scene";
    EXPECT_TRUE(near(bottom, OLD));

    advance(0.35);
    drawFrame();
    EXPECT_TRUE(near(at(544, 608), NEW));
    // Lies in the leftmost column, x 0 to 64, so the top row has to be gone there as well as in
    // the middle.
    EXPECT_TRUE(near(at(5, 600), NEW));
    EXPECT_GT(at(544, 32).r, 100) << "the bottom row still shows the old scene";

    advance(0.4);
    drawFrame();
    EXPECT_EQ(director.getRunningScene(), incoming.get());
    EXPECT_TRUE(near(at(568, 20), NEW));
    // The width of 1136 is 17.75 tiles; this point is in the last, cut-off column, which must
    // clear too.
    EXPECT_TRUE(near(at(1130, 630), NEW));
}

TEST_F(TransitionTest, MoveInBSlidesTheNewSceneUpFromTheBottom) {
    auto& director = stage::Director::instance();
    director.replaceScene(incoming, "MOVEINB", 1.0f);
    drawFrame();
    EXPECT_TRUE(near(at(568, 320), OLD));
    advance(0.5);
    drawFrame();
    // Eased out: three quarters in at half time, its top edge at 480 points.
    EXPECT_TRUE(near(at(568, 20), NEW));
    // 470 and 495 bracket the edge at 480. A steady slide would have reached only 320 by now and
    // left the old scene here.
    EXPECT_TRUE(near(at(568, 470), NEW));
    EXPECT_TRUE(near(at(568, 495), OLD));
    EXPECT_TRUE(near(at(568, 630), OLD));
    advance(0.6);
    drawFrame();
    EXPECT_EQ(director.getRunningScene(), incoming.get());
    EXPECT_TRUE(near(at(568, 630), NEW));
}

// Row 0 fades first, so opacity may never drop as the row number rises. Neighbours may be equal,
// as rows not yet begun are all at 1 and finished ones at 0.
TEST(TransitionRows, RowsFadeInOrderAndAllAreGoneAtTheEnd) {
    using stage::TransitionFadeDown;
    const int rows = TransitionFadeDown::ROWS;
    for (float p : {0.0f, 0.2f, 0.5f, 0.8f}) {
        for (int r = 1; r < rows; ++r)
            EXPECT_GE(TransitionFadeDown::rowOpacity(r, rows, p),
                      TransitionFadeDown::rowOpacity(r - 1, rows, p));
    }
    EXPECT_FLOAT_EQ(TransitionFadeDown::rowOpacity(0, rows, 0), 1);
    // The last row is still whole at half time.
    EXPECT_FLOAT_EQ(TransitionFadeDown::rowOpacity(rows - 1, rows, 0.5f), 1);
    for (int r = 0; r < rows; ++r)
        EXPECT_FLOAT_EQ(TransitionFadeDown::rowOpacity(r, rows, 1), 0);
}

}  // namespace

TEST_F(TransitionTest, ACaptureTargetIsHandedOutAgainOnlyOnceLetGo) {
    auto held = renderer->createCaptureTarget();
    ASSERT_NE(held, nullptr);
    auto other = renderer->createCaptureTarget();
    EXPECT_NE(other, held) << "a target still in use is never shared";
    // Only compared, never followed: a raw pointer keeps no hold on the texture, so the reset
    // below really lets it go.
    stage::Texture* released = other.get();
    other.reset();
    EXPECT_EQ(renderer->createCaptureTarget().get(), released);
}

TEST_F(TransitionTest, ASecondFadeDownShowsItsOwnOldSceneNotTheFirstOnes) {
    auto& director = stage::Director::instance();
    director.replaceScene(incoming, "FADEDOWN", 0.5f);
    drawFrame();
    advance(0.6);
    drawFrame();
    ASSERT_EQ(director.getRunningScene(), incoming.get());

    // A third colour tells the outcomes apart: red would be a stale first capture, green the third
    // scene showing too early, blue the right old scene.
    constexpr Color4B THIRD{0, 200, 0, 255};
    auto third = stage::Scene::create();
    third->addChild(stage::LayerColor::create(THIRD));
    director.replaceScene(third, "FADEDOWN", 0.5f);
    drawFrame();
    EXPECT_TRUE(near(at(568, 20), NEW));
    EXPECT_TRUE(near(at(568, 620), NEW));
}

namespace {

// Drawn in software, a capture of the output's size is no longer held once the transition that
// made it is over (on a phone's GPU it is kept for the next one, which it makes much faster).
TEST_F(TransitionTest, AfterATransitionDrawnInSoftwareNoCaptureIsHeld) {
    auto& director = stage::Director::instance();
    drawFrame();
    // Counted after an ordinary frame, so textures that frame needs belong to the baseline.
    const std::int64_t held = stage::Texture::pixelBytesHeld();
    director.replaceScene(incoming, "FADEDOWN", 0.5f);
    drawFrame();
    advance(0.25);
    drawFrame();
    // Four bytes a pixel, 2,907,520 in all; at least, since other textures may be held meanwhile.
    EXPECT_GE(stage::Texture::pixelBytesHeld(), held + std::int64_t{4} * 1136 * 640) << "the capture";
    advance(0.35);
    drawFrame();
    drawFrame();
    ASSERT_FALSE(director.getRunningScene()->isTransition());
    EXPECT_EQ(stage::Texture::pixelBytesHeld(), held);
}

}  // namespace
