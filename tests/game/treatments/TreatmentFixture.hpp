// TreatmentFixture: a headless game in the waiting room with the real treatment classes and their
// assets. startTreatment() brings a patient in through the ailment panel's jump,
// waits for the bubble's ailment picture and taps it, as a child would; the clock of the tests then
// runs from the moment the game was built.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/Paths.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/core/Director.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "support/game/GameFixture.hpp"

namespace treat_test {

class TreatmentFixture : public test::GameFixture {
  public:
    static constexpr double EPS = 0.05;  // three frames either side of a step

    SelScene& lobby() { return *SelScene::running(); }

    // Brings patient k in, taps its ailment picture and returns the treatment built for it.
    template <class Game>
    Game& startTreatment(int k) {
        TreatmentGame* before = lobby().getCure();
        lobby().setLevel(k);
        auto* picture = lobby().peluTip->tipSprite[static_cast<std::size_t>(k - 1)].get();
        EXPECT_TRUE(advanceUntil([&] { return picture->isVisible() && picture->isTouchEnabled(); }, 20));
        tap(centre(*picture));
        EXPECT_TRUE(advanceUntil([&] { return lobby().getCure() != before; }, 2));
        t0 = now();
        audio->clearLog();
        host->clear();
        auto* game = dynamic_cast<Game*>(lobby().getCure());
        if (!game) throw std::runtime_error("no treatment was built for patient " + std::to_string(k));
        return *game;
    }

    // Seconds since the treatment was built.
    double elapsed() const { return now() - t0; }
    void advanceTo(double t) {
        while (elapsed() < t - 1e-9)
            frames(1);
    }

    // Seconds (since the treatment was built) at which effects of the sound role started.
    std::vector<double> effectStarts(const std::string& role) const {
        std::vector<double> times;
        std::string path = orv::getMusicPath(role);
        for (const auto& event : audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStarted))
            if (event.name == path) times.push_back(event.time - t0);
        return times;
    }
    int playCount(const std::string& role) const { return static_cast<int>(effectStarts(role).size()); }

    static stage::Vec2 centre(const stage::Node& node) {
        stage::Rect box = node.getCascadeBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    float W() const { return stage::Director::instance().getVisibleSize().width; }
    float cx() const { return W() / 2; }
    float cy() const { return 320; }

    // The finger, one event at a time (each followed by a frame).
    static stage::TouchDispatcher& touches() { return stage::Director::instance().touchDispatcher(); }
    void down(stage::Vec2 p) {
        touches().touchBegan(p);
        frames(1);
    }
    void moveFinger(stage::Vec2 p) {
        touches().touchMoved(p);
        frames(1);
    }
    void up(stage::Vec2 p) {
        touches().touchEnded(p);
        frames(1);
    }
    // Down at a, `moves` moves along the line to b, and up at b unless told otherwise.
    void drag(stage::Vec2 a, stage::Vec2 b, int moves = 12, bool release = true) {
        down(a);
        for (int i = 1; i <= moves; ++i)
            moveFinger(a + (b - a) * (float(i) / float(moves)));
        if (release) up(b);
    }

  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addGameTreatments();
        startGame();
        ASSERT_TRUE(
            advanceUntil([] { return stage::Director::instance().getRunningScene() != nullptr; }, 10));
        app::sceneMgr().enterScenes({SceneRecord{"SelScene", {}, "", std::nullopt, {}}}, false);
        ASSERT_TRUE(advanceUntil(
            [] {
                auto* scene = stage::Director::instance().getRunningScene();
                return scene && !scene->isTransition() && SelScene::running() == scene;
            },
            20));
        t0 = now();
    }

    double t0 = 0;
};

}  // namespace treat_test
