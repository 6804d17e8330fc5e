// The eye drops: drops while the bottle is held, which eye a drop counts for, the fading of the
// ailment, the cure's timing and the clean-up.
#include <algorithm>

#include "app/config/EyeConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/Eye.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// Gives every test here a finger that can stay on the bottle, and a count of drops made frame by
// frame. The three fields carry over from one call to the next inside a test, so holdOver and
// watch can be mixed freely.
class EyeTest : public TreatmentFixture {
  protected:
    // Ends just past 1.7 s, when the bottle can be grabbed. Tests that measure from the start
    // subtract that 1.7.
    Eye& start() {
        Eye& game = startTreatment<Eye>(2);
        advanceTo(1.7 + EPS);
        return game;
    }
    // Grabs the bottle and holds it where its drops fall through the area's middle.
    void holdOver(Eye& game, const stage::Node& area) {
        stage::Rect box = area.getBoundingBox();
        // A drop leaves 80 points below the finger (a finger at y 500 gives a drop at y 420), so
        // 140 above the area's top edge leaves the drop 60 points to fall before it reaches the
        // area.
        stage::Vec2 spot(box.getMidX(), box.getMaxY() + 140);
        // Only the first call presses. A later one slides the same finger on, which lets a test
        // change eyes without stopping the drops. Nothing resets the flag on a lift, so a test
        // that lets go must press again by itself.
        if (!held) {
            down(centre(*game.eyedrops->getTouchNode()));
            held = true;
        }
        moveFinger(spot);
    }
    // Steps a frame at a time, counting the drops released, until pred holds or `limit` seconds.
    // The drops seen are kept, so no new drop can take an old one's place in memory.
    template <class Pred>
    bool watch(Eye& game, Pred pred, double limit) {
        // The limit becomes whole frames at 60 a second: 1.2 s gives 72. The condition is tested
        // before each frame, so one that already holds costs no time, and once more after the last
        // frame.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (pred()) return true;
            frames(1);
            // Looks at the list after every frame, because a drop that lands is taken out of it. A
            // drop counts once, however many frames it stays in flight.
            for (const auto& drop : game.waterDrops)
                if (std::find(seen.begin(), seen.end(), drop) == seen.end()) {
                    seen.push_back(drop);
                    ++released;
                }
        }
        return pred();
    }
    static int opacityOf(Eye& game, const char* bone) {
        return game.animal->getBone(bone)->getDisplayOpacity();
    }

    bool held = false;
    // Grows only inside watch; frames passed with advanceTo add nothing until a later watch finds
    // their drops still in the list.
    int released = 0;
    std::vector<BonesEx::Ptr> seen;
};

}  // namespace

TEST_F(EyeTest, EachDropOnAnEyeFadesItsAilmentAThirdAndAFourthDropPassesThroughUnnoticed) {
    Eye& game = start();
    ASSERT_EQ(game.eyedrops->getParent(), &game) << "the bottle is on the treatment node";
    EXPECT_EQ(game.leftEyeArea->getPosition(), game.animal->getPosition() + stage::Vec2(-109, 80));
    EXPECT_EQ(game.rightEyeArea->getPosition(), game.animal->getPosition() + stage::Vec2(73, 80));
    EXPECT_EQ(playCount(eye::PROMPT), 1);
    holdOver(game, *game.leftEyeArea);
    EXPECT_EQ(game.eyedrops->getPlayName(), eye::BOTTLE_SQUEEZE);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(std::to_string(n) + " drops");
        ASSERT_TRUE(watch(
            game, [&] { return game.leftNum == n; }, 3));
        // Each drop takes 85 of the 255: the bones show 170, then 85, then 0 after the third, so a
        // fourth would have nothing left to fade.
        for (const char* bone : eye::LEFT_EYE_BONES)
            EXPECT_EQ(opacityOf(game, bone), 255 - 85 * n);
        EXPECT_EQ(game.animal->getPlayName(), eye::PATIENT_LEFT);
        for (const char* bone : eye::RIGHT_EYE_BONES)
            EXPECT_EQ(opacityOf(game, bone), 255);
    }
    EXPECT_EQ(game.rightNum, 0);
    EXPECT_FALSE(game.happyFlag) << "the cure needs both eyes";
    // The fourth: released, then the bottle let go; it passes the eye without sound or reaction.
    const int before = released;
    // Stops on the very frame the fourth drop appears, so lifting the bottle next leaves it as the
    // newest in the list and no fifth one can blur the result.
    ASSERT_TRUE(watch(
        game, [&] { return released == before + 1; }, 2));
    up(game.eyedrops->getPosition());
    const int sounds = playCount(eye::DROP_SOUND);
    auto fourth = game.waterDrops.back();
    // Waits until the drop is 60 points below the area's position, that is, until it has had its
    // whole way through the eye. Checking sooner would prove only that it had not arrived yet.
    ASSERT_TRUE(watch(
        game, [&] { return fourth->getPositionY() < game.leftEyeArea->getPositionY() - 60; }, 3));
    EXPECT_EQ(fourth->getParent(), &game) << "it was not taken";
    EXPECT_EQ(game.leftNum, 3);
    EXPECT_EQ(playCount(eye::DROP_SOUND), sounds);
    EXPECT_NE(game.animal->getPlayName(), eye::PATIENT_LEFT) << "no reaction to the fourth";
}

