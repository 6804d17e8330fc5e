/*
 * Checks the invisible touch areas a figure can carry, one kind over the whole drawn box and one
 * over a single bone. An area is a child of the figure but matches the on-screen box, so it has to
 * follow the figure's position, scale, flip and current animation pose. The tests compare world
 * boxes and then press points through the real dispatcher, counting taps in handlers attached to
 * the areas. The figure remembers the last whole-figure area, and its own touch switch acts on
 * that one.
 */
#include <gtest/gtest.h>

#include "FigureFixture.hpp"
#include "app/common/Touch.hpp"
#include "app/elements/BonesEx.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

using figure_test::expectRect;

class BonesExTouchAreaTest : public figure_test::FigureFixture {
  protected:
    BonesEx::Ptr addToy(float x, float y, float scale) {
        auto toy = orv::armature("toy");
        toy->setPosition(x, y);
        toy->setScale(scale);
        scene->addChild(toy);
        return toy;
    }
    // Counts taps on the node.
    void countTaps(stage::Node* node, int& taps) {
        // The handler keeps a reference to the caller's counter, so the counter must outlive any
        // further taps on the node.
        orv::touchEvent1(node, [&taps](const orv::TouchEvent&) { ++taps; });
    }
};

TEST_F(BonesExTouchAreaTest, WholeFigureAreaCoversTheOnScreenBox) {
    struct Case {
        const char* name;
        bool flipped;
        float scaleY;
    };
    for (const Case& c :
         {Case{"plain", false, 0.6f}, Case{"flipped", true, 0.6f}, Case{"flipped, stretched", true, 1.2f}}) {
        SCOPED_TRACE(c.name);
        auto toy = addToy(300, 200, 0.6f);
        toy->setScaleY(c.scaleY);
        // The flip comes last because the setScale in addToy would clear an earlier one.
        toy->setFlippedX(c.flipped);
        auto area = toy->addTouchNode();
        EXPECT_EQ(toy->getTouchNode(), area);
        EXPECT_EQ(area->getLocalZOrder(), BonesExTouchArea::AREA_Z);
        // With a y scale of 0.6 the height is 60 × 0.75 × 0.6 = 27, with 1.2 it is 54; the width
        // is 58.5 in each case.
        float w = 130 * 0.45f, h = 60 * 0.75f * c.scaleY;
        // The toy's origin is its lower-left corner, so a flip mirrors the box to the left of x =
        // 300, to 241.5–300.
        stage::Rect onScreen(c.flipped ? 300 - w : 300, 200, w, h);
        expectRect(toy->getBoundingBox(), onScreen);
        expectRect(area->getOwnWorldBox(), onScreen);
        // The area's own content size is already in screen points, not the 130 × 60 of the pose.
        EXPECT_NEAR(area->getContentSize().width, w, 1e-3);
        EXPECT_NEAR(area->getContentSize().height, h, 1e-3);

        int taps = 0;
        countTaps(area.get(), taps);
        tap({onScreen.getMidX(), onScreen.getMidY()});
        EXPECT_EQ(taps, 1);
        // Where the box would be if the flip were forgotten.
        float mirrorX = c.flipped ? 300 + w / 2 : 300 - w / 2;
        tap({mirrorX, onScreen.getMidY()});
        EXPECT_EQ(taps, 1);
        // Takes the figure and its area away so that they cannot answer the taps of the next case.
        toy->removeFromParent();
    }
}

