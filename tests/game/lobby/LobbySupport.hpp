// Helpers for the lobby tests: a headless game whose running scene is the lobby, entered directly
// (no loading scene, no transition), with stand-in treatment games registered under the seven class
// names, a clock measured from the moment the lobby came on the stage, and lookups into the
// recorded sounds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/TreatmentClasses.hpp"
#include "engine/core/Director.hpp"
#include "support/game/GameFixture.hpp"

namespace lobby_test {

// A treatment game that only records what the lobby does with it; its win goes straight into the
// lobby's celebration.
class StandInCure : public TreatmentGame {
  public:
    StandInCure(Lobby& lobby, std::string gameName, int patientIndex)
        : lobby_(lobby), name(std::move(gameName)), index(patientIndex) {}
    void delRes() override { ++delResCalls; }
    void showWin() override { lobby_.happyIllnessAnimal(); }
    Lobby& lobby_;
    std::string name;
    int index;
    int delResCalls = 0;
};

inline std::vector<StandInCure*>& createdCures() {
    static std::vector<StandInCure*> cures;
    return cures;
}

class LobbyFixture : public test::GameFixture {
  public:
    static constexpr double EPS = 0.05;  // three frames either side of a step

    SelScene& lobby() { return *SelScene::running(); }
    // The index of the patient in the room; 0 when there is none.
    int patient() { return lobby().illnessAnimal ? lobby().illnessAnimal->index : 0; }

    // The clock of the tests: seconds since the lobby came on (or since restartClock()).
    void restartClock() { t0 = now(); }
    double elapsed() const { return now() - t0; }
    void advanceTo(double t) {
        while (elapsed() < t - 1e-9)
            frames(1);
    }

    // Seconds (on the tests' clock) at which effects of that sound role started.
    std::vector<double> effectStarts(const std::string& role) const {
        std::vector<double> times;
        std::string path = orv::getMusicPath(role);
        for (const auto& event : audio->eventsOf(stage::RecordingAudioBackend::Event::Type::EffectStarted))
            if (event.name == path) times.push_back(event.time - t0);
        return times;
    }
    bool played(const std::string& role) const { return !effectStarts(role).empty(); }

    // A tap on the middle of what the node shows.
    void tapNode(const stage::Node& node) {
        stage::Rect box = node.getCascadeBoundingBox();
        tap({box.getMidX(), box.getMidY()});
    }

    float cx() const { return stage::Director::instance().getVisibleSize().width / 2; }
    float cy() const { return 320; }

  protected:
    void SetUp() override {
        GameFixture::SetUp();
        createdCures().clear();
        for (const char* name : lobby::CURE_CLASSES)
            TreatmentClasses::add(name, {[name](Lobby& lobby, int index, IllnessAnimal*) {
                                             auto cure = std::make_shared<StandInCure>(lobby, name, index);
                                             createdCures().push_back(cure.get());
                                             return cure;
                                         },
                                         {}});
        startGame();
        ASSERT_TRUE(
            advanceUntil([] { return stage::Director::instance().getRunningScene() != nullptr; }, 10));
        enterLobby();
    }
    void TearDown() override {
        for (const char* name : lobby::CURE_CLASSES)
            TreatmentClasses::remove(name);
        createdCures().clear();
        GameFixture::TearDown();
    }

    // Enters a new lobby and waits until it is on the stage.
    void enterLobby() {
        SelScene* previous = SelScene::running();
        app::sceneMgr().enterScenes({SceneRecord{"SelScene", {}, "", std::nullopt, {}}}, false);
        ASSERT_TRUE(advanceUntil(
            [previous] {
                auto* scene = stage::Director::instance().getRunningScene();
                return scene && !scene->isTransition() && SelScene::running() == scene &&
                       SelScene::running() != previous;
            },
            20));
        restartClock();
    }

    double t0 = 0;
};

}  // namespace lobby_test
