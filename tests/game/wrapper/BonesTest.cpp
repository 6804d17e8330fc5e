/*
 * Checks the container form of a figure, a node that holds the armature as a child and forwards
 * playback, flips, opacity and touches to it. The art scale sits on the child, so the container's
 * own scale starts at 1. Touches go through one area of fixed size, and adding another replaces
 * it.
 */
#include <gtest/gtest.h>

#include "FigureFixture.hpp"
#include "app/common/Touch.hpp"
#include "app/elements/Bones.hpp"

namespace {

class BonesTest : public figure_test::FigureFixture {};

TEST_F(BonesTest, ContainerHoldsTheArmatureAtTheArtScale) {
    auto bones = Bones::create("toy");
    scene->addChild(bones);
    EXPECT_FLOAT_EQ(bones->getScale(), 1);
    ASSERT_NE(bones->getArmature(), nullptr);
    EXPECT_EQ(bones->getArmature()->getParent(), bones.get());
    EXPECT_FLOAT_EQ(bones->getArmature()->getScale(), 0.75f);
    EXPECT_EQ(bones->getArmature()->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bones->getAnimation(), bones->getArmature()->getAnimation());

    bones->setScale(2);
    // The reported size is the 130 × 60 pose times the container's scale of 2; the child's 0.75 is
    // not counted.
    EXPECT_EQ(bones->getContentSize(), stage::Size(260, 120));
    bones->setFlippedX(true);
    // The flip changes the sign of the child's x scale, which keeps its size of 0.75.
    EXPECT_FLOAT_EQ(bones->getArmature()->getScaleX(), -0.75f);
    bones->setFlippedX(false);
    EXPECT_FLOAT_EQ(bones->getArmature()->getScaleX(), 0.75f);

    bones->setOpacity(100);
    EXPECT_EQ(bones->getOpacity(), 100);
    EXPECT_EQ(bones->getArmature()->getOpacity(), 100);

    bones->play("lift");
    advance(1);
    bones->stop();
    figure_test::expectRect(*bones->getArmature()->getBone("hand")->getDisplayBounds(),
                            stage::Rect(110, 50, 20, 20));
}

TEST_F(BonesTest, TouchAreaIsFixedAndReplaced) {
    auto bones = Bones::create("toy");
    bones->setPosition(400, 300);
    scene->addChild(bones);
    // Without an area these only complain.
    bones->setTouchEnabled(true);
    bones->addNodeEventListener(Bones::NODE_TOUCH_EVENT, [](const orv::TouchEvent&) { return true; });

    auto first = bones->addTouchNode();
    auto second = bones->addTouchNode(true);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(bones->getTouchNode(), second);
    // The area has the full pose size, not the pose reduced by the art scale.
    EXPECT_EQ(second->getContentSize(), stage::Size(130, 60));
    EXPECT_EQ(second->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));

    int began = 0;
    bones->addNodeEventListener(Bones::NODE_TOUCH_EVENT, [&](const orv::TouchEvent& e) {
        // A tap sends a press and a lift, so only the "began" phase is counted, to get one per
        // tap.
        began += e.name == "began";
        return true;
    });
    // The area reaches 65 by 30 from the centre and the drawn figure only 48.75 by 22.5, so this
    // point hits the area outside the picture.
    tap({400 + 60, 300 + 25});
    EXPECT_EQ(began, 1);
    bones->setTouchEnabled(false);
    tap({400, 300});
    EXPECT_EQ(began, 1);
    bones->removeTouchNode();
    EXPECT_EQ(bones->getTouchNode(), nullptr);

    // This test needs no touch area, as the area is already removed. A point exactly on the corner
    // counts as inside, and one more point to the right is out.
    EXPECT_TRUE(bones->isTouchInArmature(400 + 65, 300 - 30));
    EXPECT_FALSE(bones->isTouchInArmature(400 + 66, 300));
}

TEST_F(BonesTest, AllFadeToFadesTheChildrenButNotTheContainer) {
    auto bones = Bones::create("toy");
    scene->addChild(bones);
    auto area = bones->addTouchNode();
    bones->allFadeTo(0.3f, 40);
    advance(0.4);
    // The fade runs on each child, so the container's own opacity stays at 255 while the armature
    // and the area end at 40.
    EXPECT_EQ(bones->getOpacity(), 255);
    EXPECT_EQ(bones->getArmature()->getOpacity(), 40);
    EXPECT_EQ(area->getOpacity(), 40);
}

}  // namespace
