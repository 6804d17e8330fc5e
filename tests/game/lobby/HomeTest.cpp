// Leaving the lobby: the home button and the back key lead to the title; entering and leaving
// start and stop the lobby's music.
#include "app/characters/TipAnimal.hpp"
#include "engine/core/TransitionScene.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::createdCures;
using lobby_test::LobbyFixture;

// Checks the ways out of the lobby, by home button and by back key, and the music on entering and
// leaving. The shared helper follows the director's running scene from the loading scene through
// the transition to the title, so it must be called right after the press that leaves. Its checks
// run in that order, each wait taking up where the one before stopped.
class Home : public LobbyFixture {
  protected:
    // The title arrives after the loading scene through a 1 s FADEDOWN.
    void expectTitleThroughLoadingAndFadeDown() {
        auto& director = stage::Director::instance();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(advanceUntil(
            [&] {
                auto* scene = dynamic_cast<GameScene*>(director.getRunningScene());
                return scene && scene->fullname == "LoadingScene";
            },
            2));
        EXPECT_NE(audio->currentMusic(), orv::getMusicPath(lobby::MUSIC))
            << "the lobby's music stopped on leaving";
        stage::TransitionScene* transition = nullptr;
        // The assignment inside the condition keeps the transition it found. The pointer is used
        // before any further frame runs, while that transition is still the running scene.
        ASSERT_TRUE(advanceUntil(
            [&] { return (transition = dynamic_cast<stage::TransitionScene*>(director.getRunningScene())); },
            6));
        EXPECT_EQ(transition->getInScene()->getName(), "StartScene");
        EXPECT_FLOAT_EQ(transition->getDuration(), 1.0f);
        EXPECT_TRUE(stage::TransitionScene::hasStyle("FADEDOWN"));
        // The limit of 1.1 seconds is just above the transition's own duration, so a slower change
        // fails.
        ASSERT_TRUE(advanceUntil([&] { return director.getRunningScene()->getName() == "StartScene"; }, 1.1));
    }
};

}  // namespace

TEST_F(Home, EnteringTheLobbyHidesTheBannerAndStartsItsMusic) {
    frames(1);  // sounds start at the frame after they were asked for
    EXPECT_EQ(audio->currentMusic(), orv::getMusicPath(lobby::MUSIC));
    auto calls = host->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().command, "hideb");
}

TEST_F(Home, TheHomeButtonClicksAndLeadsToTheTitle) {
    // At 11 seconds the complaint and the vignette are under way, so the exit happens in the
    // middle of the script.
    advanceTo(11);
    tapNode(*lobby().getHomeBtn());
    frames(1);
    EXPECT_EQ(effectStarts(orv::BTN_CLICK_SOUND).size(), 1u);
    // Other steps may have stopped all effects before, so only a rise from this count shows that
    // leaving did it.
    const int stops = audio->stopAllEffectsCount();
    expectTitleThroughLoadingAndFadeDown();
    EXPECT_GT(audio->stopAllEffectsCount(), stops) << "leaving stopped every sound";
}

TEST_F(Home, TheBackKeyLeadsToTheTitleAlsoDuringATreatment) {
    SelScene& room = lobby();
    advanceTo(16.7);
    tapNode(*room.peluTip->tipSprite[static_cast<std::size_t>(patient() - 1)]);
    advance(0.7);
    ASSERT_EQ(createdCures().size(), 1u);
    // With the home button hidden by the treatment, the back key is the way out being tested.
    ASSERT_FALSE(room.getHomeBtn()->isVisible());
    stage::Director::instance().dispatchKey("back");
    EXPECT_TRUE(effectStarts(orv::BTN_CLICK_SOUND).empty()) << "the key does not click";
    expectTitleThroughLoadingAndFadeDown();
}

TEST_F(Home, AHomeButtonRunsItsCallbackAfterATapButNotForTheBackKey) {
    int calls = 0;
    auto button = HomeBtn::create("StartScene", [&calls] { ++calls; });
    // The button places itself at 6 percent of the width and 91 percent of the 640 high stage,
    // that is at y 582.4.
    EXPECT_EQ(button->getPosition(), stage::Vec2(0.06f * 2 * cx(), 0.91f * 640));
    EXPECT_FLOAT_EQ(button->getScale(), 0.55f);
    lobby().addChild(button, 99);
    stage::Director::instance().dispatchKey("back");
    // The key is pressed first so that the count of 0 is its own result; the tap that follows must
    // still run the callback, although the key has already asked for the title.
    EXPECT_EQ(calls, 0);
    tapNode(*button);
    EXPECT_EQ(calls, 1);
    expectTitleThroughLoadingAndFadeDown();
}
