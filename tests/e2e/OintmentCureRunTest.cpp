// Whole-game runs of the two ointment treatments with the autoplay bot: the thorns pulled and the
// wounds rubbed, and the mosquito bites cured in each of the three orders in which the two jobs can
// end (rubbing last; mosquitoes last, long after the rubbing; mosquitoes last, just after it). Each
// run checks the win, its particle, exactly one celebration and the host commands around it.
// Headless, on the virtual clock.
//
// With PELU_SHOTS set to a folder, each run also saves screenshots of the game in play and at its
// win there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/Paths.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "app/treatments/Mosquito.hpp"
#include "app/treatments/Prick.hpp"
#include "engine/core/Director.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/Autoplay.hpp"
#include "tools/OintmentPlans.hpp"

namespace {

constexpr double EPS = 0.05;

class OintmentRun : public test::BotRunFixture {
  protected:
    void start(std::uint64_t botSeed) { startRun(11, botSeed); }
    // Through the title into the waiting room, then the child calls patient k from the panel and
    // the bot taps the bubble's picture.
    DemoBase* callPatient(int k) {
        EXPECT_TRUE(playUntil([this] { return inLobby(); }, 20));
        lobby()->setLevel(k);
        EXPECT_TRUE(playUntil([this] { return lobby()->getCure() != nullptr; }, 25));
        built = now();
        return dynamic_cast<DemoBase*>(lobby()->getCure());
    }
    int soundsSince(const std::string& role, double t) const {
        std::string path = orv::getMusicPath(role);
        int n = 0;
        for (const auto& event : audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStarted))
            n += event.name == path && event.time >= t - 1e-9;
        return n;
    }
    // From the win on: the patient smiles (under the particle's chime if there is one), 3 s later
    // "hideb" and the one celebration, 6.5 s after that "showf" and the next patient. Sounds load on
    // first use, so they are counted at the end.
    void expectOneCelebration(DemoBase& game, double won, const std::string& name, bool particle) {
        playFor(0.5);
        shot(name + "_win");
        ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 4));
        EXPECT_NEAR(now() - won, 3, EPS);
        ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 8));
        playFor(4);  // a late second win request would show here
        expectBannerCommandsAfterWin(won);
        if (HasFatalFailure()) return;
        EXPECT_EQ(celebrations, 1);
        EXPECT_EQ(soundsSince(treatment::demoRow(game.aniIndex).winSound, won), 1);
        EXPECT_EQ(soundsSince(treatment::PARTICLE_SOUND_1, won - 0.02), particle ? 1 : 0);
        EXPECT_EQ(game.bg, nullptr) << "the treatment emptied itself";
    }

    double built = 0;
};

TEST_F(OintmentRun, TheBotPullsTheSevenThornsRubsInTheOintmentAndTheGiraffeCelebratesOnce) {
    start(5);
    auto* game = dynamic_cast<Prick*>(callPatient(4));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(commandsSince(built - 1).size(), 1u);
    EXPECT_EQ(commandsSince(built - 1)[0].first, "showb");

    std::optional<double> thornsOut, lastRub;
    bool shotThorns = false, shotRub = false;
    ASSERT_TRUE(playUntil(
        [&] {
            if (!shotThorns && std::count(game->ciFlag.begin(), game->ciFlag.end(), false) >= 3) {
                shotThorns = true;
                shot("Prick_play_thorns");
            }
            if (!thornsOut && game->curState == Prick::State::ointment) thornsOut = now();
            if (game->ointment && !shotRub && game->ointment->ygNum[0] == 1) {
                shotRub = true;
                shot("Prick_play_rubbing");
            }
            if (game->ointment && !lastRub && game->ointment->getWinFlag()) lastRub = now();
            return game->hasWon();
        },
        150))
        << "the bot did not cure the thorns";
    const double won = now();
    ASSERT_TRUE(thornsOut && lastRub);
    EXPECT_LT(*thornsOut, *lastRub);
    EXPECT_NEAR(won - *lastRub, 2.5, EPS) << "the win comes 2.5 s after the last rub";
    EXPECT_NE(game->parcticle, nullptr) << "with the sparkle ring";
    expectOneCelebration(*game, won, "Prick", true);
}

struct Order {
    std::uint64_t seed;
    autoplay::MosquitoTiming timing;
    const char* name;
    bool particle;  // the win comes from the rubbing's request (with the particle)
};
// Test listings show the order, not the bytes of the row.
[[maybe_unused]] void PrintTo(const Order& o, std::ostream* os) {
    *os << o.name << " (bot seed " << o.seed << ")";
}

class EachOrder : public OintmentRun, public ::testing::WithParamInterface<Order> {};

TEST_P(EachOrder, TheMosquitoPatientIsCuredOnceWhicheverJobEndsLast) {
    const Order order = GetParam();
    start(order.seed);
    auto* game = dynamic_cast<Mosquito*>(callPatient(7));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(commandsSince(built - 1).size(), 1u);
    EXPECT_EQ(commandsSince(built - 1)[0].first, "showb");

    std::optional<double> lastRub, lastMosquito, firstMosquito;
    bool shotPlay = false;
    ASSERT_TRUE(playUntil(
        [&] {
            int gone = static_cast<int>(std::count(game->wenziFlag.begin(), game->wenziFlag.end(), false));
            if (gone > 0 && !firstMosquito) firstMosquito = now();
            if (gone == 3 && !lastMosquito) lastMosquito = now();
            if (game->ointment && !lastRub && game->ointment->getWinFlag()) lastRub = now();
            if (!shotPlay && game->ointment && game->ointment->curState == OintmentAndRed::State::ca_oint &&
                now() - built > 8) {
                shotPlay = true;
                shot(std::string("Mosquito_play_") + order.name);
            }
            return game->hasWon();
        },
        150))
        << "the bot did not cure the bites";
    const double won = now();
    ASSERT_TRUE(lastRub && lastMosquito && firstMosquito);
    switch (order.timing) {
        case autoplay::MosquitoTiming::Before:
            EXPECT_LT(*lastMosquito, *lastRub);
            EXPECT_NEAR(won - *lastRub, 3, EPS);
            break;
        case autoplay::MosquitoTiming::During:
            EXPECT_LT(*firstMosquito, *lastRub) << "some went before the rubbing ended";
            EXPECT_GT(*lastMosquito, *lastRub);
            EXPECT_LT(*lastMosquito - *lastRub, 3);
            EXPECT_NEAR(won - *lastRub, 3, EPS)
                << "the rubbing's request wins; the mosquitoes' own comes too late";
            break;
        case autoplay::MosquitoTiming::After:
            EXPECT_GE(*lastMosquito - *lastRub, 3);
            EXPECT_NEAR(won - *lastMosquito, 3, EPS);
            break;
    }
    EXPECT_EQ(game->parcticle != nullptr, order.particle);
    EXPECT_TRUE(game->winStarted());
    expectOneCelebration(*game, won, std::string("Mosquito_") + order.name, order.particle);
}

INSTANTIATE_TEST_SUITE_P(
    WinOrders, EachOrder,
    ::testing::Values(Order{2, autoplay::MosquitoTiming::Before, "RubbingLast", true},
                      Order{1, autoplay::MosquitoTiming::During, "MosquitoesJustAfter", true},
                      Order{5, autoplay::MosquitoTiming::After, "MosquitoesLongAfter", false}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
