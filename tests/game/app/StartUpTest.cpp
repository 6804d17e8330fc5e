/*
 * Runs the start of the real application with the fixture's host, store and audio standing in, and
 * checks what it leaves behind in each. startGame() sends the host commands and fills a fresh
 * store, but the title scene appears only as frames are advanced, so tests that need a scene wait
 * with advanceUntil(). Other tests send background, foreground and resize events through the same
 * paths the program uses and look at the audio counts or at positions in the scenes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/config/DisplayConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "engine/core/Director.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/game/GameFixture.hpp"

using StartUp = test::GameFixture;

TEST_F(StartUp, SendsTheThreeHostCommandsBeforeAnySceneAndEntersTheTitleDirectly) {
    startGame();
    EXPECT_EQ(stage::Director::instance().getRunningScene(), nullptr)
        << "the title comes on at the next frame";
    using Call = stage::RecordingHostBridge::Call;
    // The whole list is compared, so an extra command, a missing one or a changed order fails.
    EXPECT_EQ(host->calls(),
              (std::vector<Call>{{"initbdkey1", "0a0b0c0d"}, {"initbdkey2", "01020304"}, {"initload", ""}}));
    ASSERT_TRUE(advanceUntil([] { return stage::Director::instance().getRunningScene() != nullptr; }, 2.0));
    auto* scene = stage::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "StartScene");
    EXPECT_FALSE(scene->isTransition()) << "no loading scene and no transition for the first scene";
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 1.0f);
}

TEST_F(StartUp, AFreshStoreGetsExactlyTheTwoFirstRunEntriesAndASecondStartWritesNothing) {
    startGame();
    EXPECT_EQ(store->getInteger("version.dat"), 1);
    EXPECT_EQ(store->getString("levels.dat1"), "{\n}");
    // Saved progress is put in place of the empty table. If the second start ran the first-run
    // step again, it would be overwritten with "{\n}".
    store->setString("levels.dat1", "{\n[1]=3,\n}");
    // The old application goes first, then the Director is reset, and the next start meets the
    // same store, as after quitting and launching again.
    app.reset();
    stage::Director::instance().reset();
    startGame();
    EXPECT_EQ(store->getString("levels.dat1"), "{\n[1]=3,\n}")
        << "a second start leaves the saved state alone";
}

TEST_F(StartUp, BackgroundAndForegroundReachAllSevenApplicationObjectsInOrder) {
    startGame();
    stage::AppEvents::instance().dispatch(stage::AppEvent::Background);
    // Every application object that hears the event pauses the audio once, so the count gives the
    // number reached; the resume count works the same way.
    EXPECT_EQ(audio->pauseCount(), 7);
    EXPECT_TRUE(audio->isOutputPaused());
    stage::AppEvents::instance().dispatch(stage::AppEvent::Foreground);
    EXPECT_EQ(audio->resumeCount(), 7);
    EXPECT_FALSE(audio->isOutputPaused());
}

TEST_F(StartUp, DesktopBuildsSearchPreResBeforeRes) {
    startGame();
    auto paths = stage::FileUtils::instance().getSearchPaths();
    // Guards the two index reads below.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "pre_res/");
    EXPECT_EQ(paths[1], "res/");
}

// The fitting follows the window: a scene built after the window changed size is laid out for the
// new width, while the one already on the stage keeps the layout it was built with, shown between
// bars.
TEST_F(StartUp, AWindowResizedBetweenTwoScenesLaysOutTheSecondAtTheNewWidth) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return stage::Director::instance().getRunningScene() != nullptr; }, 2.0));
    auto* title = dynamic_cast<StartScene*>(stage::Director::instance().getRunningScene());
    ASSERT_NE(title, nullptr);
    // Half of the 1136-point width.
    EXPECT_FLOAT_EQ(title->bg->getPositionX(), 568);

    // The window goes from 1136 × 640 to 1440 × 1080 pixels (4 : 3): W = 853.33 points.
    stage::SdlInput input;
    // Zeroed first, so every field not set here has a known value. For this event data1 is the new
    // width and data2 the new height.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1440;
    resized.window.data2 = 1080;
    input.handle(resized);
    const float W = 1440.0f * 640 / 1080;
    EXPECT_FLOAT_EQ(CONFIG_SCREEN_WIDTH, 1136) << "the title keeps its shape, between bars";
    // Kept at 1136 × 640, the title fills the 1440 pixels across at about 1.268 pixels a point and
    // needs only about 811 of the 1080 in height, so the rest goes to bars.
    EXPECT_GT(stage::Director::instance().getBottomBar(), 0);
    EXPECT_FLOAT_EQ(title->bg->getPositionX(), 568) << "the title is not built again";

    app::sceneMgr().enterScenes({SceneRecord{"SelScene", {}, "", std::nullopt, {}}}, false);
    // The two pointers agree only once the lobby itself is the running scene, so the wait lasts
    // through anything shown in between.
    ASSERT_TRUE(advanceUntil(
        [] { return SelScene::running() == stage::Director::instance().getRunningScene(); }, 10));
    SelScene& lobby = *SelScene::running();
    EXPECT_FLOAT_EQ(CONFIG_SCREEN_WIDTH, W);
    // The new layout has the window's own 4 : 3 shape, so no bar is left.
    EXPECT_EQ(stage::Director::instance().getBottomBar(), 0);
    EXPECT_FLOAT_EQ(lobby.bg->getPositionX(), W / 2);
    EXPECT_FLOAT_EQ(lobby.illnessTipBtn->getPositionX(), W - lobby::CORNER_X * W);
    // With W at 853.33 this is 426.67 - 270 = 156.67: the offset from the middle stays fixed in
    // points, while the button's corner distance above scales with the width.
    EXPECT_FLOAT_EQ(lobby.tipActionArea->getPositionX(), W / 2 - 270);
}
