// The vaccination: the cotton's tip and its speed rule, the target ring, the syringe's needle and
// its drop, the two turned tap areas with the reactions, the hint, the scared sound and the win.
#include <algorithm>
#include <cmath>

#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/VaccineConfig.hpp"
#include "app/treatments/Vaccine.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

// The helpers must run in the game's order: start(), then wipe(), then inject(). The syringe
// becomes usable only after the spot is wiped, and the tap areas open only after the needle has
// gone in.
class VaccineTest : public TreatmentFixture {
  protected:
    Vaccine& start() {
        Vaccine& game = startTreatment<Vaccine>(6);
        advanceTo(1.7 + EPS);
        return game;
    }
    static stage::Vec2 mid(const stage::Rect& r) { return {r.getMidX(), r.getMidY()}; }
    // The cotton (or syringe) position that puts its tested rectangle's centre on the target.
    static stage::Vec2 cottonFor(Vaccine& game, stage::Vec2 target) {
        // Shifts the current position by the distance the tip is away from the target. With the
        // cotton at (500, 300), its tip centred at (460, 340) and a target of (300, 200), the
        // result is (340, 160), which puts the tip's centre on the target. needleFor() does the
        // same for the syringe.
        return game.cutton->getPosition() + (target - mid(game.cottonTip()));
    }
    static stage::Vec2 needleFor(Vaccine& game, stage::Vec2 target) {
        return game.needle->getPosition() + (target - mid(game.needleTip()));
    }
    stage::Vec2 spot(Vaccine& game) { return mid(game.cuttonArea->getBoundingBox()); }
    // A horizontal stroke of the cotton's tip across the spot, `step` points an event.
    void stroke(Vaccine& game, float step) {
        // The stroke runs 140 points, from 70 right of the spot to 70 left of it. Rounding the
        // number of moves up keeps each one at or below `step`: a step of 8 gives 18 moves of
        // about 7.8 points, still above the speed limit of 6.
        stage::Vec2 from = cottonFor(game, spot(game) + stage::Vec2(70, 0));
        stage::Vec2 to = cottonFor(game, spot(game) - stage::Vec2(70, 0));
        down(centre(*game.cutton));
        moveFinger(from);
        int n = static_cast<int>(std::ceil(from.distance(to) / step));
        for (int i = 1; i <= n; ++i)
            moveFinger(from + (to - from) * (float(i) / float(n)));
        up(to);
    }
    bool shown(Vaccine& game, const char* bone) { return game.animal->getBone(bone)->isVisible(); }
    // Wipes, then waits for the syringe to be ready.
    void wipe(Vaccine& game) {
        // A step of 10 is comfortably brisk, so one stroke is enough. The touch node is checked
        // for null before it is asked anything, because the wait begins before the syringe is
        // ready. The game needs about 2.2 s of the 4 allowed.
        stroke(game, 10);
        ASSERT_TRUE(game.cuttonFlag);
        ASSERT_TRUE(advanceUntil(
            [&] { return game.needle->getTouchNode() && game.needle->getTouchNode()->isTouchEnabled(); }, 4));
    }
    void inject(Vaccine& game) {
        // The finger takes hold at the touch node's centre but is released at the position
        // computed for the syringe itself. A hit shows in the touch node being switched off; after
        // a miss it would still accept touches.
        drag(centre(*game.needle->getTouchNode()), needleFor(game, spot(game)));
        ASSERT_FALSE(game.needle->getTouchNode()->isTouchEnabled());
        ASSERT_TRUE(advanceUntil([&] { return game.needleArea->isTouchEnabled(); }, 1));
    }
    // Goes through the node's own transform, so the point is the middle of the area however far it
    // is turned.
    static stage::Vec2 areaCentre(const stage::Node& area) {
        stage::Size s = area.getContentSize();
        return area.convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

}  // namespace

TEST_F(VaccineTest, ASlowStrokeOverTheSpotDoesNothingAndTheFirstBriskOneWipesItOnce) {
    Vaccine& game = start();
    EXPECT_EQ(playCount(vaccine::COTTON_PROMPT), 1);
    EXPECT_FALSE(shown(game, vaccine::MARK_BONE));
    EXPECT_FALSE(shown(game, vaccine::RING_BONE));
    stroke(game, 5);  // under 6 points an event in x and in y
    EXPECT_FALSE(game.cuttonFlag);
    EXPECT_EQ(game.cuttonAreaNum, 0);
    EXPECT_FALSE(shown(game, vaccine::MARK_BONE));
    EXPECT_FALSE(shown(game, vaccine::RING_BONE)) << "the ring goes when the cotton is let go";
    // The released cotton flies back first; the second stroke must not begin while that movement
    // is still running.
    ASSERT_TRUE(advanceUntil([&] { return game.cutton->getNumberOfRunningActions() == 0; }, 3));

    // Several moves of this stroke pass over the spot, yet the counter must end at 1: once the
    // spot is wiped, further moves add nothing.
    stroke(game, 8);
    const double wiped = elapsed();
    EXPECT_TRUE(game.cuttonFlag);
    EXPECT_EQ(game.cuttonAreaNum, 1);
    EXPECT_TRUE(shown(game, vaccine::MARK_BONE));
    EXPECT_FALSE(shown(game, vaccine::RING_BONE));
    // The scared whimper lasts until the cotton has gone, then the syringe comes.
    ASSERT_EQ(audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStopped).size(), 0u);
    advanceTo(wiped + 0.5 + EPS);
    EXPECT_FALSE(game.cutton->isVisible());
    EXPECT_EQ(audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStopped).size(), 1u);
    // The chain is 0.5 s until the cotton is gone, 1 s of waiting and 0.7 s for the syringe to
    // come in, 2.2 s in all. The margin is doubled because each step may finish a frame late.
    advanceTo(wiped + 0.5 + 1 + 0.7 + 2 * EPS);
    EXPECT_TRUE(game.needle->getTouchNode()->isTouchEnabled());
}