TEST_F(EyeTest, ADropOverBothEyeAreasCountsForTheLeftOne) {
    Eye& game = start();
    // The areas normally lie too far apart for one drop to touch both. With the right one only 20
    // points to the side, a drop 33 points in from the left one's edge meets both.
    game.rightEyeArea->setPosition(game.leftEyeArea->getPosition() + stage::Vec2(20, 0));
    stage::Rect left = game.leftEyeArea->getBoundingBox();
    down(centre(*game.eyedrops->getTouchNode()));
    moveFinger({left.getMinX() + 33, left.getMaxY() + 140});  // over the overlap
    // Accepts a count on either side, so the wait ends whichever eye wins and the two checks below
    // tell which it was.
    ASSERT_TRUE(watch(
        game, [&] { return game.leftNum + game.rightNum == 1; }, 3));
    EXPECT_EQ(game.leftNum, 1);
    EXPECT_EQ(game.rightNum, 0);
}

TEST_F(EyeTest, ADropPassingAFullEyeHoldsUpTheTestOfTheDropsBehindItForThatTick) {
    Eye& game = start();
    // Sets the left eye full directly, which saves three real drops and leaves the list empty for
    // the two placed below.
    game.leftNum = 3;
    // Two drops placed by hand, the older over the full left eye, the younger over the right.
    auto place = [&](const stage::Node& area) {
        auto drop = orv::armature(eye::DROP);
        drop->setScale(eye::DROP_SCALE);
        stage::Rect box = area.getBoundingBox();
        drop->setPosition(box.getMidX(), box.getMidY());
        game.addChild(drop);
        // The order of insertion is what is tested: the drops are tried from the oldest on, and
        // one over a full eye ends that tick's round. Neither is given a fall, so both stay where
        // they are put.
        game.waterDrops.push_back(drop);
        return drop;
    };
    auto older = place(*game.leftEyeArea);
    place(*game.rightEyeArea);
    frames(3);
    EXPECT_EQ(game.rightNum, 0) << "not tested while the older one passes";
    // Takes the older drop out of the full eye. The younger has not moved, so its count now can
    // only come from its turn having come.
    older->setPosition(older->getPositionX(), -200);
    frames(3);
    EXPECT_EQ(game.rightNum, 1);
    EXPECT_EQ(game.leftNum, 3);
}

TEST_F(EyeTest, ReleasingStopsNewDropsAtOnceWhileDropsInFlightStillCount) {
    Eye& game = start();
    holdOver(game, *game.rightEyeArea);
    ASSERT_TRUE(watch(
        game, [&] { return !game.waterDrops.empty(); }, 1.2));
    EXPECT_NEAR(elapsed() - 1.7, 1.1, 0.1) << "the first drop 1.1 s after the grab";
    up(game.eyedrops->getPosition());
    EXPECT_EQ(game.eyedrops->getPlayName(), eye::BOTTLE_REST);
    ASSERT_TRUE(watch(
        game, [&] { return game.rightNum == 1; }, 2));
    // A condition that never holds makes this run its full 3 s, long enough for more drops had the
    // release not stopped them, while still counting.
    watch(
        game, [] { return false; }, 3);
    EXPECT_EQ(released, 1);
    EXPECT_FLOAT_EQ(game.eyedrops->getScale(), 0.7f) << "left lying, without its pulse";
    // Grabbed again: the first drop comes 1.1 s later.
    down(game.eyedrops->getPosition());
    // The grab starts the 1.1 s wait afresh; 1.3 s leaves a little room for whole frames.
    ASSERT_TRUE(watch(
        game, [&] { return released == 2; }, 1.3));
}

