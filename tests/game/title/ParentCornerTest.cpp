// The parents' corner on the title: only a two-second hold on the gear opens it, each choice holds
// at once and after a restart, the command line's --mute and --lang win for their run, the back key
// closes it without quitting, and the title goes on moving beneath it, clear of the gear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/common/Paths.hpp"
#include "app/config/CornerConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TitleConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/ParentChoices.hpp"
#include "app/scenes/StartScene.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/platform/Device.hpp"
#include "support/game/GameFixture.hpp"

namespace {

using Event = stage::RecordingAudioBackend::Event;

// Each test starts with the title already on screen and works it through the touch dispatcher and
// the clock, as a finger would. The static helpers look up the running scene at each call, so they
// stay right after a restart has replaced it.
class Corner : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
    }

    // Kept apart from SetUp so that a test can start the game again over the state it has left
    // behind. If the title does not appear within ten seconds during SetUp, the fatal failure
    // keeps the test body from running.
    void start() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return title() != nullptr; }, 10));
    }
    // A new start over the same saved state, as the next run of the program would be.
    void restart() {
        stage::Director::instance().reset();
        app.reset();
        stage::Device::setLanguageOverride("");
        start();
    }

    // Null while another scene, or none, is running; start() polls for exactly that.
    static StartScene* title() {
        return dynamic_cast<StartScene*>(stage::Director::instance().getRunningScene());
    }
    // Needs a running title, since nothing here checks for null. Do not keep the reference across
    // restart(), which drops the scene it belongs to.
    static ParentCorner& corner() { return *title()->corner; }
    // Takes the middle of the node's own box to world space, so it works however deep the node is
    // nested: a 100 x 60 node is touched at its local (50, 30).
    static stage::Vec2 centreOf(const stage::Node& node) {
        stage::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Holds the gear for seconds, then lets go (when release).
    void hold(double seconds, bool release = true) {
        // With release false the finger is still down on return, and a caller that wants it lifted
        // must send touchEnded itself.
        auto& touches = stage::Director::instance().touchDispatcher();
        const stage::Vec2 at = centreOf(*corner().holdArea);
        touches.touchBegan(at);
        advance(seconds);
        if (release) touches.touchEnded(at);
        frames(1);
    }
    void openCorner() {
        // The extra 0.05 s keeps the hold off the exact threshold, where the size of a frame step
        // could decide the result.
        hold(ParentCorner::HOLD_TIME + 0.05);
        ASSERT_TRUE(corner().isOpen());
    }
    // Taps a place on the screen, not the node itself, so whatever lies on top there gets the
    // touch. The backdrop test depends on this.
    void tapNode(const stage::Node& node) {
        tap(centreOf(node));
        frames(1);
    }
    // Read from the audio engine and not from the corner, so a check can tell the volume in force
    // from what the buttons show.
    static float musicVolume() { return stage::AudioEngine::shared().getMusicVolume(); }
    static float effectsVolume() { return stage::AudioEngine::shared().getEffectsVolume(); }
    // The child is used without a null check, so the button passed in must have one named "off".
    static bool offShown(const orv::SpriteWrapper& button) {
        return button.getChildByName("off")->isVisible();
    }
};

TEST_F(Corner, ATapOrAShortHoldDoesNothingAndOnlyTwoHeldSecondsOpenIt) {
    tapNode(*corner().holdArea);
    // Longer than the hold time: a hold that went on counting after the finger had left would have
    // opened the corner by now.
    advance(3);
    EXPECT_FALSE(corner().isOpen()) << "a child's tap";
    EXPECT_EQ(corner().holdProgress(), 0);

    hold(1.0, false);
    // One second of two is 0.5. The tolerance of 0.02 stands for 0.04 s of holding, which leaves
    // room for the extra frame that hold() runs at its end.
    EXPECT_NEAR(corner().holdProgress(), 0.5, 0.02) << "the ring fills while the finger stays";
    EXPECT_FALSE(corner().isOpen());
    // Lifts the finger that hold(1.0, false) left down.
    stage::Director::instance().touchDispatcher().touchEnded(centreOf(*corner().holdArea));
    frames(1);
    EXPECT_EQ(corner().holdProgress(), 0) << "letting go early empties the ring";
    advance(3);
    EXPECT_FALSE(corner().isOpen());

    // The 1.0 s held before and the 1.9 s held now come to more than two seconds, so this also
    // shows that separate holds do not add up.
    hold(ParentCorner::HOLD_TIME - 0.1);
    EXPECT_FALSE(corner().isOpen()) << "just short of two seconds";

    // The finger is still down when the corner is checked, so it is the time held that opens it
    // and not the release.
    hold(ParentCorner::HOLD_TIME + 0.05, false);
    EXPECT_TRUE(corner().isOpen());
    EXPECT_EQ(corner().badges.size(), corner::LANGUAGES.size());
}

