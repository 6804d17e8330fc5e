// The thorns: the tweezers' tip grabbing a thorn (two at once where they overlap), the 30-point
// pull that lets it go, one thorn at a time, the tweezers' 4× speed, the patient's ouch and relief,
// the tweezers' fade into the ointment step, the win 2.5 s after the last rub, and clean-up.
#include "app/config/OintmentConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/Prick.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;
using State = Prick::State;

// The helpers chain: start() gives a game whose tweezers can be touched, grab() leaves the finger
// down on a thorn, and pull() finishes the gesture and waits. Positions are read from the running
// game at each call, because the tweezers and the patient's bones move.
class PrickTest : public TreatmentFixture {
  protected:
    // Steps the game for up to 3 s until the tweezers take touches, since a finger put down
    // earlier would pick nothing up. The check is an EXPECT, as a gtest ASSERT can't be used in a
    // function that returns a value.
    Prick& start() {
        Prick& game = startTreatment<Prick>(4);
        EXPECT_TRUE(advanceUntil([&] { return tweezersReady(game); }, 3));
        return game;
    }
    // The touch node can be null, so it is tested before it is asked anything.
    static bool tweezersReady(Prick& game) {
        const auto& area = game.tweezers->getTouchNode();
        return area && area->isTouchEnabled();
    }
    stage::Vec2 tweezers(Prick& game) { return centre(*game.tweezers->getTouchNode()); }
    // Where the finger goes so that the tip is on thorn i.
    static stage::Vec2 onThorn(Prick& game, std::size_t i) {
        // The tip sits at finger + TIP_OFFSET, so the offset is subtracted to find the finger's
        // place.
        return centre(*game.thornAreas[i]) - prick::TIP_OFFSET;
    }
    // Picks the tweezers up and brings the tip onto thorn i from the right, finger still down.
    void grab(Prick& game, std::size_t i) {
        // Two moves: the first stops 90 points short in y, the second ends exactly on the thorn.
        down(tweezers(game));
        moveFinger(onThorn(game, i) + stage::Vec2(0, -90));
        moveFinger(onThorn(game, i));
    }
    // Grabs thorn i, pulls it 40 points away, lets go and waits for the drop to end.
    void pull(Prick& game, std::size_t i) {
        grab(game, i);
        // grabPoint is set by the grab, so it is read only afterwards. 40 points in y is past the
        // 30 that let go.
        moveFinger(game.grabPoint + stage::Vec2(0, -40));
        up(game.grabPoint + stage::Vec2(0, -40));
        // Waits for the state to leave drop, not for ci, because the last thorn leads to ointment
        // instead. A failed ASSERT returns from pull() only; the calling test goes on.
        ASSERT_TRUE(advanceUntil([&] { return game.curState != State::drop; }, 2));
    }
    static stage::Bone* bone(Prick& game, const char* name) { return game.animal->getBone(name); }
};

}  // namespace

TEST_F(PrickTest, TheTipGrabsAThornAndAPullOfThirtyPointsInXOrYLetsItGo) {
    struct Row {
        stage::Vec2 pull;
        bool lets;
    };
    // Each axis counts on its own: (29, -29) is about 41 points long and still holds, exactly 30
    // in one axis is enough, and -29.5 in x does no harm when y reaches 30.
    for (Row row :
         {Row{{29, -29}, false}, Row{{30, 0}, true}, Row{{0, -30}, true}, Row{{-29.5f, 30}, true}}) {
        SCOPED_TRACE(testing::Message() << "pull " << row.pull.x << ", " << row.pull.y);
        Prick& game = start();
        grab(game, 1);
        // The flags run downwards: ciFlag turns false when the thorn is grabbed, ciDropFlag when
        // it is let go. The state is already drop from the grab on.
        EXPECT_FALSE(game.ciFlag[1]);
        EXPECT_EQ(game.curState, State::drop);
        EXPECT_FALSE(bone(game, prick::THORN_BONES[1])->isDisplayShown())
            << "the thorn is in the tweezers now";
        EXPECT_EQ(game.tweezers->getPlayName(), prick::TWEEZERS_GRAB);
        EXPECT_FLOAT_EQ(game.tweezers->getSpeedScale(), 4);
        EXPECT_EQ(game.animal->getPlayName(), prick::PATIENT_OUCH);
        for (const char* sound : prick::PULL_SOUNDS)
            EXPECT_EQ(playCount(sound), 1);
        const stage::Vec2 grabbed = game.grabPoint;
        moveFinger(grabbed + row.pull);
        EXPECT_EQ(!game.ciDropFlag[1], row.lets);
        // The flag changes with the move itself, while the animation's name is checked 0.1 s
        // later.
        advance(0.1 + EPS);
        EXPECT_EQ(game.tweezers->getPlayName() == prick::TWEEZERS_DROP, row.lets);
        up(grabbed + row.pull);
        EXPECT_EQ(game.curState, State::drop) << "nothing new until the drop has played";
        // A row that doesn't let go ends here with the thorn still held; the next row starts a new
        // game.
        if (row.lets) {
            ASSERT_TRUE(advanceUntil([&] { return game.curState == State::ci; }, 1));
            EXPECT_TRUE(advanceUntil([&] { return game.animal->getPlayName() == prick::PATIENT_IDLE; }, 1.5))
                << "sick idle again once the ouch is over";
        }
    }
}

