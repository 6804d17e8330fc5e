// The ointment step on the mosquito patient's six bites: the nozzle meeting a spot and the 20-point
// smear that covers it, one spot at a time; the tube's fade into the rubbing; the two rubs of a dab
// with their fades; a third tap; the one win request; clean-up, also repeated. The thorn game's
// own 2.5 s win comes with its tests.
#include <algorithm>

#include "app/config/MosquitoConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/treatments/Mosquito.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;
using State = OintmentAndRed::State;

class OintmentTest : public TreatmentFixture {
  protected:
    // The mosquito game with the tube in and ready.
    Mosquito& start() {
        Mosquito& game = startTreatment<Mosquito>(7);
        EXPECT_TRUE(advanceUntil([&] { return tubeReady(game); }, 6));
        return game;
    }
    static bool tubeReady(Mosquito& game) {
        const auto& area = game.ointmentTube->getTouchNode();
        return area && area->isTouchEnabled();
    }
    static OintmentAndRed& ointment(Mosquito& game) { return *game.ointment; }
    stage::Vec2 tube(Mosquito& game) { return centre(*game.ointmentTube->getTouchNode()); }
    // Where the finger goes so that the nozzle is on spot i.
    static stage::Vec2 onSpot(Mosquito& game, std::size_t i) {
        return centre(*game.ointment->woundAreas[i]) - mosquito::NOZZLE_OFFSET;
    }
    // Grabs the tube and brings the nozzle onto spot i, finger still down.
    void meet(Mosquito& game, std::size_t i) {
        down(tube(game));
        moveFinger(onSpot(game, i) + stage::Vec2(60, 0));
        moveFinger(onSpot(game, i));
    }
    // Covers every spot, one after another, and waits for the rubbing.
    void coverAll(Mosquito& game) {
        for (std::size_t i = 0; i < mosquito::BITE_COUNT; ++i) {
            meet(game, i);
            moveFinger(onSpot(game, i) + stage::Vec2(0, 25));
            up(onSpot(game, i) + stage::Vec2(0, 25));
            advance(0.3 + EPS);
        }
        ASSERT_TRUE(advanceUntil([&] { return ointment(game).isRubbing(); }, 2));
    }
    static stage::Bone* dab(Mosquito& game, std::size_t i) {
        return game.animal->getBone(mosquito::DAB_BONES[i]);
    }
    static stage::Bone* bite(Mosquito& game, std::size_t i) {
        return game.animal->getBone(mosquito::BUMP_BONES[i]);
    }
    stage::Vec2 dabPoint(Mosquito& game, std::size_t i) { return centre(*ointment(game).ygBone[i]); }
    void tapAll(Mosquito& game) {
        for (std::size_t i = 0; i < mosquito::MOSQUITO_COUNT; ++i)
            tap(centre(*game.wenziAreas[i][1]));
    }
};

}  // namespace

TEST_F(OintmentTest, ASpotIsCoveredOnTheFirstMoveTwentyPointsFromWhereTheNozzleMetIt) {
    struct Row {
        stage::Vec2 smear;
        bool covers;
    };
    for (Row row : {Row{{19, -19}, false}, Row{{20, 0}, true}, Row{{0, -20}, true}, Row{{-20, 19}, true}}) {
        SCOPED_TRACE(testing::Message() << "smear " << row.smear.x << ", " << row.smear.y);
        Mosquito& game = start();
        meet(game, 3);
        EXPECT_FALSE(ointment(game).redFlag[3]);
        EXPECT_EQ(ointment(game).curState, State::show_oint);
        const stage::Vec2 met = ointment(game).meetingPoint;
        EXPECT_LT(met.distance(onSpot(game, 3)), 1) << "where the finger was";
        moveFinger(met + row.smear);
        EXPECT_EQ(!ointment(game).redHideFlag[3], row.covers);
        EXPECT_EQ(dab(game, 3)->isDisplayShown(), row.covers);
        EXPECT_EQ(playCount(ointment::SPREAD_SOUND), row.covers ? 1 : 0);
        up(met + row.smear);
    }
}

TEST_F(OintmentTest, WhileAMetSpotWaitsForItsSmearNoOtherSpotIsMetEvenAcrossALiftedFinger) {
    Mosquito& game = start();
    meet(game, 0);
    up(onSpot(game, 0));  // lifted: the spot stays met and bare
    // The nozzle passes over spot 3 and rests there, more than 20 points from the meeting point.
    down(tube(game));
    moveFinger(onSpot(game, 3));
    EXPECT_TRUE(ointment(game).redFlag[3]) << "spot 3 is not met";
    EXPECT_FALSE(ointment(game).redHideFlag[0]) << "the first move 20 points away covers spot 0";
    EXPECT_TRUE(ointment(game).redHideFlag[3]);
    // For 0.3 s after a cover nothing is met.
    moveFinger(onSpot(game, 3) + stage::Vec2(1, 0));
    EXPECT_TRUE(ointment(game).redFlag[3]);
    advance(0.3 + EPS);
    moveFinger(onSpot(game, 3));
    EXPECT_FALSE(ointment(game).redFlag[3]);
    up(onSpot(game, 3));
}

