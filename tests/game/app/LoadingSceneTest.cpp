/*
 * Plays a started game to check the pause between two scenes and the achievement popup. The
 * fixture registers a bare target scene, starts the game and waits for the title, so each test
 * begins there. enterScene() then leads first to the loading scene and from it, about three
 * seconds later, to the target. The tests follow this through the director's target scene, moving
 * game time on with advance() or advanceUntil().
 */
#include <gtest/gtest.h>

#include "app/config/DisplayConfig.hpp"
#include "app/elements/AchievementMgr.hpp"
#include "app/elements/AchievementPopup.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/LoadingScene.hpp"
#include "engine/core/Director.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "support/game/GameFixture.hpp"

namespace {

// Stands for any scene to go to; its name is what the tests wait for.
class Plain : public GameScene {
  public:
    Plain() { setName("Target"); }
};

class LoadingSceneTest : public test::GameFixture {
  protected:
    // The class is registered before any test asks for it by name. If the title does not come
    // within 3 s, the fatal check ends the set-up and the test body is not run.
    void SetUp() override {
        GameFixture::SetUp();
        SceneClasses::add("Target",
                          {[](const SceneArgs&) { return std::make_shared<Plain>(); }, nullptr, nullptr});
        startGame();
        ASSERT_TRUE(advanceUntil([&] { return running() && running()->getName() == "StartScene"; }, 3.0));
    }
    // The class list is shared between tests, so the entry is taken out again and does not leak
    // into the next one.
    void TearDown() override {
        SceneClasses::remove("Target");
        GameFixture::TearDown();
    }
    // While a transition runs, the director's running scene is the transition itself; the target
    // scene is the one it leads to. It can be null early on, so the wait in the set-up tests for
    // that first.
    stage::Scene* running() { return stage::Director::instance().getTargetScene(); }
};

}  // namespace

TEST_F(LoadingSceneTest, ComesBetweenTwoScenesAndEntersTheTargetAfterThreeSeconds) {
    app::sceneMgr().enterScene("Target", {}, "FADEDOWN", 1.0f);
    ASSERT_TRUE(advanceUntil([&] { return dynamic_cast<LoadingScene*>(running()) != nullptr; }, 1.0));
    auto* loading = dynamic_cast<LoadingScene*>(running());
    EXPECT_EQ(loading->fullname, "LoadingScene");
    // The name only starts with the class name, so the exact comparison is made on fullname
    // instead.
    EXPECT_EQ(loading->getName().rfind("LoadingScene", 0), 0u) << "named with a time suffix";
    EXPECT_FALSE(stage::Director::instance().getRunningScene()->isTransition()) << "it comes in at once";

    const float w = CONFIG_SCREEN_WIDTH;
    EXPECT_FLOAT_EQ(loading->character()->getPositionX(), w / 2 - 15);
    EXPECT_FLOAT_EQ(loading->character()->getScale(), 0.9f);
    EXPECT_EQ(loading->character()->getLocalZOrder(), 3);
    // The dots stand 43 points apart, at 133, 176 and 219 right of the middle.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(loading->dots()[i]->getPositionX(), w / 2 + 133 + 43 * i);
        EXPECT_FLOAT_EQ(loading->dots()[i]->getPositionY(), 76.8f);
    }
    // The first dot hops at once, the second 0.06 s later; a hop is 0.3 s, 28 points high.
    advance(0.15);
    // Halfway through its hop the first dot is near the 28-point top, so 20 leaves some slack. The
    // second is about 0.09 s into its own hop and already above the third, which starts later.
    EXPECT_GT(loading->dots()[0]->getPositionY(), 76.8f + 20);
    EXPECT_GT(loading->dots()[1]->getPositionY(), loading->dots()[2]->getPositionY());
    // Makes 2.95 s in all, just short of the change; the target then has half a second to appear.
    advance(2.8);
    EXPECT_EQ(running(), loading) << "still the loading scene before 3 s";
    ASSERT_TRUE(advanceUntil([&] { return running() && running()->getName() == "Target"; }, 0.5));
    EXPECT_TRUE(stage::Director::instance().getRunningScene()->isTransition())
        << "the target comes in by its own transition";
}

// The missing name does not stop the loading scene from coming on. It is looked up only when that
// scene moves on, and the 4 s here reach well past that moment.
TEST_F(LoadingSceneTest, AnUnknownTargetFailsInTheOnwardCallAndTheLoadingSceneStays) {
    app::sceneMgr().enterScene("Missing", {}, "", std::nullopt);
    ASSERT_TRUE(advanceUntil([&] { return dynamic_cast<LoadingScene*>(running()) != nullptr; }, 1.0));
    auto* loading = running();
    advance(4);
    EXPECT_EQ(running(), loading);
}

TEST_F(LoadingSceneTest, AchievementPopupFadesInBurstsTwiceAndFadesOut) {
    auto* scene = running();
    std::size_t before = scene->getChildrenCount();
    achievement::showPopup();
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    // The popup is added to the running scene as its last child, and that scene keeps it alive for
    // the whole test.
    stage::Node* icon = scene->getChildren().back().get();
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0.8f * CONFIG_SCREEN_WIDTH);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 448);
    EXPECT_EQ(icon->getOpacity(), 0);
    // Counts the particle systems directly under the icon; each successful cast adds one.
    auto bursts = [&] {
        int n = 0;
        for (auto& c : icon->getChildren())
            n += dynamic_cast<stage::ParticleSystem*>(c.get()) != nullptr;
        return n;
    };
    // The checks fall at 0.45, 0.55, 1.05 and 4.05 s: the first burst comes around half a second,
    // the second within the next half, and the fade-out is over by the last.
    advance(0.45);
    EXPECT_EQ(bursts(), 0);
    advance(0.1);
    EXPECT_EQ(bursts(), 1);
    advance(0.5);
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(icon->getOpacity(), 255);
    advance(3);
    EXPECT_EQ(icon->getOpacity(), 0);
    EXPECT_EQ(icon->getParent(), scene) << "the icon stays until its scene goes";
}
