// Whole-game runs of the fever (by the towel and by the cooling patch) and of the vaccination: the
// bot gets from the title into the waiting room, calls the patient, cures it as a child would, and
// the lobby celebrates once and calls the next patient, with the host's banner commands on time.
//
// With PELU_SHOTS set to a folder, each run saves screenshots of the game in play and at its win.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/Fever.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "app/treatments/Vaccine.hpp"
#include "engine/core/Director.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/Autoplay.hpp"

namespace {

constexpr double EPS = 0.05;

struct Case {
    const char* name;
    int patient;
    int botSeed;  // decides the bot's choices (Memory::luck) in this treatment
};
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << " (patient " << c.patient << ", bot seed " << c.botSeed << ")";
}

class FeverVaccineCure : public test::BotRunFixture, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        startRun(11, GetParam().botSeed);
    }
};

TEST_P(FeverVaccineCure, TheBotCuresThePatientWithOneCelebrationAndTheBannerCommandsOnTime) {
    const Case c = GetParam();
    ASSERT_TRUE(playUntil(
        [this] {
            auto* scene = stage::Director::instance().getRunningScene();
            return scene && !scene->isTransition() && lobby() == scene;
        },
        20))
        << "the bot did not get past the title";
    lobby()->setLevel(c.patient);
    const int next = lobby()->sortAnimal[static_cast<std::size_t>(lobby()->saveLevel)];
    ASSERT_TRUE(playUntil([this] { return lobby()->getCure() != nullptr; }, 25)) << "no treatment started";
    const double built = now();
    auto* game = dynamic_cast<DemoBase*>(lobby()->getCure());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(commandsSince(built - 1), (std::vector<std::pair<std::string, double>>{{"showb", built}}));

    auto* fever = dynamic_cast<Fever*>(game);
    auto* vaccine = dynamic_cast<Vaccine*>(game);
    ASSERT_TRUE(fever || vaccine);
    // What the child did on the way: a tool that missed and flew back, a cotton stroke that did
    // not count, the forehead tool it chose.
    bool missSeen = false, slowStrokeSeen = false, towelUsed = false, patchUsed = false;
    int shots = 0;
    auto watch = [&] {
        if (fever) {
            missSeen |=
                !fever->thermometerPlaced && fever->thermometer->getNumberOfRunningActions() > 0 &&
                fever->thermometer->getPositionX() < stage::Director::instance().getVisibleSize().width - 150;
            towelUsed |= fever->foreheadOccupied && fever->boundTowel;
            patchUsed |= fever->foreheadOccupied && fever->boundPatch;
        } else {
            slowStrokeSeen |= !vaccine->cuttonFlag && vaccine->cutton->getNumberOfRunningActions() > 0 &&
                              vaccine->cutton->getLocalZOrder() > 0;
            missSeen |= vaccine->cuttonFlag && vaccine->needle->isVisible() &&
                        vaccine->needle->getNumberOfRunningActions() > 0 &&
                        vaccine->needle->getLocalZOrder() > 0;
        }
        if (shots < 9 && now() - built >= 5 + 4 * shots)
            shot(std::string(c.name) + "_play_" + std::to_string(++shots));
        return game->hasWon();
    };
    ASSERT_TRUE(playUntil(watch, 150)) << "the bot did not cure " << c.name;
    const double won = now();
    EXPECT_TRUE(missSeen) << "the child got it right first time";
    if (fever) {
        const bool patch = std::string(c.name).find("patch") != std::string::npos;
        EXPECT_EQ(patchUsed, patch);
        EXPECT_EQ(towelUsed, !patch);
        EXPECT_EQ(fever->touchNum, patch ? 0 : 2);
        EXPECT_EQ(fever->winFlag, patch);
    } else {
        EXPECT_TRUE(slowStrokeSeen) << "a slow stroke over the spot";
        EXPECT_EQ(vaccine->cuttonAreaNum, 1);
    }
    playFor(0.5);
    shot(std::string(c.name) + "_win");

    ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 4));
    EXPECT_NEAR(now() - won, 3, EPS);
    ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 8));
    playFor(3);
    EXPECT_EQ(celebrations, 1);
    expectBannerCommandsAfterWin(won);
    if (HasFatalFailure()) return;
    ASSERT_NE(lobby()->getIllnessAnimal(), nullptr);
    EXPECT_EQ(lobby()->getIllnessAnimal()->index, next);
    EXPECT_EQ(game->bg, nullptr) << "the treatment emptied itself";
}

INSTANTIATE_TEST_SUITE_P(Cures, FeverVaccineCure,
                         ::testing::Values(Case{"Fever_towel", 5, 2}, Case{"Fever_patch", 5, 1},
                                           Case{"Vaccine", 6, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
