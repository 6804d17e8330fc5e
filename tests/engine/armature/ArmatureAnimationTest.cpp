#include <gtest/gtest.h>

#include "ArmatureFixture.hpp"
#include "engine/core/ErrorGuard.hpp"

using namespace stage;
using test::RecordedEvent;
using test::RecordedFrameEvent;

namespace {

using Type = MovementEventType;

class ArmatureAnimationTest : public test::ArmatureFixture {
  protected:
    // The lowest point of the body picture: its bone's animated y.
    float bodyY(const Armature& doll) const { return doll.getBone("body")->getDisplayBounds()->getMinY(); }
};

}  // namespace

TEST_F(ArmatureAnimationTest, LoopingMovementReportsEachLoopAndNeverCompletes) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("idle");
    frames(150);  // 60 frames of the movement: two whole loops and half a third
    EXPECT_EQ(events,
              (std::vector<RecordedEvent>{
                  {Type::START, "idle"}, {Type::LOOP_COMPLETE, "idle"}, {Type::LOOP_COMPLETE, "idle"}}));
    ASSERT_EQ(frameEvents.size(), 3u);  // frame 6 of each pass
    for (const auto& e : frameEvents) {
        EXPECT_EQ(e.bone, "head");
        EXPECT_EQ(e.name, "blink");
        EXPECT_EQ(e.origin, 6);
        EXPECT_GE(e.current, 6);
    }
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(anim->isComplete());
    EXPECT_EQ(anim->getCurrentMovementID(), "idle");
    EXPECT_EQ(anim->getCurrentFrameIndex(), 12);
    EXPECT_NEAR(bodyY(*doll), 10, 0.01);
    EXPECT_NEAR(doll->getBone("head")->getPose().rotation, 10, 0.01);
}

TEST_F(ArmatureAnimationTest, OneShotCompletesOnceAndHoldsItsLastFrame) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("wave");
    frames(60);
    EXPECT_EQ(events, (std::vector<RecordedEvent>{{Type::START, "wave"}, {Type::COMPLETE, "wave"}}));
    EXPECT_EQ(frameEvents.size(), 2u);
    EXPECT_TRUE(anim->isComplete());
    EXPECT_FALSE(anim->isPlaying());
    // The arm turned 90° clockwise about its shoulder: it points left.
    test::expectRect(*doll->getBone("arm")->getDisplayBounds(), Rect(-30, 75, 50, 10));
    EXPECT_EQ(doll->getBone("head")->getDisplayIndex(), 1);
    frames(60);
    EXPECT_EQ(countEvents(Type::COMPLETE), 1);
    test::expectRect(*doll->getBone("arm")->getDisplayBounds(), Rect(-30, 75, 50, 10));
    // resume() does not restart a finished movement.
    anim->resume();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ArmatureAnimationTest, LoopArgumentOverridesTheAuthoredSetting) {
    auto doll = addDoll();
    doll->getAnimation()->play("wave", 0, 1);
    frames(75);  // 30 frames: two and a half passes
    EXPECT_EQ(countEvents(Type::LOOP_COMPLETE), 2);
    EXPECT_EQ(countEvents(Type::COMPLETE), 0);
    events.clear();
    doll->getAnimation()->play("idle", -1, 0);
    frames(61);
    EXPECT_EQ(events, (std::vector<RecordedEvent>{{Type::START, "idle"}, {Type::COMPLETE, "idle"}}));
}

TEST_F(ArmatureAnimationTest, StopShowsFrameZeroOfTheCurrentMovementAndHoldsIt) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("jump");
    frames(15);  // frame 3
    anim->stop();
    EXPECT_EQ(anim->getCurrentFrameIndex(), 0);
    EXPECT_NEAR(bodyY(*doll), -10, 1e-3);  // the jump's crouch, not the rest pose (0)
    frames(30);
    EXPECT_NEAR(bodyY(*doll), -10, 1e-3);
    EXPECT_FALSE(anim->isPlaying());
    anim->resume();
    frames(15);  // frame 3 again: quad-out halfway, 0.75 of the way up
    EXPECT_NEAR(bodyY(*doll), 42.5, 0.01);
}

TEST_F(ArmatureAnimationTest, PauseResumeSpeedScaleAndGoto) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("jump");
    anim->setSpeedScale(2);
    EXPECT_FLOAT_EQ(anim->getSpeedScale(), 2);
    frames(15);  // twice 3 frames: the top of the jump
    EXPECT_EQ(anim->getCurrentFrameIndex(), 6);
    EXPECT_NEAR(bodyY(*doll), 60, 0.01);
    anim->pause();
    frames(20);
    EXPECT_EQ(anim->getCurrentFrameIndex(), 6);
    anim->resume();
    frames(5);
    EXPECT_EQ(anim->getCurrentFrameIndex(), 8);

    anim->setSpeedScale(1);
    anim->gotoAndPause(3);
    EXPECT_NEAR(bodyY(*doll), 42.5, 0.01);
    frames(10);
    EXPECT_EQ(anim->getCurrentFrameIndex(), 3);
    anim->gotoAndPlay(6);
    EXPECT_TRUE(anim->isPlaying());
    frames(5);
    EXPECT_EQ(anim->getCurrentFrameIndex(), 7);
    anim->gotoAndPlay(99);  // clamped to the last frame
    frames(1);
    EXPECT_TRUE(anim->isComplete());
    EXPECT_THROW(anim->setSpeedScale(-1), Error);
}