TEST_F(VaccineTest, TheRingShowsWhileTheCottonIsAwayFromTheSpotAndWhileTheSyringeIsDragged) {
    Vaccine& game = start();
    down(centre(*game.cutton));
    // The tip is held 150 points to the side, well clear of the spot, so the ring has to point the
    // way. Letting go hides it again even though nothing was wiped.
    moveFinger(cottonFor(game, spot(game) + stage::Vec2(150, 0)));
    EXPECT_TRUE(shown(game, vaccine::RING_BONE));
    up(game.cutton->getPosition());
    EXPECT_FALSE(shown(game, vaccine::RING_BONE));
    ASSERT_TRUE(advanceUntil([&] { return game.cutton->getNumberOfRunningActions() == 0; }, 3));
    // The same rule is then checked for the syringe, which can be picked up only after a
    // successful wipe.
    wipe(game);
    down(centre(*game.needle->getTouchNode()));
    moveFinger({300, 300});
    EXPECT_TRUE(shown(game, vaccine::RING_BONE));
    up({300, 300});
    EXPECT_FALSE(shown(game, vaccine::RING_BONE));
}

TEST_F(VaccineTest, OnlyTheNeedleOnTheWipedSpotGoesInAndTheSyringeIsTestedWhenDropped) {
    Vaccine& game = start();
    wipe(game);
    // Carried across the spot and dropped beside it: it flies back.
    stage::Vec2 on = needleFor(game, spot(game)), beside = needleFor(game, spot(game) + stage::Vec2(0, 120));
    down(centre(*game.needle->getTouchNode()));
    moveFinger(on);
    moveFinger(beside);
    up(beside);
    // The needle passed right over the spot on its way, but the patient still plays the idle clip,
    // so moves alone do not trigger the injection.
    EXPECT_TRUE(game.needle->isVisible());
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_IDLE);
    ASSERT_TRUE(advanceUntil([&] { return game.needle->getNumberOfRunningActions() == 0; }, 3));
    // The flight ends at the place DemoBase computes for the syringe, within rounding of the
    // coordinates.
    EXPECT_LT(game.needle->getPosition().distance(DemoBase::readyPosition(game.needle.get(), 0.7f)), 1e-3f);

    drag(centre(*game.needle->getTouchNode()), needleFor(game, spot(game)));
    const double placed = elapsed();
    // The syringe is hidden and the injection clip is playing 0.3 s after the drop. Only the first
    // tap area is open by then; the second waits for the first reaction.
    advanceTo(placed + 0.3 + EPS);
    EXPECT_FALSE(game.needle->isVisible());
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_INJECTION);
    EXPECT_EQ(playCount(vaccine::INJECTION_SOUND), 1);
    EXPECT_TRUE(game.needleArea->isTouchEnabled());
    EXPECT_FALSE(game.needleArea2->isTouchEnabled());
    ASSERT_TRUE(
        advanceUntil([&] { return game.animal->getPlayName() == vaccine::PATIENT_INJECTION_IDLE; }, 2));
    advance(0.1);  // a clip starts once it has loaded
    EXPECT_EQ(playCount(vaccine::INJECTION_VOICE), 1);
    EXPECT_TRUE(game.handTip->isVisible()) << "the hint shows from 1 s after the syringe went in";
}

TEST_F(VaccineTest, AnEarlyTapCutsTheInjectionShortAndTheHintNeverShows) {
    Vaccine& game = start();
    wipe(game);
    inject(game);
    // Keeps its own handle to the hint, because the tap empties game.handTip and the picture still
    // has to be checked afterwards.
    auto hint = game.handTip;
    tap(areaCentre(*game.needleArea));
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_TAP_1);
    EXPECT_FALSE(game.needleArea->isVisible());
    EXPECT_FALSE(game.handTip);
    // Runs well past the 1 s mark at which the hint would have shown. The voice is missing too,
    // since it goes with the idle clip after the injection, which the tap skipped.
    advance(2);
    EXPECT_FALSE(hint->isVisible()) << "its start was cancelled";
    EXPECT_EQ(playCount(vaccine::INJECTION_VOICE), 0);
}