TEST_F(Corner, SlidingOffTheGearLetsGo) {
    auto& touches = stage::Director::instance().touchDispatcher();
    const stage::Vec2 at = centreOf(*corner().holdArea);
    touches.touchBegan(at);
    advance(1);
    touches.touchMoved({at.x - 200, at.y - 200});
    // One second on the gear and 1.5 s off it make 2.5 s with the finger down, enough to open the
    // corner if the slide did not end the hold.
    advance(1.5);
    touches.touchEnded({at.x - 200, at.y - 200});
    frames(1);
    EXPECT_FALSE(corner().isOpen());
}

TEST_F(Corner, EachChoiceAppliesAtOnceAndAfterARestart) {
    EXPECT_FLOAT_EQ(musicVolume(), AppMgr::MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(effectsVolume(), AppMgr::EFFECTS_VOLUME);
    openCorner();
    EXPECT_FALSE(offShown(*corner().musicButton));
    // The pick is read from where the ring sits: it has to share the position of the badge for the
    // current language.
    EXPECT_EQ(corner().pickRing->getPosition(), corner().badges.at("en")->getPosition())
        << "the language the voices speak now is ringed";

    tapNode(*corner().musicButton);
    // The two switches are independent: music off must leave the effects at their full volume.
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_FLOAT_EQ(effectsVolume(), AppMgr::EFFECTS_VOLUME);
    EXPECT_TRUE(offShown(*corner().musicButton));
    tapNode(*corner().soundButton);
    EXPECT_FLOAT_EQ(effectsVolume(), 0);
    EXPECT_TRUE(offShown(*corner().soundButton));

    // Forgets the sounds of the earlier taps, so that the clip found below can come only from the
    // badge.
    audio->clearLog();
    tapNode(*corner().badges.at("gr"));
    EXPECT_EQ(orv::getCurrentLang(), "gr");
    EXPECT_EQ(corner().pickRing->getPosition(), corner().badges.at("gr")->getPosition());
    frames(2);
    auto started = audio->eventsOf(Event::Type::EffectStarted);
    ASSERT_FALSE(started.empty());
    // Looks at the last effect started, so another sound begun before the clip does not fail the
    // test.
    EXPECT_EQ(started.back().name, "music_gr/voice_title.ogg") << "the badge speaks its language";

    // The first-run entries stay as they were; the choices live under a key of their own.
    EXPECT_EQ(store->getInteger("version.dat"), 1);
    EXPECT_EQ(store->getString("levels.dat1"), "{\n}");
    // Checks that something was saved, not its format; the restart below shows that it can be read
    // back.
    EXPECT_NE(store->getString("corner.dat1"), "");

    // The app and the scene are new from here on, so the silence, the language and the button
    // signs below must come from the saved choices.
    restart();
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_FLOAT_EQ(effectsVolume(), 0);
    EXPECT_EQ(orv::getCurrentLang(), "gr");
    openCorner();
    EXPECT_TRUE(offShown(*corner().musicButton));
    EXPECT_TRUE(offShown(*corner().soundButton));
    EXPECT_EQ(corner().pickRing->getPosition(), corner().badges.at("gr")->getPosition());

    // And back on, at once.
    tapNode(*corner().musicButton);
    tapNode(*corner().soundButton);
    EXPECT_FLOAT_EQ(musicVolume(), AppMgr::MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(effectsVolume(), AppMgr::EFFECTS_VOLUME);
    EXPECT_FALSE(offShown(*corner().musicButton));
}

// Three runs over one saved state: the first saves a language, the second has both command line
// holds on, and the third has them off again and shows what was really saved.
TEST_F(Corner, MuteAndLangFromTheCommandLineWinForTheirRun) {
    openCorner();
    // Gives --lang a saved choice to win over.
    tapNode(*corner().badges.at("gr"));

    // What the runner does for --mute --lang fr.
    ParentChoices::holdForThisRun(true, true);
    // The steps of restart() are written out because that helper sets a language override of its
    // own, while here "fr" must be in place before start().
    stage::Director::instance().reset();
    app.reset();
    stage::Device::setLanguageOverride("fr");
    start();
    EXPECT_EQ(orv::getCurrentLang(), "fr");
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_FLOAT_EQ(effectsVolume(), 0);
    openCorner();
    tapNode(*corner().badges.at("it"));
    EXPECT_EQ(orv::getCurrentLang(), "fr") << "--lang holds for the run";
    EXPECT_EQ(app::parentChoices().language(), "it") << "the choice is kept for later starts";
    // Music was not switched off in this test, so the button shows the saved choice, on, while the
    // volume stays at zero.
    EXPECT_FALSE(offShown(*corner().musicButton));
    EXPECT_FLOAT_EQ(musicVolume(), 0) << "--mute holds whatever the corner shows";

    // The holds are static and outlast the app object, so they must be lifted by hand or the next
    // run would still be muted.
    ParentChoices::holdForThisRun(false, false);
    restart();
    // Not "gr", the first choice: the badge tapped while --lang held has replaced it.
    EXPECT_EQ(orv::getCurrentLang(), "it");
    EXPECT_FLOAT_EQ(musicVolume(), AppMgr::MUSIC_VOLUME);
}

TEST_F(Corner, TheBackKeyClosesTheCornerWithoutQuittingAndThenQuits) {
    openCorner();
    // Empties the record of host commands, so the check below sees just what the back key causes.
    host->clear();
    stage::Director::instance().dispatchKey("back");
    frames(1);
    EXPECT_FALSE(corner().isOpen());
    EXPECT_TRUE(host->commands().empty()) << "closing the corner does not also quit";
    stage::Director::instance().dispatchKey("back");
    EXPECT_EQ(host->commands(), std::vector<std::string>{"quit"});

    // The quit was merely recorded by the test's host, so the same title is still running and the
    // corner can be opened again.
    openCorner();
    tapNode(*corner().closeButton);
    EXPECT_FALSE(corner().isOpen());
}

TEST_F(Corner, TheTitleGoesOnMovingBeneathAndTakesNoTouchesWhileItIsOpen) {
    openCorner();
    StartScene& scene = *title();
    const float before = scene.stars[0]->getRotation();
    advance(0.3);
    EXPECT_NE(scene.stars[0]->getRotation(), before) << "the stars swing on";
    EXPECT_FALSE(scene.isPaused());
    tapNode(*scene.playControl);
    // Leaves time for a scene change that a tap reaching the play sign would have set off; the
    // last check then finds the very same scene.
    advance(2);
    EXPECT_TRUE(scene.playFlag) << "the play sign is beneath the backdrop";
    EXPECT_EQ(title(), &scene);
}

// The gear and its ring keep clear of the title's figures and stars, as they move and react, at
// every screen shape the game supports.
class CornerLayout : public test::GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CornerLayout, TheGearAndItsRingStayClearOfTheTitlesArt) {
    auto [w, h] = GetParam();
    auto& director = stage::Director::instance();
    // The width limit and the frame size are set before the game starts, so that the title is laid
    // out for this shape from the beginning.
    director.setMaxVisibleWidth(MAX_PIC_WIDTH);
    director.setFrameSize(w, h);
    startGame();
    ASSERT_TRUE(advanceUntil(
        [] { return dynamic_cast<StartScene*>(stage::Director::instance().getRunningScene()); }, 10));
    auto& scene = *dynamic_cast<StartScene*>(director.getRunningScene());
    const ParentCorner& corner = *scene.corner;
    const stage::Vec2 gear = corner.gear->getPosition();
    // The larger of the touch area's half width and the ring's radius with 3 points to spare. With
    // an area of 100 and a radius of 40, say, it would be max(50, 43) = 50, and the zone a square
    // of 100 around the gear.
    const float reach = std::max(ParentCorner::HOLD_AREA / 2, ParentCorner::RING_RADIUS + 3);
    const stage::Rect zone(gear.x - reach, gear.y - reach, 2 * reach, 2 * reach);
    EXPECT_GE(zone.getMinX(), 0);
    EXPECT_GE(zone.getMinY(), 0);
    for (int frame = 0; frame < 240; ++frame) {
        // Every figure reacts once on the way.
        if (frame == 60)
            for (std::size_t i = 0; i < scene.figures.size(); ++i)
                if (i != title::PLAY_SIGN) scene.figures[i]->play("reaction");
        // The boxes are compared after each frame, since a swinging or reacting figure may enter
        // the zone for a moment and be clear of it again at the end.
        frames(1);
        auto box = [](const stage::Rect& r) {
            return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ")-(" +
                   std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
        };
        // A fatal check, so the first overlap ends the test instead of repeating the message for
        // the frames that follow.
        for (std::size_t i = 0; i < scene.figures.size(); ++i)
            ASSERT_FALSE(zone.intersectsRect(scene.figures[i]->getCascadeBoundingBox()))
                << "figure " << i << " at frame " << frame << ": "
                << box(scene.figures[i]->getCascadeBoundingBox()) << " and the gear's " << box(zone);
        // Stars are numbered from 1 in the message, figures from 0.
        for (std::size_t i = 0; i < scene.stars.size(); ++i)
            ASSERT_FALSE(zone.intersectsRect(scene.stars[i]->getCascadeBoundingBox()))
                << "star " << i + 1 << " at frame " << frame << ": "
                << box(scene.stars[i]->getCascadeBoundingBox());
    }
    // With PELU_SHOTS set to a folder: pictures of the ring half full and of the open corner.
    const char* shots = std::getenv("PELU_SHOTS");
    // Unset or empty, the variable ends the test here, and the layout checks above are all that
    // runs.
    if (!shots || !*shots) return;
    renderer = stage::Renderer::createHeadless(w, h);
    drawFrames();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    auto& touches = director.touchDispatcher();
    const stage::Vec2 at =
        corner.holdArea->convertToWorldSpace({ParentCorner::HOLD_AREA / 2, ParentCorner::HOLD_AREA / 2});
    touches.touchBegan(at);
    // 1.2 s of the two seconds, so the ring is about 0.6 full in the picture.
    advance(1.2);
    EXPECT_TRUE(screenshot(std::string(shots) + "/corner-hold-" + size + ".png"));
    // The same touch goes on to 2.2 s, past the hold time, and opens the corner.
    advance(1);
    touches.touchEnded(at);
    advance(0.5);
    ASSERT_TRUE(corner.isOpen());
    EXPECT_TRUE(screenshot(std::string(shots) + "/corner-open-" + size + ".png"));
    // Music off, German picked.
    auto centre = [](const stage::Node& node) {
        // The same sum as Corner::centreOf, which this fixture does not inherit.
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    };
    tap(centre(*corner.musicButton));
    tap(centre(*corner.badges.at("gr")));
    advance(0.3);
    EXPECT_TRUE(screenshot(std::string(shots) + "/corner-chosen-" + size + ".png"));
}

// From 4:3 (800 x 600) through 2:1 (1280 x 640) to about 2.17:1 (2340 x 1080); each pair is a test
// run of its own.
INSTANTIATE_TEST_SUITE_P(Widths, CornerLayout,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 640}, std::pair{1136, 640},
                                           std::pair{1280, 640}, std::pair{2340, 1080}));

}  // namespace
