// Whole-game runs with the autoplay bot: from the title through the waiting room into each of the
// three treatments and out again, checking the host commands and their timing, the celebration and
// the next patient's arrival; and the back button's route. Headless, on the virtual clock.
//
// With PELU_SHOTS set to a folder, each run also saves screenshots of the game in play and at its
// win there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/config/CharacterConfig.hpp"
#include "app/config/EyeConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/TripConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/BumpHead.hpp"
#include "app/treatments/Eye.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/core/BackgroundWork.hpp"
#include "engine/core/Director.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/Autoplay.hpp"

namespace {

constexpr double EPS = 0.05;

class CureRun : public test::BotRunFixture {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        startRun(11, 5);
    }
};

struct Case {
    int patient;
    const char* game;
};
// Test listings show the game, not the bytes of the pointer.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {
    *os << c.game << " (patient " << c.patient << ")";
}

class EachCure : public CureRun, public ::testing::WithParamInterface<Case> {};

TEST_P(EachCure, TheBotCuresThePatientAndTheCelebrationBringsTheNextWithTheBannerCommandsOnTime) {
    const Case c = GetParam();
    const std::size_t decodes = stage::TextureCache::instance().getSyncDecodeCount();
    enterLobby();
    lobby()->setLevel(c.patient);  // the child calls this patient from the ailment panel
    const int next = lobby()->sortAnimal[static_cast<std::size_t>(lobby()->saveLevel)];

    // The bot waits for the bubble's ailment picture and taps it.
    ASSERT_TRUE(playUntil([this] { return lobby()->getCure() != nullptr; }, 25)) << "no treatment started";
    const double built = now();
    auto* game = dynamic_cast<DemoBase*>(lobby()->getCure());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getName(), c.game);
    // The waiting room keeps one patient's figures decoded: this one's vignette and treatment.
    const auto own = SelScene::patientFigureSheets(c.patient);
    ASSERT_FALSE(own.empty());
    for (const auto& sheet : own) {
        auto texture = stage::TextureCache::instance().getTextureForKey(sheet);
        ASSERT_NE(texture, nullptr) << sheet;
        EXPECT_TRUE(texture->hasPixels()) << sheet;
    }
    for (int other = 1; other <= lobby::PATIENT_COUNT; ++other)
        for (const auto& sheet : SelScene::patientFigureSheets(other))
            if (std::find(own.begin(), own.end(), sheet) == own.end()) {
                auto texture = stage::TextureCache::instance().getTextureForKey(sheet);
                EXPECT_TRUE(texture == nullptr || !texture->hasPixels()) << sheet << " of patient " << other;
            }
    ASSERT_EQ(commandsSince(built - 1).size(), 1u);
    EXPECT_EQ(commandsSince(built - 1)[0].first, "showb");

    // Watching the child work: a miss that flies back, or drops that fall beside the eyes.
    bool missSeen = false;
    int shots = 0;
    auto watch = [&] {
        if (auto* trip = dynamic_cast<Trip*>(game))
            for (const auto& plaster : trip->woundplast)
                missSeen |= plaster->getLocalZOrder() == trip::PLASTER_Z && plaster->getRotation() > 1 &&
                            plaster->getRotation() < 99;  // turning back on its way to the tray
        if (auto* bump = dynamic_cast<BumpHead*>(game))
            missSeen |= !bump->collideFlag && bump->iceBag->getNumberOfRunningActions() > 0 &&
                        bump->iceBag->getLocalZOrder() == treatment::DRAGGED_TOOL_Z;
        if (auto* eye = dynamic_cast<Eye*>(game))
            for (const auto& drop : eye->waterDrops)
                missSeen |= drop->getPositionY() < 0 && drop->isVisible();
        if (shots < 2 && now() - built >= 4 + 6 * shots)
            shot(std::string(c.game) + "_play_" + std::to_string(++shots));
        return game->hasWon();
    };
    ASSERT_TRUE(playUntil(watch, 120)) << "the bot did not cure " << c.game;
    const double won = now();
    EXPECT_TRUE(missSeen) << "the child got it right first time";
    playFor(0.5);
    shot(std::string(c.game) + "_win");

    // 3 s later the lobby celebrates; 6.5 s after that the next patient walks in.
    ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 4));
    EXPECT_NEAR(now() - won, 3, EPS);
    playFor(1);
    shot(std::string(c.game) + "_celebration");
    ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 8));
    expectBannerCommandsAfterWin(won);
    if (HasFatalFailure()) return;
    ASSERT_NE(lobby()->getIllnessAnimal(), nullptr);
    EXPECT_EQ(lobby()->getIllnessAnimal()->index, next) << "the rotation goes on after the called patient";
    EXPECT_EQ(game->bg, nullptr) << "the treatment emptied itself";
    EXPECT_EQ(game->getParent(), lobby());
    // Every picture of the title, the loading scene, the lobby, the treatment and the celebration
    // was decoded in the background before it was needed: no frame stalled on a decode.
    EXPECT_EQ(stage::TextureCache::instance().getSyncDecodeCount(), decodes);
}

