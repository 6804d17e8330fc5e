#include <gtest/gtest.h>

#include "ArmatureFixture.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/Sprite.hpp"

using namespace stage;
using test::expectRect;

namespace {

class ArmatureNodeTest : public test::ArmatureFixture {};

// A spinner (one blade turning once a second) and a kite whose "toy" bone shows a spinner.
const char* KITE_JSON = R"({
  "format": "pelu-armature", "version": 1,
  "armatures": [
    {"name": "spinner",
     "bones": [{"name": "blade", "displays": [{"type": "frame", "name": "doll_arm.png"}]}],
     "movements": [{"name": "spin", "fps": 24, "length": 24, "loop": true,
                    "tracks": {"blade": [{"frame": 0, "rotation": 0}, {"frame": 24, "rotation": 360}]}}]},
    {"name": "kite",
     "bones": [{"name": "string", "display": -1},
               {"name": "toy", "parent": "string", "y": 50,
                "displays": [{"type": "armature", "name": "spinner", "movement": "spin"}]}]},
    {"name": "ouroboros",
     "bones": [{"name": "tail", "displays": [{"type": "armature", "name": "ouroboros"}]}]},
    {"name": "orphan",
     "bones": [{"name": "hand", "displays": [{"type": "armature", "name": "nobody"}]}]}
  ]
})";

}  // namespace

TEST_F(ArmatureNodeTest, RestPoseBoundsAndContentSize) {
    auto doll = addDoll(200, 50);
    expectRect(doll->getLocalBounds(), Rect(-30, 0, 60, 160));
    EXPECT_EQ(doll->getContentSize(), Size(60, 160));
    expectRect(*doll->getBone("arm")->getDisplayBounds(), Rect(15, 30, 10, 50));
    expectRect(doll->getBoundingBox(), Rect(170, 50, 60, 160));
    EXPECT_FALSE(doll->getBone("root")->getDisplayBounds());
    EXPECT_EQ(doll->getBone("nose"), nullptr);
    EXPECT_FALSE(doll->getBoneWorldRect("nose"));
    EXPECT_EQ(doll->getBone("head")->getParentBone(), doll->getBone("body"));
    EXPECT_EQ(doll->getBone("body")->getChildBones().size(), 2u);
    // Every bone is a direct child of the figure.
    EXPECT_EQ(doll->getChildrenCount(), 4u);
    EXPECT_EQ(doll->getBones().size(), 4u);
}

TEST_F(ArmatureNodeTest, BoundsFollowThePoseThroughAFlippedScaledNode) {
    auto doll = addDoll(500, 100);
    doll->setScale(-0.75f, 0.75f);
    // The arm hangs on the figure's right, so on screen it is on the left.
    expectRect(*doll->getBoneWorldRect("arm"), Rect(481.25f, 122.5f, 7.5f, 37.5f));
    doll->getAnimation()->play("jump");
    frames(30);  // the top of the jump: 60 units up
    expectRect(doll->getLocalBounds(), Rect(-30, 60, 60, 160), 0.01f);
    EXPECT_NEAR(doll->getContentSize().width, 60, 0.01);
    EXPECT_NEAR(doll->getContentSize().height, 160, 0.01);
    expectRect(doll->getBoundingBox(), Rect(477.5f, 145, 45, 120), 0.01f);
    expectRect(doll->getCascadeBoundingBox(), Rect(477.5f, 145, 45, 120), 0.01f);
    expectRect(doll->getOwnWorldBox(), Rect(477.5f, 145, 45, 120), 0.01f);
    EXPECT_TRUE(doll->hitTest({500, 150}));
    EXPECT_FALSE(doll->hitTest({500, 120}));  // where the feet were before the jump
    EXPECT_FALSE(doll->hitTest({530, 200}));
    // A turned display gives its exact world extent, not the box of its box.
    doll->setScale(1);
    doll->getAnimation()->play("wave", 0);
    frames(60);
    expectRect(*doll->getBoneWorldRect("arm"), Rect(470, 175, 50, 10), 0.01f);
}

