/*
 * Exercises a touchable figure that plays an idle movement, answers a tap with a reaction and a
 * sound, and goes back to the idle. Cases take a row from toyRow(), change the fields they are
 * about and add the figure to the fixture's scene, then tap fixed screen points or let time pass.
 * The outcome is read from the figure's curState and movement name, from the effects the audio
 * object has started, and from a floor node that counts the taps the figure did not keep.
 */
#include <gtest/gtest.h>

#include "app/common/Touch.hpp"
#include "app/effects/BoneStandTouch.hpp"
#include "game/wrapper/FigureFixture.hpp"

namespace {

// The toy at (200, 100), design scale 1 (engine 0.75): on screen the body covers (200, 100)–(275, 145)
// and the hand, at rest, (282.5, 107.5)–(297.5, 122.5).
constexpr stage::Vec2 ON_BODY{240, 120};
// Right of the body's edge at x = 275 and in the middle of the hand, (282.5 + 297.5) / 2 = 290, so
// a tap here tells the hand from the body.
constexpr stage::Vec2 ON_HAND{290, 115};

// Fields left out here keep their defaults; cases that need sawllow or touchNodeCf set them on the
// returned copy.
BoneStandTouchConfig toyRow() {
    BoneStandTouchConfig row;
    row.name = "toy";
    row.posx = 200;
    row.posy = 100;
    row.scale = 1;
    row.stand = "idle";
    row.touch = "wave";
    row.sound = "ding.ogg";
    return row;
}

class BoneStandTouchTest : public figure_test::FigureFixture {
  protected:
    BoneStandTouch::Ptr addFigure(const BoneStandTouchConfig& row) {
        auto figure = BoneStandTouch::create(row);
        scene->addChild(figure);
        return figure;
    }
    // A full-screen node under the figures that counts the taps reaching it.
    void addFloor() {
        // Order -1 keeps the floor below figures added at the default order, even those added
        // later.
        floor = stage::Node::create();
        floor->setContentSize({1136, 640});
        scene->addChild(floor, -1);
        orv::touchEvent1(floor.get(), [this](const orv::TouchEvent&) { ++floorTaps; });
    }
    // Counts every effect started so far, whatever its name.
    std::size_t dings() const { return audio->effectNamesStarted().size(); }