INSTANTIATE_TEST_SUITE_P(Treatments, EachCure,
                         ::testing::Values(Case{1, "Trip"}, Case{2, "Eye"}, Case{3, "BumpHead"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.game);
                         });

TEST_F(CureRun, TheBackButtonBringsTheNextPatientAtOnceWithoutCelebrationOrBannerCommands) {
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE("patient " + std::to_string(k));
        enterLobby();
        lobby()->setLevel(k);
        const int next = lobby()->sortAnimal[static_cast<std::size_t>(lobby()->saveLevel)];
        ASSERT_TRUE(playUntil([this] { return lobby()->getCure() && lobby()->getCure()->getParent(); }, 25));
        auto* game = dynamic_cast<DemoBase*>(lobby()->getCure());
        ASSERT_NE(game, nullptr);
        playFor(5);  // the child has started on it
        ASSERT_TRUE(playUntil([this] { return !bot->isBusy(); }, 10));
        ASSERT_FALSE(game->hasWon());
        const double pressed = now();
        tap(autoplay::ownCentre(*game->backBtn));  // the child gives up
        EXPECT_EQ(game->bg, nullptr);
        ASSERT_NE(lobby()->getIllnessAnimal(), nullptr);
        EXPECT_EQ(lobby()->getIllnessAnimal()->index, next) << "the next patient walks in at once";
        EXPECT_TRUE(audio->playingEffects().empty());
        EXPECT_EQ(audio->currentMusic(), "");
        playFor(12);
        EXPECT_FALSE(lobby()->blackLayer) << "no celebration";
        for (const auto& [command, at] : commandsSince(pressed))
            EXPECT_NE(command, "showf");
        EXPECT_TRUE(commandsSince(pressed).empty()) << "no banner command on this route";
        // Back to the title for the next case, as the home button would.
        lobby()->getHomeBtn()->setVisible(true);
        tap(autoplay::ownCentre(*lobby()->getHomeBtn()));
        ASSERT_TRUE(playUntil(
            [] {
                auto* scene = stage::Director::instance().getRunningScene();
                return scene && !scene->isTransition() && scene->getName() == "StartScene";
            },
            10));
    }
}

TEST_F(CureRun, TwoRunsWithOneSeedGiveTheSameHostLog) {
    auto run = [this] {
        enterLobby();
        lobby()->setLevel(1);
        EXPECT_TRUE(playUntil(
            [this] { return lobby()->getCure() && static_cast<DemoBase*>(lobby()->getCure())->hasWon(); },
            120));
        playFor(10);
        return hostLog;
    };
    auto first = run();
    TearDown();
    SetUp();
    auto second = run();
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first, second);
}