TEST_F(ArmatureNodeTest, DisplaySwitchingForcingAndHiding) {
    auto doll = addDoll();
    Bone* head = doll->getBone("head");
    head->changeDisplayWithIndex(1);
    EXPECT_EQ(head->getDisplayFrame()->getName(), "doll_blink.png");
    // A forced display outlasts the movement's own display keys.
    head->changeDisplayWithIndex(-1);
    doll->getAnimation()->play("wave");
    frames(60);
    EXPECT_EQ(head->getDisplayIndex(), -1);
    EXPECT_FALSE(head->isDisplayShown());
    // Hidden, it keeps display 0's bounds (touch areas rely on it).
    expectRect(*head->getDisplayBounds(), Rect(-30, 100, 60, 60));
    expectRect(doll->getLocalBounds(), Rect(-30, 0, 60, 160));
    // Handing the display back lets the movement set it (wave ends on display 1).
    head->changeDisplayWithIndex(0, false);
    doll->getAnimation()->gotoAndPlay(11);
    frames(3);
    EXPECT_EQ(head->getDisplayIndex(), 1);
    EXPECT_TRUE(head->isDisplayShown());
    head->setVisible(false);
    EXPECT_FALSE(head->isDisplayShown());
    expectRect(*head->getDisplayBounds(), Rect(-30, 100, 60, 60));
    EXPECT_THROW(head->changeDisplayWithIndex(2), Error);
}

TEST_F(ArmatureNodeTest, OpacityCascadesThroughBonesUnlessSwitchedOff) {
    auto doll = addDoll();
    Bone* body = doll->getBone("body");
    Bone* head = doll->getBone("head");
    doll->setOpacity(128);
    body->setOpacity(128);
    EXPECT_EQ(body->getDrawnOpacity(), 64);
    EXPECT_EQ(head->getDrawnOpacity(), 64);  // the body passes its opacity on
    body->setCascadeOpacityEnabled(false);
    EXPECT_EQ(head->getDrawnOpacity(), 128);
    EXPECT_EQ(body->getDrawnOpacity(), 64);  // still its own
    head->setDisplayOpacity(51);
    EXPECT_EQ(head->getDrawnOpacity(), 26);
    // Keyframe opacity belongs to the bone's own picture only.
    doll->setOpacity(255);
    body->setOpacity(255);
    body->setCascadeOpacityEnabled(true);
    head->setDisplayOpacity(255);
    doll->getAnimation()->play("fade");
    doll->getAnimation()->gotoAndPause(5);
    EXPECT_EQ(body->getDrawnOpacity(), 155);
    EXPECT_EQ(head->getDrawnOpacity(), 255);
}

TEST_F(ArmatureNodeTest, BonesAddedAtRunTimeFollowTheirParentAndIgnoreMovements) {
    auto doll = addDoll();
    auto towel = Bone::create("towel");
    towel->addDisplay(Sprite::createWithSpriteFrameName("doll_arm.png"));
    towel->setPosition(30, 0);
    towel->setRotation(90);
    towel->setLocalZOrder(100);
    doll->addBone(towel, "head");
    EXPECT_EQ(doll->getBone("towel"), towel.get());
    EXPECT_TRUE(towel->isDisplayShown());
    // A centred 10 × 50 picture turned a quarter clockwise, 30 units right of the neck.
    expectRect(*towel->getDisplayBounds(), Rect(5, 95, 50, 10));
    expectRect(doll->getLocalBounds(), Rect(-30, 0, 85, 160));

    doll->getAnimation()->play("idle");
    frames(30);  // frame 12: the head turned 10°, the body rose 10
    Bone* head = doll->getBone("head");
    Vec2 expected = head->getWorldTransform().apply({30, 0});
    Vec2 origin = towel->getWorldTransform().apply({0, 0});
    EXPECT_NEAR(origin.x, expected.x, 1e-3);
    EXPECT_NEAR(origin.y, expected.y, 1e-3);
    EXPECT_NEAR(origin.y, 110 - 30 * std::sin(10 * 3.14159265f / 180), 1e-2);

    // A data bone told to ignore the movement stays put.
    head->setIgnoreMovementBoneData(true);
    frames(5);
    EXPECT_NEAR(head->getWorldTransform().apply({0, 0}).y,
                doll->getBone("body")->getWorldTransform().apply({0, 100}).y, 1e-3);
    EXPECT_FLOAT_EQ(head->getPose().rotation, 0);

    EXPECT_THROW(doll->addBone(Bone::create("towel"), "head"), Error);
    EXPECT_THROW(doll->addBone(Bone::create("cap"), "hat"), Error);
}