TEST_F(PrickTest, OneThornAtATimeButOverlappingThornsComeOutTogether) {
    Prick& game = start();
    // A thorn held (even across a lifted finger) blocks every other.
    grab(game, 0);
    up(onThorn(game, 0));
    down(tweezers(game));
    // This one move does two things: it lets thorn 0 go, and it brings the tip onto thorn 1, which
    // must stay in.
    moveFinger(onThorn(game, 1));
    EXPECT_TRUE(game.ciFlag[1]) << "no second grab while one is held";
    EXPECT_FALSE(game.ciDropFlag[0]) << "the first move 30 points away lets the first go";
    moveFinger(onThorn(game, 1) + stage::Vec2(1, 0));
    EXPECT_TRUE(game.ciFlag[1]) << "nor while the drop plays";
    up(onThorn(game, 1));
    ASSERT_TRUE(advanceUntil([&] { return game.curState == State::ci; }, 1));

    // Thorn 3 moved onto thorn 4: one move of the tip over both grabs both, one pull drops both.
    stage::Bone* four = bone(game, prick::THORN_BONES[3]);
    stage::Bone* five = bone(game, prick::THORN_BONES[4]);
    // Index 3 stays put and index 4 is shifted by the gap between the two bones' origins.
    five->setPosition(five->getPosition() +
                      (four->getWorldTransform().apply({0, 0}) - five->getWorldTransform().apply({0, 0})));
    frames(1);
    // The tip on the spot where both now stick in.
    const stage::Vec2 spot = centre(*game.ointment->woundAreas[3]) - prick::TIP_OFFSET;
    down(tweezers(game));
    moveFinger(spot + stage::Vec2(0, -90));
    moveFinger(spot);
    EXPECT_FALSE(game.ciFlag[3]);
    EXPECT_FALSE(game.ciFlag[4]);
    // Thorn 0 made the first sound and the pair the second; two separate grabs would have made it
    // 3.
    EXPECT_EQ(playCount(prick::PULL_SOUNDS[0]), 2) << "one grab sound for the pair";
    moveFinger(game.grabPoint + stage::Vec2(0, -40));
    EXPECT_FALSE(game.ciDropFlag[3]);
    EXPECT_FALSE(game.ciDropFlag[4]);
    up(game.grabPoint + stage::Vec2(0, -40));
}