TEST_F(BonesExTouchAreaTest, AreasFollowTheAnimationInTheSameFrame) {
    auto toy = addToy(500, 100, 0.8f);
    toy->setFlippedX(true);
    auto whole = toy->addTouchNode();
    auto hand = toy->addTouchNodeWithBoneName("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(toy->getTouchNode(), whole);  // a bone area is not remembered
    toy->play("slide");
    // The movement lasts 60 of these frames, so the loop also covers ten frames of the held end
    // pose. Comparing after each single frame would reveal an area that lags one frame behind.
    for (int i = 0; i < 70; ++i) {
        frames(1);
        SCOPED_TRACE(i);
        expectRect(hand->getOwnWorldBox(), *toy->getBoneWorldRect("hand"), 1e-2f);
        expectRect(whole->getOwnWorldBox(), toy->getBoundingBox(), 1e-2f);
    }
    // The hand ended 60 units further out: on a flipped figure at 0.6 engine scale, 36 points left.
    expectRect(hand->getOwnWorldBox(), stage::Rect(500 - 190 * 0.6f, 100 + 10 * 0.6f, 12, 12));

    // Changes made between two frames are met by the next press.
    int wholeTaps = 0, handTaps = 0;
    countTaps(whole.get(), wholeTaps);
    countTaps(hand.get(), handTaps);
    toy->setScale(2);  // unflipped, engine 1.5: the figure now covers (500, 100)–(785, 190)
    // No frame runs between the rescale and this press. The point lies to the right of the old
    // flipped box, which ended at x = 500, so it hits only if the area is brought up to date for
    // the press.
    tap({700, 150});
    EXPECT_EQ(wholeTaps, 1);
    toy->play("lift");
    toy->gotoAndPause(0);  // the hand jumps to (665, 175)–(695, 205)
    tap({680, 190});
    EXPECT_EQ(handTaps, 1);
    // The point is inside the whole-figure box as well, but the hand's area takes the press, so
    // this count stays at 1.
    EXPECT_EQ(wholeTaps, 1);
}

TEST_F(BonesExTouchAreaTest, AnAreaOverAHiddenBoneStillTakesTouches) {
    auto toy = addToy(200, 200, 1);
    auto hand = toy->addTouchNodeWithBoneName("hand");
    int taps = 0;
    countTaps(hand.get(), taps);
    // The hand is centred on (120, 20) in the armature, which the 0.75 engine scale puts at (290,
    // 215) on screen.
    stage::Vec2 handCentre{200 + 120 * 0.75f, 200 + 20 * 0.75f};
    toy->getBone("hand")->setVisible(false);
    frames(1);
    tap(handCentre);
    // The second way to hide the hand: the bone is visible again but display index -1 leaves it
    // without a picture.
    toy->getBone("hand")->changeDisplayWithIndex(-1);
    toy->getBone("hand")->setVisible(true);
    frames(1);
    tap(handCentre);
    EXPECT_EQ(taps, 2);
    tap({200 + 50 * 0.75f, 200 + 30 * 0.75f});  // the body has no area
    EXPECT_EQ(taps, 2);
}

TEST_F(BonesExTouchAreaTest, MissingBoneGivesNothing) {
    auto toy = addToy(0, 0, 1);
    // Counted beforehand to show that the failed request leaves no stray child behind.
    std::size_t children = toy->getChildrenCount();
    EXPECT_EQ(toy->addTouchNodeWithBoneName("nose"), nullptr);
    EXPECT_EQ(toy->getChildrenCount(), children);
    EXPECT_FALSE(toy->getBoneRect("nose"));
    auto rect = toy->getBoneRect("body");
    ASSERT_TRUE(rect);
    expectRect(*rect, stage::Rect(0, 0, 50, 30));
}

TEST_F(BonesExTouchAreaTest, FreshAreasLetPressesThroughUntilAHandlerIsAttached) {
    auto below = stage::Node::create();
    below->setContentSize({1136, 640});
    scene->addChild(below);
    int belowTaps = 0;
    countTaps(below.get(), belowTaps);
    auto toy = addToy(100, 100, 1);
    auto area = toy->addTouchNode();
    // The area counts as enabled from the start, yet without a handler the press falls through to
    // the node below.
    EXPECT_TRUE(area->isTouchEnabled());
    tap({150, 120});
    EXPECT_EQ(belowTaps, 1);

    int taps = 0;
    countTaps(area.get(), taps);
    tap({150, 120});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(belowTaps, 1);  // swallowed

    // Switching touches off on the figure lets presses through again but keeps the area's handler,
    // so switching them on needs no new one.
    toy->setTouchEnabled(false);
    tap({150, 120});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(belowTaps, 2);
    toy->setTouchEnabled(true);  // with the handler it has
    tap({150, 120});
    EXPECT_EQ(taps, 2);
}

TEST_F(BonesExTouchAreaTest, OnlyTheLastWholeFigureAreaIsRemembered) {
    auto toy = addToy(100, 100, 1);
    auto first = toy->addTouchNode();
    int firstTaps = 0;
    countTaps(first.get(), firstTaps);
    auto second = toy->addTouchNode();
    auto bone = toy->addTouchNodeWithBoneName("body");
    // The second whole-figure area replaces the first as the remembered one but does not remove
    // it, and the bone area added after it does not count.
    EXPECT_EQ(toy->getTouchNode(), second);

    toy->removeTouchNode();
    EXPECT_EQ(toy->getTouchNode(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(first->getParent(), toy.get());
    EXPECT_EQ(bone->getParent(), toy.get());
    // The first still tracks and keeps its handler.
    toy->setPosition(400, 300);
    frames(1);
    expectRect(first->getOwnWorldBox(), toy->getBoundingBox());
    tap({420, 320});
    EXPECT_EQ(firstTaps, 1);
    // Removing with no remembered area does nothing, while switching touches in that state throws.
    toy->removeTouchNode();  // nothing left to remove
    EXPECT_THROW(toy->setTouchEnabled(false), stage::Error);
}

TEST_F(BonesExTouchAreaTest, AFigureSquashedToNothingOffersNoArea) {
    auto toy = addToy(300, 300, 1);
    auto area = toy->addTouchNode();
    int taps = 0;
    countTaps(area.get(), taps);
    // A zero engine scale gives the area no height and a transform that cannot be inverted. The
    // taps try the figure's own position and the screen origin, and neither may hit.
    toy->_setScaleY(0);
    frames(1);
    tap({300, 300});
    tap({0, 0});
    EXPECT_EQ(taps, 0);
    toy->setScale(1);
    frames(1);
    // The same area and handler work again once the scale is back; the point is inside (300,
    // 300)–(397.5, 345).
    tap({350, 320});
    EXPECT_EQ(taps, 1);
}

TEST_F(BonesExTouchAreaTest, DebugOutlineIsDrawnAroundTheArea) {
    auto toy = addToy(100, 100, 1);
    auto outlined = toy->addTouchNode(true);
    auto plain = toy->addTouchNodeWithBoneName("hand");
    // The outline is drawn into the area node itself, so an area made without the flag has nothing
    // drawn in it.
    EXPECT_FALSE(outlined->isEmpty());
    EXPECT_TRUE(plain->isEmpty());
}

TEST_F(BonesExTouchAreaTest, AllFadeToFadesEveryChildAndTheFigure) {
    auto toy = addToy(100, 100, 1);
    toy->addTouchNode();
    toy->allFadeTo(0.5f, 0);
    advance(0.6);
    EXPECT_EQ(toy->getOpacity(), 0);
    // The children include the touch area, so it must fade along with the figure.
    for (const auto& child : toy->getChildren())
        EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_EQ(toy->getBone("hand")->getDrawnOpacity(), 0);
    // Fading back up shows that the bones follow the figure's opacity in both directions.
    toy->allFadeTo(0.2f, 255);
    advance(0.3);
    EXPECT_EQ(toy->getBone("hand")->getDrawnOpacity(), 255);
}

}  // namespace
