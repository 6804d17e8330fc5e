/*
 * Plays the game with the bot and keeps a timed log that tests can check. startRun() has to come
 * first, because play() uses the bot it creates. The longer runs repeat play(), which fills the
 * log that commandsSince() and the banner check read.
 */
#include "support/game/BotRunFixture.hpp"

#include <cstdlib>
#include <filesystem>

#include "app/scenes/SelScene.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/core/Director.hpp"

namespace test {

void BotRunFixture::startRun(std::uint64_t gameSeed, std::uint64_t botSeed) {
    if (const char* shots = std::getenv("PELU_SHOTS")) shotFolder = shots;
    addGameTreatments();
    startGame(gameSeed);
    bot = std::make_unique<Autoplay>(botSeed);
    hostLog.clear();
    // Commands the host received during start-up lie at or after this index, so the first play()
    // logs them with that frame's time.
    logged = 0;
}

void BotRunFixture::play() {
    // The bot goes first so its touch is in place when the frame steps; commands are stamped
    // afterwards, with the time at the frame's end.
    bot->beforeUpdate(0, FRAME);
    frames(1);
    const auto& calls = host->calls();
    for (std::size_t i = logged; i < calls.size(); ++i)
        hostLog.push_back({calls[i].command, now()});
    logged = calls.size();
    bool celebrating = lobby() && lobby()->isCelebrating();
    if (celebrating && !wasCelebrating) ++celebrations;
    wasCelebrating = celebrating;
}

void BotRunFixture::playFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
        play();
}

SelScene* BotRunFixture::lobby() {
    return SelScene::running();
}

bool BotRunFixture::inLobby() {
    auto* scene = stage::Director::instance().getRunningScene();
    return scene && !scene->isTransition() && lobby() == scene;
}

void BotRunFixture::enterLobby() {
    ASSERT_TRUE(playUntil([this] { return inLobby(); }, 20)) << "the bot did not get past the title";
}

std::vector<std::pair<std::string, double>> BotRunFixture::commandsSince(double t) const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& entry : hostLog)
        if (entry.second >= t - 1e-9) out.push_back(entry);
    return out;
}

void BotRunFixture::expectBannerCommandsAfterWin(double won) const {
    constexpr double EPS = 0.05;
    auto commands = commandsSince(won);
    // A third command since the win fails too, and stopping here keeps the indexing below in
    // range.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].first, "hideb");
    EXPECT_NEAR(commands[0].second - won, 3, EPS);
    EXPECT_EQ(commands[1].first, "showf");
    EXPECT_NEAR(commands[1].second - commands[0].second, 6.5, EPS);
}

void BotRunFixture::shot(const std::string& name) {
    if (shotFolder.empty()) return;
    std::filesystem::create_directories(shotFolder);
    screenshot((std::filesystem::path(shotFolder) / (name + ".png")).string());
}

}  // namespace test
