// The title screen: its figures and swinging stars, the logo's drop and the voice clip, the one
// activation of the play control, the back key, and clean-up on leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/TitleConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/TransitionScene.hpp"
#include "support/game/GameFixture.hpp"

namespace {

using Event = stage::RecordingAudioBackend::Event;

// Brings the game to the running title before each test, so a test body can dereference
// runningTitle() at once.
class Title : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null title.
        ASSERT_TRUE(advanceUntil([] { return runningTitle() != nullptr; }, 10));
        t0 = now();
    }

    // Null while any other scene runs, a transition included, which makes it usable as a condition
    // to wait on.
    static StartScene* runningTitle() {
        return dynamic_cast<StartScene*>(stage::Director::instance().getRunningScene());
    }
    // Prefers the full name and falls back to the scene's own name. A scene that is no GameScene
    // gives "transition" or an empty string. Some scene must be running, because that branch
    // dereferences it.
    static std::string runningName() {
        auto* scene = dynamic_cast<GameScene*>(stage::Director::instance().getRunningScene());
        if (!scene) return stage::Director::instance().getRunningScene()->isTransition() ? "transition" : "";
        return scene->fullname.empty() ? scene->getName() : scene->fullname;
    }
    // Start times of one sound, in seconds since the title was first seen running. The role is
    // turned into its path first, because the recorded events carry paths.
    std::vector<double> effectStarts(const std::string& role) const {
        std::vector<double> times;
        for (const auto& event : audio->eventsOf(Event::Type::EffectStarted))
            if (event.name == orv::getMusicPath(role)) times.push_back(event.time - t0);
        return times;
    }
    // Taps the middle of the control, converted from its own coordinates to the world's, so the
    // tap lands right whatever the position and scale of its parents.
    void tapControl(StartScene& title) {
        stage::Size size = title.playControl->getContentSize();
        tap(title.playControl->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // Clock reading when the title was first seen running.
    double t0 = 0;
};

}  // namespace

TEST_F(Title, EnteringPlaysTheMusicDropsTheLogoSpeaksAfterHalfASecondAndHidesTheBanner) {
    StartScene& title = *runningTitle();
    float lowest = title::LOGO_START_Y;
    // 45 frames are 0.75 seconds, enough for the drop and for the voice at half a second. The
    // lowest height is sampled on each frame because the overshoot is over by the end.
    for (int i = 0; i < 45; ++i) {
        frames(1);
        lowest = std::min(lowest, title.figures[title::LOGO]->getPositionY());
    }
    EXPECT_FLOAT_EQ(title.figures[title::LOGO]->getPositionY(), title::LOGO_REST_Y);
    EXPECT_LT(lowest, title::LOGO_REST_Y) << "it overshoots below its place and settles back";
    EXPECT_EQ(audio->currentMusic(), orv::getMusicPath(title::MUSIC));
    auto music = audio->eventsOf(Event::Type::MusicStarted);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    auto voice = effectStarts(title::VOICE);
    ASSERT_EQ(voice.size(), 1u);
    // The tolerance of 0.05 seconds is three frames, as sounds can start only on a frame and t0 is
    // itself read between frames.
    EXPECT_NEAR(voice[0], title::VOICE_DELAY, 0.05);
    EXPECT_EQ(host->commands().back(), "hideb");
}