// Everything about a node tree that play can change, one line a node.
void describeTree(const stage::Node& node, int depth, std::string& out) {
    char line[256];
    std::snprintf(
        line, sizeof line, "%*s%s '%s' z%d at %.4f,%.4f scale %.4f,%.4f turn %.4f op %d %s acts %zu\n", depth,
        "", typeid(node).name(), node.getName().c_str(), node.getLocalZOrder(), node.getPosition().x,
        node.getPosition().y, node.getScaleX(), node.getScaleY(), node.getRotation(),
        node.getDisplayedOpacity(), node.isVisible() ? "shown" : "hidden", node.getNumberOfRunningActions());
    out += line;
    for (const auto& child : node.getChildren())
        describeTree(*child, depth + 1, out);
}

TEST_F(CureRun, AVisitDrawnEveryFrameAndOneNeverDrawnPlayAlike) {
    // Headless runs draw only the frames whose pixels are wanted: nothing in play may depend on
    // the drawing. One seeded visit from the title to the next patient's arrival, twice.
    auto run = [this](bool drawn) {
        drawFrames();
        stage::Director::instance().setDrawOnDemand(!drawn);
        std::vector<std::string> trees;
        enterLobby();
        lobby()->setLevel(1);
        bool cured = playUntil(
            [&] {
                if (stage::Director::instance().getFrameCount() % 120 == 0) {
                    trees.emplace_back();
                    describeTree(*stage::Director::instance().getRunningScene(), 0, trees.back());
                }
                return lobby()->getCure() && static_cast<DemoBase*>(lobby()->getCure())->hasWon();
            },
            120);
        EXPECT_TRUE(cured);
        playFor(10);
        trees.emplace_back();
        describeTree(*stage::Director::instance().getRunningScene(), 0, trees.back());
        return std::make_pair(hostLog, trees);
    };
    auto drawn = run(true);
    const std::uint64_t drawnFrame = stage::Director::instance().getDrawnFrame();
    TearDown();
    SetUp();
    auto undrawn = run(false);
    EXPECT_GT(drawnFrame, 1000u) << "the first run drew its frames";
    EXPECT_EQ(stage::Director::instance().getDrawnFrame(), 0u) << "the second drew none";
    ASSERT_GE(drawn.first.size(), 8u);
    EXPECT_EQ(drawn.first, undrawn.first);
    ASSERT_EQ(drawn.second.size(), undrawn.second.size());
    for (std::size_t i = 0; i < drawn.second.size(); ++i)
        ASSERT_EQ(drawn.second[i], undrawn.second[i]) << "node trees part at look " << i;
}

TEST_F(CureRun, AVisitLoadedWithoutThreadsPlaysAsOneLoadedByWorkers) {
    // The browser build loads on the UI thread a budget per frame; with deterministic loading the
    // game must play exactly alike, from the title to the next patient's arrival.
    auto run = [this](bool threaded) {
        stage::BackgroundWork::instance().setThreaded(threaded);
        const std::size_t decodes = stage::TextureCache::instance().getSyncDecodeCount();
        std::vector<std::string> trees;
        enterLobby();
        lobby()->setLevel(3);
        bool cured = playUntil(
            [&] {
                if (stage::Director::instance().getFrameCount() % 120 == 0) {
                    trees.emplace_back();
                    describeTree(*stage::Director::instance().getRunningScene(), 0, trees.back());
                }
                return lobby()->getCure() && static_cast<DemoBase*>(lobby()->getCure())->hasWon();
            },
            120);
        EXPECT_TRUE(cured);
        playFor(10);
        stage::BackgroundWork::instance().setThreaded(true);
        EXPECT_EQ(stage::TextureCache::instance().getSyncDecodeCount(), decodes) << "threaded: " << threaded;
        return std::make_pair(hostLog, trees);
    };
    auto threaded = run(true);
    TearDown();
    SetUp();
    auto alone = run(false);
    ASSERT_GE(threaded.first.size(), 8u);
    EXPECT_EQ(threaded.first, alone.first);
    ASSERT_EQ(threaded.second.size(), alone.second.size());
    for (std::size_t i = 0; i < threaded.second.size(); ++i)
        ASSERT_EQ(threaded.second[i], alone.second[i]) << "node trees part at look " << i;
}

}  // namespace