TEST_F(PrickTest, AfterTheLastThornTheTweezersFadeAndTheTubeComesInEvenIfTheTweezersAreGrabbedMeanwhile) {
    Prick& game = start();
    for (std::size_t i = 0; i + 1 < prick::THORN_COUNT; ++i)
        pull(game, i);
    EXPECT_FALSE(game.ointmentTube->getTouchNode()) << "the tube is still off stage";
    // 6 has to be the index the loop left out, THORN_COUNT - 1, or the ointment state below is
    // never reached.
    grab(game, 6);
    moveFinger(game.grabPoint + stage::Vec2(0, -40));
    // Taken at the move that lets go, before the finger lifts; 0.9 and 1.2 s count from here.
    const double last = elapsed();
    EXPECT_EQ(game.curState, State::ointment);
    EXPECT_EQ(game.animal->getPlayName(), prick::PATIENT_RELIEF);
    for (const char* dab : prick::DAB_BONES)
        EXPECT_FALSE(bone(game, dab)->isDisplayShown());
    up(game.grabPoint + stage::Vec2(0, -40));
    advanceTo(last + 0.9);
    tap(centre(*game.tweezers));  // a child pokes the fading tweezers
    advanceTo(last + 1.2 + EPS);
    EXPECT_FALSE(game.tweezers->isVisible());
    // Exactly one prompt: the poke must neither repeat the step nor stop it.
    EXPECT_EQ(playCount(prick::OINTMENT_PROMPT), 1);
    ASSERT_TRUE(advanceUntil(
        [&] {
            return game.ointmentTube->getTouchNode() && game.ointmentTube->getTouchNode()->isTouchEnabled();
        },
        1));
    EXPECT_EQ(game.animal->getPlayName(), prick::PATIENT_RELIEF) << "it stays relieved until the win";
}

TEST_F(PrickTest, TheLastRubWinsTwoAndAHalfSecondsLaterWithTheSparkleRingAndTheCleanUpCanBeRepeated) {
    Prick& game = start();
    for (std::size_t i = 0; i < prick::THORN_COUNT; ++i)
        pull(game, i);
    ASSERT_TRUE(advanceUntil(
        [&] {
            return game.ointmentTube->getTouchNode() && game.ointmentTube->getTouchNode()->isTouchEnabled();
        },
        3));
    // game.ointment is empty after delRes(), so this reference must not be used past that call.
    OintmentAndRed& ointment = *game.ointment;
    for (std::size_t i = 0; i < prick::THORN_COUNT; ++i) {
        stage::Vec2 nozzle = centre(*ointment.woundAreas[i]) - prick::NOZZLE_OFFSET;
        down(centre(*game.ointmentTube->getTouchNode()));
        EXPECT_EQ(game.ointmentTube->getPlayName(), ointment::TUBE_SQUEEZE);
        moveFinger(nozzle + stage::Vec2(70, 0));
        moveFinger(nozzle);
        // meetingPoint is read after the nozzle has arrived, then the finger drags 25 points on
        // from it.
        moveFinger(ointment.meetingPoint + stage::Vec2(0, 25));
        up(ointment.meetingPoint + stage::Vec2(0, 25));
        EXPECT_EQ(game.ointmentTube->getPlayName(), ointment::TUBE_IDLE);
        advance(0.3 + EPS);
    }
    ASSERT_TRUE(advanceUntil([&] { return ointment.isRubbing(); }, 2));
    for (std::size_t i = 0; i < prick::THORN_COUNT; ++i)
        for (int rub = 0; rub < 2; ++rub)
            tap(centre(*ointment.ygBone[i]));
    const double last = elapsed();
    // The two checks, EPS before and EPS after, pin the win to 2.5 s from the last tap.
    advanceTo(last + 2.5 - EPS);
    EXPECT_FALSE(game.hasWon());
    advanceTo(last + 2.5 + EPS);
    ASSERT_TRUE(game.hasWon());
    EXPECT_EQ(game.animal->getPlayName(), "smile");
    ASSERT_TRUE(game.parcticle);
    EXPECT_EQ(game.parcticle->getPosition(), game.patientPosition());
    game.delRes();
    // The second call runs on what the first has already released and must leave the same empty
    // state.
    game.delRes();
    EXPECT_FALSE(game.ointment);
    EXPECT_EQ(game.bg, nullptr);
}

TEST_F(PrickTest, EveryHintPointLiesOnItsThornAndOnItsSoreSpot) {
    // The finger taps the hint points; the drawing must put thorn i and sore spot i under point i.
    Prick& game = start();
    const auto& hints = game.ointment->spots.handTipPos;
    ASSERT_EQ(hints.size(), std::size_t(prick::THORN_COUNT));
    for (std::size_t i = 0; i < hints.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "spot " << i + 1);
        EXPECT_TRUE(game.thornAreas[i]->getCascadeBoundingBox().containsPoint(hints[i]));
        EXPECT_TRUE(game.ointment->woundAreas[i]->getCascadeBoundingBox().containsPoint(hints[i]));
    }
}