TEST_F(OintmentTest, TheLastCoverFadesTheTubeAndTheRubbingStartsOnTimeEvenIfTheTubeIsGrabbedMeanwhile) {
    Mosquito& game = start();
    for (std::size_t i = 0; i + 1 < mosquito::BITE_COUNT; ++i) {
        meet(game, i);
        moveFinger(onSpot(game, i) + stage::Vec2(0, 25));
        up(onSpot(game, i) + stage::Vec2(0, 25));
        advance(0.3 + EPS);
    }
    EXPECT_FALSE(ointment(game).handTip->isVisible()) << "no hint while spreading";
    meet(game, 5);
    moveFinger(onSpot(game, 5) + stage::Vec2(0, 25));
    const double covered = elapsed();
    EXPECT_EQ(ointment(game).curState, State::ca_oint);
    up(onSpot(game, 5) + stage::Vec2(0, 25));
    EXPECT_FALSE(game.ointmentTube->getTouchNode()->isTouchEnabled()) << "no new grab";
    advanceTo(covered + 0.5);
    tap(centre(*game.ointmentTube));  // a child pokes the fading tube
    advanceTo(covered + 0.8 + EPS);
    EXPECT_FALSE(game.ointmentTube->isVisible());
    for (std::size_t i = 0; i < mosquito::BITE_COUNT; ++i) {
        EXPECT_TRUE(dab(game, i)->isDisplayShown());
    }
    EXPECT_TRUE(ointment(game).isRubbing());
    EXPECT_FALSE(ointment(game).handTip->isVisible());
    advanceTo(covered + 1.8 + 2 * EPS);
    EXPECT_TRUE(ointment(game).handTip->isVisible()) << "the rubbing hint starts 1 s into the rubbing";
}

TEST_F(OintmentTest, TwoRubsFadeADabAndItsBiteToHalfThenAwayAndAThirdTapChangesNothing) {
    Mosquito& game = start();
    coverAll(game);
    tap(dabPoint(game, 2));
    const double first = elapsed();
    EXPECT_EQ(ointment(game).ygNum[2], 1);
    EXPECT_FALSE(ointment(game).handTip) << "the hint goes at the first counted tap";
    advanceTo(first + 1.0 + EPS);  // ten steps of 5
    EXPECT_EQ(dab(game, 2)->getDisplayOpacity(), 205);
    EXPECT_EQ(bite(game, 2)->getDisplayOpacity(), 205);
    // The second rub cuts the first fade short and fades from there to nothing.
    tap(dabPoint(game, 2));
    const double second = elapsed();
    const int from = dab(game, 2)->getDisplayOpacity();
    advanceTo(second + 1.2 + EPS);
    EXPECT_LT(dab(game, 2)->getDisplayOpacity(), from);
    advanceTo(second + 2.5 + EPS);
    EXPECT_EQ(dab(game, 2)->getDisplayOpacity(), 0);
    EXPECT_EQ(bite(game, 2)->getDisplayOpacity(), 0);
    EXPECT_EQ(playCount(ointment::RUB_SOUND), 2);
    // A third tap: no count, no sound, not claimed.
    EXPECT_FALSE(ointment(game).ointmentTouch(2, {"began", dabPoint(game, 2).x, dabPoint(game, 2).y}));
    tap(dabPoint(game, 2));
    EXPECT_EQ(ointment(game).ygNum[2], 2);
    EXPECT_EQ(playCount(ointment::RUB_SOUND), 2);

    // A single rub from full opacity ends at 130 on its 25th step.
    tap(dabPoint(game, 4));
    const double single = elapsed();
    advanceTo(single + 2.5 + EPS);
    EXPECT_EQ(dab(game, 4)->getDisplayOpacity(), 130);
    EXPECT_EQ(bite(game, 4)->getDisplayOpacity(), 130);
}

TEST_F(OintmentTest, WithTheMosquitoesGoneTheLastRubAsksForTheWinOnceWithTheParticleThreeSecondsLater) {
    Mosquito& game = start();
    advanceUntil([&] { return game.wenzi[2]->getNumberOfRunningActions() == 0; }, 3);
    tapAll(game);
    EXPECT_TRUE(game.getWenziOver());
    coverAll(game);
    for (std::size_t i = 0; i < mosquito::BITE_COUNT; ++i)
        for (int rub = 0; rub < 2; ++rub)
            tap(dabPoint(game, i));
    const double last = elapsed();
    EXPECT_TRUE(ointment(game).getWinFlag());
    for (std::size_t i = 0; i < mosquito::BITE_COUNT; ++i)
        ointment(game).ointmentTouch(i, {"began", 0, 0});  // taps after the end count for nothing
    advanceTo(last + 3 - EPS);
    EXPECT_FALSE(game.hasWon());
    advanceTo(last + 3 + EPS);
    EXPECT_TRUE(game.hasWon());
    ASSERT_TRUE(game.parcticle);
    EXPECT_EQ(game.parcticle->getPosition(), game.patientPosition());
    EXPECT_FLOAT_EQ(game.parcticle->getScale(), 1.2f);
    advance(10);
    const auto commands = hostCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "hideb"), 1);
    EXPECT_EQ(playCount(treatment::PARTICLE_SOUND_1), 1);
}

TEST_F(OintmentTest, LeavingTheGameCancelsThePendingWinRequestAndTheCleanUpCanBeRepeated) {
    Mosquito& game = start();
    tapAll(game);
    coverAll(game);
    for (std::size_t i = 0; i < mosquito::BITE_COUNT; ++i)
        for (int rub = 0; rub < 2; ++rub)
            tap(dabPoint(game, i));
    std::weak_ptr<stage::Node> component = game.ointment;
    game.delRes();
    game.delRes();
    EXPECT_FALSE(game.ointment);
    EXPECT_TRUE(component.expired() || !component.lock()->getParent());
    advance(5);
    EXPECT_FALSE(game.hasWon());
    EXPECT_TRUE(hostCommands().empty());
}
