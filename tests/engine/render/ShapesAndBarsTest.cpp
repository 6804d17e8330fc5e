// LayerColor, DrawNode and ProgressTimer on the pixels of the software renderer.
#include "RenderFixture.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/Sprite.hpp"

namespace {

using stage::Color4B;
using test::near;

// An empty subclass of the shared render fixture, so the tests here get its scene, renderer and
// pixel readers. They build nodes, add them to the scene, draw a frame and sample pixels, with y
// counting upwards.
class ShapesAndBarsTest : public test::RenderFixture {};

constexpr Color4B BLACK{0, 0, 0, 255};

TEST_F(ShapesAndBarsTest, LayerColorFillsTheVisibleSizeByDefault) {
    auto layer = stage::LayerColor::create({0, 0, 200, 128});
    EXPECT_EQ(layer->getContentSize(), stage::Director::instance().getVisibleSize());
    scene->addChild(layer);
    auto small = stage::LayerColor::create({255, 255, 0, 255}, 10, 10);
    small->setPosition(100, 100);
    scene->addChild(small);
    drawFrame();
    // The blue is half transparent over black: 200 × 128 / 255 is about 100. Sampling two opposite
    // corners shows that the layer reaches the whole 1136 × 640 picture.
    EXPECT_TRUE(near(at(0, 0), {0, 0, 100, 255}));
    EXPECT_TRUE(near(at(1135, 639), {0, 0, 100, 255}));
    EXPECT_TRUE(near(at(105, 105), {255, 255, 0, 255}));
    // The small layer has its lower left corner at its position and covers 100..110, so x = 111 is
    // just outside and shows the blue again.
    EXPECT_TRUE(near(at(111, 105), {0, 0, 100, 255}));
}

TEST_F(ShapesAndBarsTest, DrawNodeShapesLandWhereDrawn) {
    auto d = stage::DrawNode::create();
    d->drawFilledRect({0, 0}, {100, 60}, {255, 255, 255, 255}, 4, {255, 0, 0, 255});
    d->drawRect({200, 0}, {300, 60}, {0, 255, 0, 255}, 2);
    d->drawPolygon({{400, 0}, {500, 0}, {450, 80}}, {0, 0, 255, 255}, 0, {});
    d->drawDot({600, 30}, 20, {255, 255, 0, 255});
    d->drawLine({700, 30}, {800, 30}, {255, 0, 255, 255}, 6);
    // The node's position shifts what was drawn into it, so each sample below is a local point
    // plus (50, 100). The triangle's tip (450, 80) lands on (500, 180). At local height 75 the
    // triangle is only about 6 wide, which leaves local x = 420 empty.
    d->setPosition(50, 100);
    scene->addChild(d);
    drawFrame();
    // Samples sit just inside and just outside the edges. The dot of radius 20 is hit 18 from its
    // centre and missed at 23. The line's width of 6 is its full thickness, 127..133, so 132 is
    // painted and 135 is not.
    expectPixels({
        {"fill", 100, 130, {255, 255, 255, 255}},
        {"border on the left edge", 50, 130, {255, 0, 0, 255}},
        {"border on the top edge", 100, 160, {255, 0, 0, 255}},
        {"outline edge", 250, 160, {0, 255, 0, 255}},
        {"outline inside is empty", 300, 130, BLACK},
        {"triangle", 500, 120, {0, 0, 255, 255}},
        {"beside the triangle's tip", 470, 175, BLACK},
        {"dot centre", 650, 130, {255, 255, 0, 255}},
        {"dot edge", 668, 130, {255, 255, 0, 255}},
        {"outside the dot", 650, 153, BLACK},
        {"line", 800, 132, {255, 0, 255, 255}},
        {"beside the line", 800, 135, BLACK},
    });
    d->clear();
    EXPECT_TRUE(d->isEmpty());
    drawFrame();
    EXPECT_TRUE(near(at(100, 130), BLACK));
}

TEST_F(ShapesAndBarsTest, ProgressBarShowsItsShareAndProgressFromToDrivesIt) {
    auto bar = stage::ProgressTimer::create(
        stage::Sprite::createWithTexture(test::solidTexture(200, 20, {0, 255, 0, 255})));
    EXPECT_EQ(bar->getContentSize(), stage::Size(200, 20));
    // A midpoint at the left edge with a change rate on x only makes the bar grow from left to
    // right at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(300, 300);  // 200..400 × 290..310
    scene->addChild(bar);
    bar->runAction(stage::ProgressFromTo::create(1.0f, 0, 100));
    drawFrame();
    EXPECT_LT(bar->getPercentage(), 3);  // one frame in: a sliver at most
    // Even at 3 percent the green would end at x = 206, so 210 must still be black.
    EXPECT_TRUE(near(at(210, 300), BLACK));
    advance(0.5);
    EXPECT_NEAR(bar->getPercentage(), 50, 2);
    drawFrame();
    // Half of 200 points puts the edge at x = 300. The tolerance of 2 percent moves it by 4 points
    // at most, so 290 and 310 hold on either side of it.
    EXPECT_TRUE(near(at(205, 300), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(290, 300), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(310, 300), BLACK));
    advance(0.6);
    // The two advances add up to more than the action's one second, so this also checks that the
    // percentage stops at 100 and that the finished action is taken off the node.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);

    struct Case {
        stage::Vec2 mid, rate;
        float pct;
        stage::Rect want;
    };
    // The wanted rectangles are fractions of the picture. On each axis the size is 1 - rate × (1 -
    // pct / 100) and the origin is mid × (1 - size). For the second case the width is 0.25 and x
    // is 1 × 0.75 = 0.75. A rate of 0 leaves that axis whole.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        bar->setMidpoint(c.mid);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.pct);
        stage::Rect got = bar->getShownPart();
        EXPECT_NEAR(got.origin.x, c.want.origin.x, 1e-5);
        EXPECT_NEAR(got.origin.y, c.want.origin.y, 1e-5);
        EXPECT_NEAR(got.size.width, c.want.size.width, 1e-5);
        EXPECT_NEAR(got.size.height, c.want.size.height, 1e-5);
    }
    // Right to left: the shown quarter is the right end of the picture.
    bar->setMidpoint({1, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    drawFrame();
    // A quarter of 200 is 50 points, so the green spans 350..400.
    EXPECT_TRUE(near(at(395, 300), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(345, 300), BLACK));

    auto notABar = stage::Node::create();
    scene->addChild(notABar);
    // The action can be created without a target. The target's type is checked when the action
    // starts, and a plain node is refused with an exception.
    EXPECT_THROW(stage::ProgressFromTo::create(1, 0, 1)->startWithTarget(notABar.get()), stage::Error);
}

}  // namespace
