// Long play: round after round of visits (a cure of each treatment the bot can play, and one visit
// left by the back button) must leave the waiting room as it found it. The node, texture, sound and
// action counts, taken each time the next patient walks in, stay flat from round to round.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/core/Director.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/Autoplay.hpp"
#include "tools/PlayCounts.hpp"

namespace {

class LongPlay : public test::BotRunFixture {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        startRun(13, 9);
    }
    DemoBase* game() { return dynamic_cast<DemoBase*>(lobby()->getCure()); }

    // Calls the patient from the panel and lets the bot start its treatment.
    void startVisit(int patient) {
        lobby()->setLevel(patient);
        ASSERT_TRUE(playUntil([&] { return game() && game()->bg && game()->aniIndex == patient; }, 25))
            << "no treatment for patient " << patient;
    }
    void cure(int patient) {
        startVisit(patient);
        ASSERT_TRUE(playUntil([&] { return game()->hasWon(); }, 120))
            << "patient " << patient << " not cured";
        ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 4));
        ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 8));
    }
    void giveUp(int patient) {
        startVisit(patient);
        ASSERT_TRUE(playUntil([this] { return !bot->isBusy(); }, 10));
        ASSERT_TRUE(playUntil([&] { return game()->backBtn->isTouchEnabled(); }, 10));
        tap(autoplay::ownCentre(*game()->backBtn));
        frames(1);
    }
};

TEST_F(LongPlay, RoundsOfVisitsKeepTheCountsFlat) {
    ASSERT_TRUE(playUntil([this] { return inLobby(); }, 20));
    std::vector<PlayCounts> rounds;
    for (int round = 0; round < 4; ++round) {
        giveUp(1 + round % 3);
        if (HasFatalFailure()) return;
        for (int patient : {1, 2, 3}) {
            cure(patient);
            if (HasFatalFailure()) return;
        }
        rounds.push_back(PlayCounts::now());
        std::cout << "round " << round + 1 << ": " << rounds.back().text() << '\n';
    }
    // The first round fills the caches: every picture and sound of the three games has been used.
    for (std::size_t r = 2; r < rounds.size(); ++r)
        EXPECT_FALSE(rounds[r].grewFrom(rounds[1]))
            << "round " << r + 1 << ": " << rounds[r].text() << " after " << rounds[1].text();
}

}  // namespace