TEST_F(EyeTest, DropsAwayFromTheEyesFallOffTheScreenWithoutEffect) {
    Eye& game = start();
    down(centre(*game.eyedrops->getTouchNode()));
    moveFinger({120, 500});
    ASSERT_TRUE(watch(
        game, [&] { return !game.waterDrops.empty(); }, 1.3));
    // Taken on the frame the drop appears, so it dates the start of the fall. The finger then
    // lifts at once to keep this drop the only one in the list.
    const double at = elapsed();
    up({120, 500});
    auto drop = game.waterDrops.front();
    EXPECT_EQ(drop->getPosition(), stage::Vec2(120, 420));
    advanceTo(at + 2.1 + EPS);
    EXPECT_EQ(drop->getPosition(), stage::Vec2(120, -80));
    EXPECT_EQ(game.waterDrops.size(), 1u) << "it lingers a little below the screen";
    // 580 / 650 is about 0.89 s, so the drop leaves the list about 2.99 s after its release, well
    // after it reached y -80.
    advanceTo(at + 2.1 + 580.0 / 650 + EPS);
    EXPECT_TRUE(game.waterDrops.empty());
    EXPECT_EQ(game.leftNum + game.rightNum, 0);
}

TEST_F(EyeTest, TheSixthDropStartsTheCureHidesDropsInFlightAndWinsOnTime) {
    Eye& game = start();
    // Three drops are in the left eye already; drops go on falling through it.
    game.leftNum = 3;
    game.rightNum = 2;
    // The first drop goes over the full left eye on purpose: it will not be taken, so it is still
    // in flight when the right eye gets its last one.
    holdOver(game, *game.leftEyeArea);
    ASSERT_TRUE(watch(
        game, [&] { return released == 1; }, 1.3));
    holdOver(game, *game.rightEyeArea);
    ASSERT_TRUE(watch(
        game, [&] { return game.rightNum == 3; }, 3));
    const double sixth = elapsed();
    EXPECT_TRUE(game.happyFlag);
    ASSERT_FALSE(game.waterDrops.empty()) << "the left eye's drop is still falling";
    for (const auto& drop : game.waterDrops)
        EXPECT_FALSE(drop->isVisible());
    const int soundsAtCure = playCount(eye::DROP_SOUND);

    // Each step of the cure is checked just before and just after its moment: bottle gone at 0.3
    // s, cured movement at 0.8, win at 1.1, and the celebration 3 s after the win.
    advanceTo(sixth + 0.3 - EPS);
    EXPECT_TRUE(game.eyedrops->isVisible());
    advanceTo(sixth + 0.3 + EPS);
    EXPECT_FALSE(game.eyedrops->isVisible());
    advanceTo(sixth + 0.8 - EPS);
    EXPECT_NE(game.animal->getPlayName(), eye::PATIENT_CURED);
    advanceTo(sixth + 0.8 + EPS);
    EXPECT_EQ(game.animal->getPlayName(), eye::PATIENT_CURED);
    advanceTo(sixth + 1.1 - EPS);
    EXPECT_FALSE(game.hasWon());
    advanceTo(sixth + 1.1 + EPS);
    EXPECT_TRUE(game.hasWon());
    EXPECT_EQ(game.animal->getPlayName(), eye::PATIENT_SMILE);
    EXPECT_EQ(playCount(eye::CURED_SOUND), 1);
    EXPECT_EQ(playCount(eye::DROP_SOUND), soundsAtCure) << "the hidden drops never count";
    EXPECT_EQ(released, 2) << "the generator stopped with the bottle";
    advanceTo(sixth + 4.1 - EPS);
    EXPECT_FALSE(lobby().isCelebrating());
    advanceTo(sixth + 4.1 + EPS);
    EXPECT_TRUE(lobby().isCelebrating());
}

TEST_F(EyeTest, TheCleanUpTakesTheBottleAndTheDropsAndCanBeRepeated) {
    Eye& game = start();
    holdOver(game, *game.leftEyeArea);
    ASSERT_TRUE(watch(
        game, [&] { return !game.waterDrops.empty(); }, 1.3));
    // Keeps its own hold on the drop, so its parent can still be asked after the clean-up has
    // emptied the list.
    auto drop = game.waterDrops.front();
    game.delRes();
    EXPECT_FALSE(game.eyedrops);
    EXPECT_TRUE(game.waterDrops.empty());
    EXPECT_EQ(drop->getParent(), nullptr);
    game.delChildrenRes();
    game.delRes();
    advance(3);  // the drop test has stopped with it
    EXPECT_EQ(game.leftNum, 0);
}