    stage::Node::Ptr floor;
    int floorTaps = 0;
};

TEST_F(BoneStandTouchTest, ConstructionPlacesScalesAndStartsTheIdle) {
    auto row = toyRow();
    row.scale = 0.8f;
    auto figure = addFigure(row);
    EXPECT_EQ(figure->getPosition(), stage::Vec2(200, 100));
    EXPECT_FLOAT_EQ(figure->getScale(), 0.8f);
    EXPECT_EQ(figure->getCurrentMovementID(), "idle");
    EXPECT_EQ(figure->curState, BoneStandTouch::standing);
    ASSERT_EQ(figure->touchAreas.size(), 1u);
    // Without touchNodeCf the figure's own touch node is its single area.
    EXPECT_EQ(figure->touchAreas[0], figure->getTouchNode());

    // An empty stand name gives a figure that plays nothing: the movement ID stays empty and
    // curState tests false.
    row.stand = "";
    auto still = addFigure(row);
    EXPECT_EQ(still->getCurrentMovementID(), "");
    EXPECT_FALSE(still->curState);
}

TEST_F(BoneStandTouchTest, ATapPlaysTheReactionOnceThenTheIdleReturns) {
    auto figure = addFigure(toyRow());
    frames(1);
    tap(ON_BODY);
    EXPECT_EQ(figure->curState, BoneStandTouch::touching);
    EXPECT_EQ(figure->getCurrentMovementID(), "wave");
    // Ten frames fall well inside the wave's 12 / 24 = 0.5 s, so the next two taps arrive while it
    // still plays.
    frames(10);
    tap(ON_BODY);  // during the reaction: ignored
    tap(ON_HAND);
    frames(1);
    EXPECT_EQ(dings(), 1u);
    ASSERT_EQ(audio->effectNamesStarted()[0], "music_en/ding.ogg");
    advance(0.5);  // wave lasts 12 frames at 24 fps
    EXPECT_EQ(figure->curState, BoneStandTouch::standing);
    EXPECT_EQ(figure->getCurrentMovementID(), "idle");
    tap(ON_BODY);
    frames(1);
    EXPECT_EQ(dings(), 2u);
}

TEST_F(BoneStandTouchTest, ALoopingReactionKeepsTheFigureTouching) {
    auto row = toyRow();
    // A looping movement does not complete, and completion is what brings the idle back. Even
    // after 3 s the second tap is therefore ignored and only one sound has started.
    row.touch = "spin";
    auto figure = addFigure(row);
    tap(ON_BODY);
    advance(3);
    tap(ON_BODY);
    frames(1);
    EXPECT_EQ(figure->curState, BoneStandTouch::touching);
    EXPECT_EQ(figure->getCurrentMovementID(), "spin");
    EXPECT_EQ(dings(), 1u);
}

TEST_F(BoneStandTouchTest, AOneShotIdleIsReplayedEachTimeItCompletes) {
    auto row = toyRow();
    row.stand = "nod";  // 6 frames at 24 fps
    auto figure = addFigure(row);
    for (int i = 0; i < 8; ++i) {
        // 6 / 24 = 0.25 s, so each step lasts as long as one nod; a replay that failed to start
        // would show as a stopped animation.
        advance(0.25);
        EXPECT_EQ(figure->getCurrentMovementID(), "nod");
        EXPECT_TRUE(figure->getAnimation()->isPlaying()) << "after " << (i + 1) * 0.25 << " s";
    }
    // A movement played by someone else also ends in the idle.
    figure->play("slide");
    // No tap was involved, so the return to the idle depends on a movement completing and not on
    // how it was started.
    advance(1.2);
    EXPECT_EQ(figure->getCurrentMovementID(), "nod");
    EXPECT_EQ(figure->curState, BoneStandTouch::standing);
}

TEST_F(BoneStandTouchTest, AFigureWithoutReactionStillTakesItsTaps) {
    addFloor();
    auto row = toyRow();
    row.touch = "";
    row.sound = "";
    auto figure = addFigure(row);
    tap(ON_BODY);
    // With neither reaction nor sound, body and hand still keep their taps from the floor; only
    // the later tap at (600, 400), clear of the toy, gets through.
    tap(ON_HAND);
    frames(1);
    EXPECT_EQ(floorTaps, 0);
    EXPECT_EQ(figure->getCurrentMovementID(), "idle");
    tap({600, 400});
    EXPECT_EQ(floorTaps, 1);
    EXPECT_EQ(dings(), 0u);
}

TEST_F(BoneStandTouchTest, SawllowLetsTapsThroughToWhatLiesBelow) {
    addFloor();
    auto row = toyRow();
    // True means pass on, not keep: one tap both starts the reaction and counts on the floor.
    row.sawllow = true;
    auto figure = addFigure(row);
    tap(ON_BODY);
    EXPECT_EQ(figure->curState, BoneStandTouch::touching);
    EXPECT_EQ(floorTaps, 1);
}

TEST_F(BoneStandTouchTest, BoneAreasTakeTapsOnlyOnTheirBones) {
    addFloor();
    auto row = toyRow();
    // A bone the rig lacks is left out without an error, so two names yield one area. The body is
    // no longer touchable, and a tap on it falls through to the floor.
    row.touchNodeCf = std::vector<std::string>{"hand", "nose"};
    auto figure = addFigure(row);
    ASSERT_EQ(figure->touchAreas.size(), 1u);  // no nose
    EXPECT_EQ(figure->getTouchNode(), nullptr);
    tap(ON_BODY);
    EXPECT_EQ(floorTaps, 1);
    EXPECT_EQ(figure->curState, BoneStandTouch::standing);
    tap(ON_HAND);
    EXPECT_EQ(floorTaps, 1);
    EXPECT_EQ(figure->curState, BoneStandTouch::touching);
}

}  // namespace