TEST_F(Title, FiguresStandInTheirOrderAndTheStarsSwingAboutTheirTops) {
    StartScene& title = *runningTitle();
    auto rows = title::figureConfig();
    ASSERT_EQ(title.figures.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(title.figures[i]->getArmatureName(), rows[i].name);
        EXPECT_EQ(title.figures[i]->getParent(), &title);
        // Siblings of equal z-order are drawn by order of arrival, so a later row must arrive
        // later to stand in front.
        if (i > 0) {
            EXPECT_GT(title.figures[i]->getOrderOfArrival(), title.figures[i - 1]->getOrderOfArrival());
        }
    }
    ASSERT_EQ(title.stars.size(), 6u);
    // Both extremes start at 0, upright. A star that swung to one side only would leave the other
    // extreme at 0 and fail the symmetry check below.
    std::vector<float> low(6, 0), high(6, 0);
    for (int i = 0; i < 150; ++i) {
        frames(1);
        for (std::size_t s = 0; s < 6; ++s) {
            low[s] = std::min(low[s], title.stars[s]->getRotation());
            high[s] = std::max(high[s], title.stars[s]->getRotation());
        }
    }
    for (std::size_t s = 0; s < 6; ++s) {
        SCOPED_TRACE("star " + std::to_string(s + 1));
        EXPECT_EQ(title.stars[s]->getParent(), title.bg.get()) << "drawn with the background";
        EXPECT_EQ(title.stars[s]->getAnchorPoint(), stage::Vec2(0.5f, 1.0f));
        EXPECT_NEAR(high[s], -low[s], 0.5f) << "it swings to both sides by the same angle";
        // The widest angle must lie between 10 and 20 degrees. The looser lower bound allows for a
        // peak that falls between two sampled frames.
        EXPECT_GE(high[s], 10 - 0.5f);
        EXPECT_LE(high[s], 20 + 0.01f);
    }
}

