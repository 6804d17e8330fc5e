// The pieces of a whole-game run around the bot: the cure goal that reports a stuck game, and the
// named screenshots of every visit's key moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/KeyMoments.hpp"
#include "app/ScreenshotSaver.hpp"
#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/core/Director.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameFixture.hpp"
#include "tools/Autoplay.hpp"
#include "tools/CureGoal.hpp"

namespace {

class WholeRun : public test::GameFixture {};

// A seeded bot run drawn only for the named pictures of its key moments, saved to a scratch folder.
class KeyMomentRun : public WholeRun {
  protected:
    void SetUp() override {
        WholeRun::SetUp();
        addGameTreatments();
        drawFrames();
        stage::Director::instance().setDrawOnDemand(true);
        saver = std::make_unique<ScreenshotSaver>(*renderer);
        moments = std::make_unique<KeyMoments>(*saver, folder.path().string());
        startGame(3);
    }
    // One frame; the bot plays it unless told to keep its hands off.
    void frame(bool botPlays = true) {
        if (botPlays) bot.beforeUpdate(0, FRAME);
        frames(1);
        moments->afterUpdate(0, FRAME);
    }

    test::TempFolder folder;
    std::unique_ptr<ScreenshotSaver> saver;
    std::unique_ptr<KeyMoments> moments;
    Autoplay bot{3};
};

// The 120 s bound on the loop only keeps the test from hanging. The goal has to give its verdict
// well before it, counted from the start because the untouched title makes no progress.
TEST_F(WholeRun, AGameThatDoesNotMoveOnForAMinuteIsReportedStuckWhereItStands) {
    startGame();
    CureGoal goal(1);
    // Nobody touches the title: nothing moves on.
    while (!goal.exitCode() && now() < 120) {
        frames(1);
        goal.afterStep(now());
    }
    ASSERT_EQ(goal.exitCode(), 1);
    EXPECT_NEAR(now(), CureGoal::STUCK_AFTER, 0.1);
    EXPECT_NE(goal.reason().find("stuck"), std::string::npos) << goal.reason();
    EXPECT_NE(goal.reason().find("StartScene"), std::string::npos) << goal.reason();
    EXPECT_NE(goal.reason().find("0 of 1 cures"), std::string::npos) << goal.reason();
    EXPECT_EQ(goal.reason().find('\n'), std::string::npos) << "one line";
}

TEST_F(KeyMomentRun, EveryVisitLeavesANamedPictureOfEachKeyMoment) {
    CureGoal goal(1);
    bool jumped = false;
    while (!goal.exitCode() && now() < 200) {
        // Straight to the eye drops, whatever the shuffle brings first.
        if (!jumped && SelScene::running() && SelScene::running()->getIllnessAnimal()) {
            SelScene::running()->setLevel(2);
            jumped = true;
        }
        frame();
        goal.afterStep(now());
    }
    ASSERT_EQ(goal.exitCode(), 0) << goal.reason();
    const auto& saved = moments->saved();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front(), "title-1.png");
    std::vector<std::string> cured;
    for (const auto& name : saved) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / name)) << name;
        if (auto at = name.find("-patient2-"); name.rfind("visit", 0) == 0 && at != std::string::npos)
            cured.push_back(name.substr(at + 10));
    }
    EXPECT_EQ(cured, (std::vector<std::string>{"arrival.png", "vignette.png", "bubble.png", "treatment.png",
                                               "tool1.png", "win.png", "celebration.png"}));
    EXPECT_LT(stage::Director::instance().getDrawnFrame(), stage::Director::instance().getFrameCount())
        << "frames are drawn only for their pictures";
}

// A child who leaves a treatment by its back button as soon as it opens: the shots of that
// treatment (its room, its tools) are not taken of the waiting room the back button brings back.
TEST_F(KeyMomentRun, ATreatmentLeftAtOnceLeavesNoPictureOfTheWaitingRoomUnderItsName) {
    bool left = false;
    double leftAt = 0;
    while (now() < 120 && (!left || now() < leftAt + 10)) {
        SelScene* lobby = SelScene::running();
        auto* game = lobby ? dynamic_cast<DemoBase*>(lobby->getCure()) : nullptr;
        if (!left && game && game->backBtn && game->backBtn->isVisible()) {
            tap(game->backBtn->getParent()->convertToWorldSpace(game->backBtn->getPosition()));
            left = true;
            leftAt = now();
        }
        frame(!left);
    }
    ASSERT_TRUE(left) << "no treatment opened";
    bool arrived = false;
    for (const auto& name : moments->saved()) {
        if (name.rfind("visit01-", 0) != 0) continue;
        arrived |= name.find("-arrival.png") != std::string::npos;
        for (const char* moment : {"-treatment.png", "-tool1.png", "-win.png"})
            EXPECT_EQ(name.find(moment), std::string::npos) << name;
    }
    EXPECT_TRUE(arrived) << "the visit's own shots are still taken";
}

}  // namespace
