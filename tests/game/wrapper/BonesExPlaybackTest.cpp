/*
 * Plays the movements of the "toy" armature on a figure in the scene and checks what is shown,
 * what the figure remembers and which events reach its handlers. Time moves only through the
 * fixture's advance, in seconds, and frames, in steps of 1/60 s. Movement events are recorded in a
 * shared list by a handler installed when the toy is made, and some tests replace that handler
 * with a list of callbacks per movement. Expected rectangles are in armature units, before any
 * scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FigureFixture.hpp"
#include "app/elements/BonesEx.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

using figure_test::expectRect;
using Type = stage::MovementEventType;

// One movement event as the handler received it. The defaulted comparison lets a test match a
// whole sequence, order included, in one EXPECT_EQ.
struct Seen {
    Type type;
    std::string movement;
    bool operator==(const Seen&) const = default;
};

class BonesExPlaybackTest : public figure_test::FigureFixture {
  protected:
    BonesEx::Ptr addRecordedToy() {
        auto toy = orv::armature("toy");
        scene->addChild(toy);
        // The handler captures a raw pointer because the figure stores the handler; an owning
        // pointer in there would make the figure keep itself alive.
        toy->setMovementEventCallFunc(
            [this, raw = toy.get()](BonesEx* figure, Type type, const std::string& name) {
                EXPECT_EQ(figure, raw);
                seen.push_back({type, name});
            });
        return toy;
    }
    int count(Type type) const {
        int n = 0;
        for (const auto& s : seen)
            n += s.type == type;
        return n;
    }
    // Events in order of arrival. Nothing clears it between plays, so a test that wants a fresh
    // sequence must do so itself.
    std::vector<Seen> seen;
};

TEST_F(BonesExPlaybackTest, AuthoredLoopDecidesWhetherAMovementCompletes) {
    auto toy = addRecordedToy();
    toy->play("idle");
    advance(3.5);  // three and a half cycles of one second
    EXPECT_EQ(count(Type::START), 1);
    // The loop is 24 frames at 24 fps, so its end is passed at 1, 2 and 3 s; a looping movement
    // reports LOOP_COMPLETE there and not COMPLETE.
    EXPECT_EQ(count(Type::LOOP_COMPLETE), 3);
    EXPECT_EQ(count(Type::COMPLETE), 0);
    EXPECT_EQ(toy->getCurrentMovementID(), "idle");

    seen.clear();
    toy->play("slide");
    // The movement lasts 12 frames at 12 fps, one second, so the other two seconds would expose a
    // repeated COMPLETE.
    advance(3);
    EXPECT_EQ(seen, (std::vector<Seen>{{Type::START, "slide"}, {Type::COMPLETE, "slide"}}));
    // The last frame holds: the hand stays 60 to the right.
    expectRect(*toy->getBone("hand")->getDisplayBounds(), stage::Rect(170, 10, 20, 20));
    EXPECT_EQ(toy->getPlayName(), "slide");
}

TEST_F(BonesExPlaybackTest, PlayNameChangesOnlyThroughPlay) {
    auto toy = addRecordedToy();
    EXPECT_EQ(toy->getMovementCount(), 6);
    toy->play("wave");
    // Indexes count from 0 in the order of the armature file: 1 is "slide" and 5, used below, is
    // "nod".
    toy->playWithIndex(1);  // slide
    frames(1);
    EXPECT_EQ(toy->getCurrentMovementID(), "slide");
    EXPECT_EQ(toy->getPlayName(), "wave");
    toy->playWithNames({"nod", "wave"});
    toy->playWithIndexes({5});
    EXPECT_EQ(toy->getPlayName(), "wave");
    EXPECT_FALSE(toy->isMissingPieces());
    toy->play("dance");  // a movement the file lacks costs only that movement
    EXPECT_EQ(toy->getPlayName(), "wave");
    // The mark is not fixed when the figure is built: a failed play sets it later, while the play
    // name keeps its last good value.
    EXPECT_TRUE(toy->isMissingPieces());
}

TEST_F(BonesExPlaybackTest, StopShowsFrameZeroOfTheCurrentMovement) {
    auto toy = addRecordedToy();
    toy->play("lift");
    // Half a second is enough for the 12 frames at 24 fps, so the hand is back at its rest place
    // before stop is called.
    advance(1);
    expectRect(*toy->getBone("hand")->getDisplayBounds(), stage::Rect(110, 10, 20, 20));
    toy->stop();
    // Frame 0 of lift has the hand 40 up, which the rest pose does not.
    expectRect(*toy->getBone("hand")->getDisplayBounds(), stage::Rect(110, 50, 20, 20));
    advance(1);
    expectRect(*toy->getBone("hand")->getDisplayBounds(), stage::Rect(110, 50, 20, 20));

    // Frame 6 is halfway from 40 up to 0, so the hand is 20 above its rest y of 10, at 30.
    toy->gotoAndPause(6);
    expectRect(*toy->getBone("hand")->getDisplayBounds(), stage::Rect(110, 30, 20, 20));
    toy->resume();
    toy->setSpeedScale(2);
    EXPECT_FLOAT_EQ(toy->getSpeedScale(), 2);
    frames(3);  // 3 frames at 24 fps × 2 in 1/60 s steps: 2.4 movement frames
    // Resuming continues from the paused frame: 6 + 2.4 = 8.4.
    EXPECT_NEAR(toy->getAnimation()->getCurrentTime(), 8.4, 1e-3);
    toy->pause();
    frames(10);
    EXPECT_NEAR(toy->getAnimation()->getCurrentTime(), 8.4, 1e-3);
}

TEST_F(BonesExPlaybackTest, MovementEventListCallsOnlyTheListedKinds) {
    auto toy = addRecordedToy();
    std::vector<std::string> completed;
    // "idle" is listed under completeList on purpose: it loops, so it raises LOOP_COMPLETE and its
    // callback must stay silent.
    toy->setMovementEventList(
        {.completeList = {{"slide", [&](const std::string& name) { completed.push_back(name); }},
                          {"idle", [&](const std::string& name) { completed.push_back(name); }}}});
    toy->play("slide");
    advance(1.5);
    toy->play("idle");
    advance(2.5);  // two loop completions that nobody listens to
    toy->play("wave");
    advance(1);  // wave is not listed
    EXPECT_EQ(completed, std::vector<std::string>{"slide"});
    // The list replaced the earlier handler.
    EXPECT_TRUE(seen.empty());

    std::vector<std::string> starts, loops;
    // Setting a second list replaces the first one whole, and here "idle" is listed under the
    // kinds it does raise.
    toy->setMovementEventList(
        {.startList = {{"idle", [&](const std::string& n) { starts.push_back(n); }}},
         .loopCompleteList = {{"idle", [&](const std::string& n) { loops.push_back(n); }}}});
    toy->play("idle");
    advance(2.5);
    EXPECT_EQ(starts, std::vector<std::string>{"idle"});
    EXPECT_EQ(loops.size(), 2u);
}

TEST_F(BonesExPlaybackTest, FrameEventHandlersAndTheirListForm) {
    auto toy = addRecordedToy();
    std::vector<std::string> raw;
    toy->setFrameEventCallFunc([&](stage::Bone* bone, const std::string& name, int origin, int) {
        // Each entry reads bone:event@frame, so one comparison covers the bone, the name, the
        // authored frame and the order.
        raw.push_back(bone->getName() + ":" + name + "@" + std::to_string(origin));
    });
    toy->play("wave");
    advance(1);
    EXPECT_EQ(raw, (std::vector<std::string>{"hand:ping@3", "hand:pong@6"}));

    std::vector<std::string> named;
    toy->setFrameEventList({{"pong", [&](const std::string& name) { named.push_back(name); }}});
    toy->play("wave");
    advance(1);
    EXPECT_EQ(named, std::vector<std::string>{"pong"});
    // The list form takes the place of the raw handler, so the second play adds nothing to the two
    // entries from the first.
    EXPECT_EQ(raw.size(), 2u);  // replaced
}

}  // namespace
