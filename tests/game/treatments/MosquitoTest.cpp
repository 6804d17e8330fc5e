// The mosquitoes: their flight in and the hint that shows where to tap, a tap knocking one down
// (and what is not a tap), the hint going for good, and the win that starts only once however
// both jobs end. The ointment step itself has its own tests; whole orders of play are in the
// whole-game runs.
#include <algorithm>

#include "app/config/MosquitoConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/treatments/Mosquito.hpp"
#include "tests/game/treatments/TreatmentFixture.hpp"

namespace {

using treat_test::TreatmentFixture;

class MosquitoTest : public TreatmentFixture {
  protected:
    Mosquito& start() {
        Mosquito& game = startTreatment<Mosquito>(7);
        advanceTo(3 + EPS);  // they have arrived
        return game;
    }
    stage::Vec2 body(Mosquito& game, std::size_t i) { return centre(*game.wenziAreas[i][1]); }
};

}  // namespace

TEST_F(MosquitoTest, AtOneSecondTheMosquitoesFlyInTheMonkeyIsBittenAndThenTheTubeComes) {
    Mosquito& game = startTreatment<Mosquito>(7);
    EXPECT_EQ(game.wenzi[0]->getScaleX(), -game.wenzi[0]->getScaleY()) << "the first one is mirrored";
    EXPECT_EQ(game.wenzi[0]->getPosition(), stage::Vec2(-200, cy() + 100));
    EXPECT_EQ(game.wenzi[2]->getPosition(), stage::Vec2(W() + 150, cy() - 600));
    advanceTo(1 + EPS);
    EXPECT_EQ(playCount(mosquito::MOSQUITO_SOUND), 1);
    EXPECT_EQ(game.animal->getPlayName(), mosquito::PATIENT_BITTEN);
    advanceTo(3 + EPS);
    for (std::size_t i = 0; i < mosquito::MOSQUITO_COUNT; ++i)
        EXPECT_LT(game.wenzi[i]->getPosition().distance(stage::Vec2(cx(), cy()) + mosquito::TARGETS[i]),
                  1e-3f);
    ASSERT_TRUE(game.handTip);
    EXPECT_FALSE(game.handTip->isVisible());
    advanceTo(3.5 + 2 * EPS);
    EXPECT_TRUE(game.handTip->isVisible()) << "the hint taps 2.5 s after the mosquitoes set off";
    const stage::Vec2 hint = game.handTip->getPosition() - mosquito::HINT_SHIFT - stage::Vec2(cx(), cy());
    EXPECT_TRUE(std::any_of(mosquito::TARGETS.begin(), mosquito::TARGETS.end(),
                            [&](stage::Vec2 t) { return t.distance(hint) < 1e-3f; }));
    ASSERT_TRUE(advanceUntil([&] { return game.animal->getPlayName() == mosquito::PATIENT_IDLE; }, 3));
    EXPECT_EQ(playCount(mosquito::OINTMENT_PROMPT), 1);
    for (const char* dab : mosquito::DAB_BONES)
        EXPECT_FALSE(game.animal->getBone(dab)->isDisplayShown());
    EXPECT_TRUE(advanceUntil(
        [&] {
            return game.ointmentTube->getTouchNode() && game.ointmentTube->getTouchNode()->isTouchEnabled();
        },
        1));
}

TEST_F(MosquitoTest, ATapKnocksAMosquitoDownWhereItIsAndOnlyATapThatEndsOnItCounts) {
    Mosquito& game = start();
    // Slid off before lifting: nothing.
    down(body(game, 1));
    moveFinger(body(game, 1) + stage::Vec2(0, -200));
    up(body(game, 1) + stage::Vec2(0, -200));
    EXPECT_TRUE(game.wenziFlag[1]);
    // Tapped in flight.
    Mosquito& fresh = startTreatment<Mosquito>(7);
    advanceTo(2);
    tap(body(fresh, 1));
    const stage::Vec2 struck = fresh.wenzi[1]->getPosition();
    EXPECT_FALSE(fresh.wenziFlag[1]);
    EXPECT_EQ(fresh.wenzi[1]->getPlayName(), mosquito::STRUCK);
    EXPECT_FALSE(fresh.handTip) << "the hint goes at the first mosquito tap";
    advance(0.5);
    EXPECT_EQ(fresh.wenzi[1]->getPositionX(), struck.x) << "its flight stopped where it was tapped";
    advance(1 + EPS);
    EXPECT_LT(fresh.wenzi[1]->getPosition().distance({struck.x, -300}), 1e-3f) << "straight down from there";
    EXPECT_EQ(playCount(mosquito::SWAT_SOUND), 1);
    // A second tap on it while it falls, and later ones: nothing.
    tap(body(fresh, 0));
    advance(0.5);
    tap(body(fresh, 0));
    EXPECT_EQ(playCount(mosquito::SWAT_SOUND), 2);
    EXPECT_FALSE(fresh.getWenziOver());
    advance(7);
    EXPECT_FALSE(fresh.handTip) << "and it does not come back";
    EXPECT_FALSE(fresh.hasWon());
}

TEST_F(MosquitoTest, TheWinStartsOnceWhateverAsksForItAgain) {
    Mosquito& game = start();
    game.showWin();
    advance(1);
    game.showWin();
    game.showWin();
    advance(12);
    const auto commands = hostCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "hideb"), 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "showf"), 1);
    EXPECT_EQ(playCount("win_7.ogg"), 1);
}

TEST_F(MosquitoTest, EveryHintPointLiesOnItsBite) {
    // The finger taps the hint points; the drawing must put bite i under point i.
    Mosquito& game = start();
    const auto& hints = game.ointment->spots.handTipPos;
    ASSERT_EQ(hints.size(), game.ointment->woundAreas.size());
    for (std::size_t i = 0; i < hints.size(); ++i)
        EXPECT_TRUE(game.ointment->woundAreas[i]->getCascadeBoundingBox().containsPoint(hints[i]))
            << "bite " << i + 1;
}