TEST_F(Title, FiguresAndStarsStandAtTheirPlacesAndScales) {
    StartScene& title = *runningTitle();
    advance(1);  // the logo has dropped to its place
    // The figures are placed from the middle of the visible width, so the expected positions hold
    // for other screen widths too.
    const float half = stage::Director::instance().getVisibleSize().width / 2;
    struct Row {
        const char* what;
        stage::Vec2 position;
        float scale;
        std::size_t touchAreas;
    };
    // In building order: doctor, logo, play sign, companion, snail.
    const Row rows[] = {{"doctor", {half - 160, 220}, 0.8f, 2},
                        {"logo", {half + 150, 555}, 0.9f, 1},
                        {"play sign", {half + 150, 240}, 0.8f, 1},
                        {"companion", {half + 330, 70}, 0.9f, 2},
                        {"snail", {half - 360, 60}, 0.9f, 2}};
    ASSERT_EQ(title.figures.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_NEAR(title.figures[i]->getPositionX(), rows[i].position.x, 1e-3);
        EXPECT_NEAR(title.figures[i]->getPositionY(), rows[i].position.y, 1e-3);
        EXPECT_FLOAT_EQ(title.figures[i]->getScale(), rows[i].scale);
        EXPECT_EQ(title.figures[i]->getLocalZOrder(), 0);
        EXPECT_EQ(title.figures[i]->touchAreas.size(), rows[i].touchAreas);
    }
    EXPECT_EQ(title.figures[title::PLAY_SIGN]->touchAreas[0], title.figures[title::PLAY_SIGN]->getTouchNode())
        << "the play sign takes taps on its whole figure";
    // The files load in the order doctor, logo, companion, snail, play sign.
    const std::size_t loadOrder[] = {0, 1, 3, 4, 2};
    auto files = StartScene::boneList({});
    ASSERT_EQ(files.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(files[i], title.figures[loadOrder[i]]->getArmatureName() + ".json");

    struct Star {
        stage::Vec2 position;
        float scale;
    };
    // These positions are in the background's coordinates, as the stars are its children, and do
    // not depend on the screen width.
    const Star stars[] = {{{80, 650}, 1},  {{220, 655}, 1},    {{500, 650}, 1},
                          {{405, 705}, 1}, {{800, 660}, 0.8f}, {{980, 655}, 1}};
    ASSERT_EQ(title.stars.size(), std::size(stars));
    for (std::size_t s = 0; s < std::size(stars); ++s) {
        SCOPED_TRACE("star " + std::to_string(s + 1));
        EXPECT_EQ(title.stars[s]->getPosition(), stars[s].position);
        EXPECT_FLOAT_EQ(title.stars[s]->getScaleX(), stars[s].scale);
    }
    EXPECT_EQ(title.bg->getPosition(), stage::Vec2(half, 320));
}

// Follows one activation from the title through the loading scene and a transition to the lobby,
// checking at each stage that the second tap had no effect.
TEST_F(Title, ThePlayControlActsOnceAndEntersTheLobbyThroughTheLoadingScene) {
    StartScene& title = *runningTitle();
    advance(1);
    tapControl(title);
    EXPECT_EQ(title.figures[title::PLAY_SIGN]->getPlayName(), title::PLAY_PRESSED);
    advance(0.3);
    // This tap falls within the wait after the first. The single click sound counted below shows
    // that it was ignored.
    tapControl(title);
    // Takes off the 0.3 seconds already waited and a margin of 0.1, so the check comes just before
    // the change: with a delay of 0.6 seconds, about 0.5 after the first tap.
    advance(StartScene::PLAY_DELAY - 0.3 - 0.1);
    EXPECT_EQ(runningName(), "StartScene") << "the lobby comes after the control's 0.6 s shake";
    ASSERT_TRUE(advanceUntil([] { return runningName() == "LoadingScene"; }, 1));
    EXPECT_EQ(effectStarts(orv::BTN_CLICK_SOUND).size(), 1u);
    EXPECT_EQ(audio->currentMusic(), "") << "leaving the title stops its music";

    stage::TransitionScene* transition = nullptr;
    ASSERT_TRUE(advanceUntil(
        [&] {
            transition = dynamic_cast<stage::TransitionScene*>(stage::Director::instance().getRunningScene());
            return transition != nullptr;
        },
        6));
    // The transition is read before any further frame runs, because the director replaces it with
    // the lobby once it ends.
    EXPECT_EQ(transition->getInScene()->getName(), "SelScene");
    EXPECT_FLOAT_EQ(transition->getDuration(), 1.0f);
    ASSERT_TRUE(advanceUntil([] { return runningName() == "SelScene"; }, 1.1));
    SelScene* lobby = SelScene::running();
    advance(5);
    // A second entry within these five seconds would have put another SelScene in place of this
    // one.
    EXPECT_EQ(SelScene::running(), lobby) << "the lobby was entered once";
}

TEST_F(Title, TapsOnThePlaySignAwayFromItsButtonDoNothing) {
    StartScene& title = *runningTitle();
    advance(1);
    auto& sign = *title.figures[title::PLAY_SIGN];
    stage::Rect button = title.playControl->getCascadeBoundingBox();
    stage::Rect whole = sign.getCascadeBoundingBox();
    // A point on the sign but below its button: the middle of the sign across, and halfway between
    // the two lower edges. Edges at 40 and 120 would give 80. The two assertions confirm this for
    // the real figure.
    stage::Vec2 post(whole.getMidX(), (whole.getMinY() + button.getMinY()) / 2);
    ASSERT_FALSE(button.containsPoint(post));
    ASSERT_TRUE(whole.containsPoint(post));
    tap(post);
    advance(1);
    EXPECT_EQ(sign.getPlayName(), "idle");
    // The flag is still set, so the stray tap has not used up the one activation.
    EXPECT_TRUE(title.playFlag);
    EXPECT_EQ(runningName(), "StartScene");
}

TEST_F(Title, TheBackKeyAsksTheHostToQuitOncePerPress) {
    // Drops the commands sent while the title was starting, such as the one that hides the banner,
    // so that only the key presses are compared.
    host->clear();
    stage::Director::instance().dispatchKey("back");
    stage::Director::instance().dispatchKey("back");
    advance(1);
    EXPECT_EQ(host->commands(), (std::vector<std::string>{"quit", "quit"}));
    EXPECT_EQ(runningName(), "StartScene") << "the title stays until the host acts";
}

TEST_F(Title, EachVisitDrawsNewSwings) {
    advance(0.3);
    auto angles = [](StartScene& title) {
        std::vector<float> a;
        for (auto& star : title.stars)
            a.push_back(star->getRotation());
        return a;
    };
    // Both visits are sampled 0.3 seconds after the title is seen running, so differing angles
    // come from the swings and not from the moment of sampling.
    auto before = angles(*runningTitle());
    app::sceneMgr().enterScenes({SceneRecord{"StartScene", {}, "", std::nullopt, {}}}, false);
    // The old title is used only for comparing addresses from here on, since the change of scene
    // may destroy it. During a transition runningTitle() is null, hence the first half of the
    // condition.
    StartScene* old = runningTitle();
    ASSERT_TRUE(advanceUntil([old] { return runningTitle() && runningTitle() != old; }, 10));
    advance(0.3);
    // One differing star out of the six is enough for the lists to be unequal.
    EXPECT_NE(angles(*runningTitle()), before);
}