TEST_F(ArmatureAnimationTest, NewMovementBlendsFromThePoseItReplaces) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("jump");
    frames(30);  // the top: body at 60
    ASSERT_NEAR(bodyY(*doll), 60, 0.01);
    anim->play("wave", 6);  // wave keeps the body at rest (0)
    EXPECT_NEAR(bodyY(*doll), 60, 0.01);
    frames(5);  // 2 of 6 frames
    EXPECT_NEAR(bodyY(*doll), 40, 0.05);
    frames(10);
    EXPECT_NEAR(bodyY(*doll), 0, 0.05);

    anim->play("jump");
    frames(30);
    anim->play("wave", 0);  // no blend: at once
    EXPECT_NEAR(bodyY(*doll), 0, 1e-3);
}

TEST_F(ArmatureAnimationTest, FrameEventsGiveAuthoredAndReachedFrames) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->play("wave");
    anim->setSpeedScale(6);  // 2.4 frames per step: 2.4, 4.8, 7.2, 9.6, 12
    frames(3);
    EXPECT_EQ(frameEvents, (std::vector<RecordedFrameEvent>{{"arm", "lift", 5, 7}}));
    frames(2);
    EXPECT_EQ(frameEvents.back(), (RecordedFrameEvent{"arm", "hi", 12, 12}));
    // Jumping back over an event lets it fire again on the next pass.
    anim->gotoAndPlay(4);
    frames(1);
    EXPECT_EQ(frameEvents.back(), (RecordedFrameEvent{"arm", "lift", 5, 6}));
}

TEST_F(ArmatureAnimationTest, MovementListsPlayInOrder) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    anim->playWithNames({"wave", "jump"}, -1, false);
    frames(120);  // wave 30 steps, jump 60
    const std::vector<RecordedEvent> once = {
        {Type::START, "wave"}, {Type::COMPLETE, "wave"}, {Type::START, "jump"}, {Type::COMPLETE, "jump"}};
    EXPECT_EQ(events, once);
    EXPECT_EQ(anim->getCurrentMovementID(), "jump");
    EXPECT_TRUE(anim->isComplete());

    events.clear();
    anim->playWithIndexes({1, 2});  // loops the list by default
    frames(100);
    std::vector<RecordedEvent> looped = once;
    looped.push_back({Type::START, "wave"});
    EXPECT_EQ(events, looped);
    // A plain play ends the list.
    anim->play("idle");
    frames(200);
    EXPECT_EQ(anim->getCurrentMovementID(), "idle");
}

TEST_F(ArmatureAnimationTest, UnknownMovementsAreProgrammingErrors) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    EXPECT_EQ(anim->getMovementCount(), 4);
    EXPECT_EQ(anim->getCurrentMovementID(), "");
    EXPECT_THROW(anim->play("dance"), Error);
    EXPECT_THROW(anim->playWithIndex(4), Error);
    EXPECT_THROW(anim->playWithNames({"idle", "dance"}), Error);
    EXPECT_EQ(anim->getCurrentMovementID(), "");
    // Without a movement the jumps do nothing.
    anim->gotoAndPlay(3);
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ArmatureAnimationTest, HandlersAreReplacedGuardedAndMayChangePlayback) {
    auto doll = addDoll();
    auto* anim = doll->getAnimation();
    int first = 0;
    anim->setMovementEventCallFunc([&](Armature*, Type, const std::string&) { ++first; });
    // The second handler replaces the first; it replays the one-shot each time it completes, and
    // throws on every start.
    int completes = 0;
    anim->setMovementEventCallFunc([&](Armature* figure, Type type, const std::string& name) {
        EXPECT_EQ(figure, doll.get());
        if (type == Type::COMPLETE) {
            ++completes;
            figure->getAnimation()->play(name);
        }
        if (type == Type::START) throw Error("start handler failed");
    });
    std::vector<std::string> reports;
    setErrorReporter([&](const std::string& report) { reports.push_back(report); });
    anim->play("wave");
    frames(95);
    setErrorReporter(nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(reports.size(), 4u);  // one per start, and playback went on
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports[0].find("start handler failed"), std::string::npos);
}

TEST_F(ArmatureAnimationTest, HandlerMayRemoveTheLastReferenceToItsFigure) {
    auto doll = addDoll();
    std::weak_ptr<Armature> watch = doll;
    doll->getAnimation()->setMovementEventCallFunc([](Armature* figure, Type type, const std::string&) {
        if (type == Type::COMPLETE) figure->removeFromParent();
    });
    doll->getAnimation()->play("wave");
    doll.reset();
    frames(40);
    EXPECT_TRUE(watch.expired());
}