TEST_F(ArmatureNodeTest, NestedArmaturesPlayTheirOwnMovements) {
    registerJson(KITE_JSON);
    auto kite = Armature::create("kite");
    scene->addChild(kite);
    Bone* toy = kite->getBone("toy");
    Armature* spinner = toy->getChildArmature();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getParentBone(), toy);
    EXPECT_EQ(spinner->getAnimation()->getCurrentMovementID(), "spin");
    record(*spinner);
    frames(15);  // 6 frames: the blade turned 90°
    EXPECT_EQ(spinner->getAnimation()->getCurrentFrameIndex(), 6);
    // Its start was queued when the kite built it and reached the handler on its first update.
    EXPECT_EQ(events, (std::vector<test::RecordedEvent>{{MovementEventType::START, "spin"}}));
    expectRect(*toy->getDisplayBounds(), Rect(-25, 45, 50, 10), 0.01f);
    expectRect(kite->getLocalBounds(), Rect(-25, 45, 50, 10), 0.01f);
    kite->setPosition(100, 100);
    expectRect(spinner->getOwnWorldBox(), Rect(75, 145, 50, 10), 0.01f);

    // An armature shown by a bone added at run time animates too.
    auto doll = addDoll();
    auto holder = Bone::create("holder");
    auto small = Armature::create("doll");
    small->setScale(0.5f);
    small->getAnimation()->play("idle");
    holder->addDisplay(small);
    doll->addBone(holder, "body");
    frames(30);
    EXPECT_EQ(holder->getChildArmature(), small.get());
    EXPECT_EQ(small->getAnimation()->getCurrentFrameIndex(), 12);
    expectRect(*holder->getDisplayBounds(), small->getBoundingBox(), 0.01f);

    EXPECT_THROW(Armature::create("ouroboros"), Error);
    EXPECT_THROW(Armature::create("orphan"), Error);
    EXPECT_THROW(Armature::create("scarecrow"), Error);
}

TEST_F(ArmatureNodeTest, FramesAreResolvedWhenTheFigureIsBuilt) {
    auto before = addDoll();
    auto oldHead = before->getBone("head")->getDisplayFrame();
    // Put a costume in place: the same frame name, another picture.
    SpriteFrameCache::instance().addSpriteFrame(test::flatFrame(80, 40, {30, 200, 90, 255}, "doll_head.png"),
                                                "doll_head.png");
    auto after = addDoll();
    EXPECT_EQ(before->getBone("head")->getDisplayFrame(), oldHead);
    expectRect(*before->getBone("head")->getDisplayBounds(), Rect(-30, 100, 60, 60));
    EXPECT_NE(after->getBone("head")->getDisplayFrame(), oldHead);
    expectRect(*after->getBone("head")->getDisplayBounds(), Rect(-40, 100, 80, 40));

    // A frame missing from the cache is reported and leaves that bone without a picture.
    SpriteFrameCache::instance().removeSpriteFrameByName("doll_arm.png");
    testing::internal::CaptureStderr();
    auto armless = addDoll();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("doll_arm.png"), std::string::npos) << err;
    EXPECT_FALSE(armless->getBone("arm")->getDisplayBounds());
    armless->getAnimation()->play("wave");
    frames(5);
}

TEST_F(ArmatureNodeTest, OwnerPerFrameHandlerRunsAfterTheAnimationStep) {
    auto doll = addDoll();
    doll->getAnimation()->play("idle");
    int calls = 0, seenFrame = -1;
    float seenHeadTilt = 0;
    doll->scheduleUpdate([&](float dt) {
        EXPECT_FLOAT_EQ(dt, FRAME);
        ++calls;
        seenFrame = doll->getAnimation()->getCurrentFrameIndex();
        seenHeadTilt = doll->getBone("head")->getPose().rotation;
    });
    frames(30);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(seenFrame, 12);  // the pose of this very frame
    EXPECT_NEAR(seenHeadTilt, 10, 0.01);
    doll->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(doll->getAnimation()->getCurrentFrameIndex(), 14);  // the animation goes on
}

TEST_F(ArmatureNodeTest, BonesAndNestedFiguresHeldPastTheirOwnerStaySafe) {
    registerJson(KITE_JSON);
    auto kite = Armature::create("kite");
    Bone::Ptr toy = kite->getBones()[1];
    Armature::Ptr spinner = std::static_pointer_cast<Armature>(toy->getChildArmature()->getSharedPtr());
    kite.reset();
    EXPECT_EQ(toy->getArmature(), nullptr);
    EXPECT_EQ(toy->getParentBone(), nullptr);
    EXPECT_TRUE(toy->getDisplayBounds());
    toy.reset();
    EXPECT_EQ(spinner->getParentBone(), nullptr);
    EXPECT_NO_THROW(spinner->getOwnWorldBox());
}