TEST_F(VaccineTest, TheTapAreasAreTurnedAndTheSecondTakesTapsOnlyAfterTheFirstReaction) {
    Vaccine& game = start();
    wipe(game);
    inject(game);
    // The area turns clockwise about its lower-left corner: its top-right corner is left out, and a
    // strip below its bottom edge is taken in.
    const stage::Vec2 corner = game.needleArea->getPosition();
    // The two taps prove the turn together: an unturned area would accept the first point and
    // refuse the second, which lies 8 points below its bottom edge.
    tap(corner + stage::Vec2(58, 58));
    EXPECT_TRUE(game.needleArea->isTouchEnabled()) << "outside the turned area";
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_INJECTION);
    tap(corner + stage::Vec2(29, -8));
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_TAP_1);
    tap(areaCentre(*game.needleArea2));
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_TAP_1) << "not before the reaction has ended";
    // The second area opens when the first reaction gives way to the waiting clip, so the same tap
    // that was ignored before now counts.
    ASSERT_TRUE(advanceUntil([&] { return game.needleArea2->isTouchEnabled(); }, 2));
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_WAIT_2);
    tap(areaCentre(*game.needleArea2));
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_TAP_2);

    ASSERT_TRUE(advanceUntil([&] { return game.animal->getPlayName() == vaccine::PATIENT_RECOVER_1; }, 2));
    const double recovering = elapsed();
    advanceTo(recovering + 1 + EPS);
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_RECOVER_2);
    ASSERT_TRUE(advanceUntil([&] { return game.hasWon(); }, 4));
    // Gives the end sound time to load before it is counted.
    advance(0.1);
    EXPECT_EQ(playCount(vaccine::END_SOUND), 1);
    ASSERT_TRUE(game.parcticle);
    EXPECT_EQ(game.parcticle->getPosition(), game.patientPosition() + stage::Vec2(-80, 0));
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 0.8f);
    EXPECT_EQ(game.animal->getPlayName(), vaccine::PATIENT_SMILE);
}

TEST_F(VaccineTest, CleaningUpTwiceDuringTheWipingStopsTheScaredWhimperOnceAndEmptiesTheStage) {
    Vaccine& game = start();
    // The whimper is still sounding because nothing has been wiped yet. The first call stops it,
    // and the second must find nothing left to stop.
    game.delRes();
    game.delRes();
    EXPECT_EQ(audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStopped).size(), 1u);
    EXPECT_EQ(game.getChildrenCount(), 1u);
}

// The fennec is framed as closely as the other patients (ears in view), and the place the game wipes
// and injects lies on its upper arm, near the shoulder, not out at the paw or over the tail.
TEST_F(VaccineTest, TheFennecFillsTheRoomAndTheSpotLiesOnItsUpperArm) {
    Vaccine& game = start();
    BonesEx& fennec = *game.animal;
    const auto head = fennec.getBoneWorldRect("head"), legL = fennec.getBoneWorldRect("legL"),
               legR = fennec.getBoneWorldRect("legR"), arm = fennec.getBoneWorldRect("armL"),
               tail = fennec.getBoneWorldRect("tail");
    ASSERT_TRUE(head && legL && legR && arm && tail);
    const float top = head->getMaxY(), bottom = std::min(legL->getMinY(), legR->getMinY());
    EXPECT_GE((top - bottom) / CONFIG_SCREEN_HEIGHT, 0.8f);
    EXPECT_LE(top, CONFIG_SCREEN_HEIGHT - 20) << "the ears stay clear of the top edge";
    EXPECT_GE(bottom, 0);

    const stage::Vec2 at = areaCentre(*game.cuttonArea);
    EXPECT_TRUE(arm->containsPoint(at));
    EXPECT_FALSE(tail->containsPoint(at));
    const stage::Bone* armBone = fennec.getBone("armL");
    const stage::Vec2 shoulder =
        fennec.getArmatureToWorldTransform().apply(armBone->getWorldTransform().apply({}));
    float reach = 0;  // shoulder to the far end of the arm's picture
    for (stage::Vec2 corner :
         {stage::Vec2(arm->getMinX(), arm->getMinY()), stage::Vec2(arm->getMinX(), arm->getMaxY()),
          stage::Vec2(arm->getMaxX(), arm->getMinY()), stage::Vec2(arm->getMaxX(), arm->getMaxY())})
        reach = std::max(reach, shoulder.distance(corner));
    EXPECT_LT(shoulder.distance(at), 0.4f * reach) << "the spot is out towards the paw";

    // Its happy hops keep the ears on the screen too.
    fennec.play(vaccine::PATIENT_SMILE);
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        highest = std::max(highest, fennec.getBoneWorldRect("head")->getMaxY());
    }
    EXPECT_LE(highest, CONFIG_SCREEN_HEIGHT - 10);
}
