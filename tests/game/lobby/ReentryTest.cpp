// Hands that tap everything at once: what one visit leaves pending must not reach the next, a
// treatment must not start under a replayed vignette, two quick presses of home or back make one
// scene change, and a panel left open under a treatment does not come back with the next visit.
#include <functional>

#include "app/elements/AppMgr.hpp"
#include "app/elements/SceneMgr.hpp"
#include "app/scenes/LoadingScene.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::createdCures;
using lobby_test::LobbyFixture;

class Reentry : public LobbyFixture {
  protected:
    orv::SpriteWrapper& ailmentPicture() {
        return *lobby().peluTip->tipSprite[static_cast<std::size_t>(patient() - 1)];
    }
    // What a treatment's back button does to the lobby.
    void backRoute() {
        SelScene& room = lobby();
        room.delRes();
        room.getCure()->delRes();
        room.addLevel();
    }
    // Taps the patient for a replay at 17.1 s, then the ailment picture half a second into it; the
    // treatment starts 0.6 s later, while the replay still runs.
    void treatmentDuringReplay() {
        advanceTo(17.1);
        tapNode(*lobby().touchNode);
        ASSERT_NE(lobby().animalTip, nullptr) << "the replay shows";
        advanceTo(17.6);
        tapNode(ailmentPicture());
        ASSERT_TRUE(advanceUntil([] { return !createdCures().empty(); }, 1)) << "the treatment starts";
    }
};

TEST_F(Reentry, AReplaysPendingHideDoesNotReachTheNextPatientsArrival) {
    SelScene& room = lobby();
    treatmentDuringReplay();
    advance(0.3);
    backRoute();
    restartClock();
    const float roomX = IllnessAnimal::roomPosition().x;
    bool touchable = false;
    float lowestX = 1e9f;
    while (elapsed() < 4.5) {  // the replay's hide would come about 3 s in, mid-walk
        frames(1);
        touchable = touchable || room.touchNode->isTouchEnabled();
        if (elapsed() < 4.9) lowestX = std::min(lowestX, room.illnessAnimal->getPositionX());
    }
    EXPECT_FALSE(touchable) << "the walking patient cannot be tapped";
    EXPECT_GT(lowestX, roomX + 1) << "the patient is not jerked into the room before its walk ends";
}

TEST_F(Reentry, ATreatmentStartedDuringAReplayEndsTheReplay) {
    SelScene& room = lobby();
    treatmentDuringReplay();
    EXPECT_EQ(room.animalTip, nullptr) << "the vignette and its sound go";
    EXPECT_FALSE(room.layerTipAnimal->isVisible());
    advance(SelScene::DIM_TIME + 0.1);
    EXPECT_EQ(room.colorLayer->getOpacity(), 0) << "the room is not left dimmed";
    EXPECT_FALSE(room.touchNode->isTouchEnabled());
    advance(SelScene::REPLAY_TIME);
    EXPECT_FALSE(room.touchNode->isTouchEnabled()) << "the patient stays untouchable under the treatment";
}

TEST_F(Reentry, TwoQuickPressesOfHomeOrBackMakeOneLoadingScene) {
    const std::function<void(SelScene&)> presses[] = {
        [](SelScene&) {
            stage::Director::instance().dispatchKey("back");
            stage::Director::instance().dispatchKey("back");
        },
        [this](SelScene& room) {
            tapNode(*room.getHomeBtn());
            stage::Director::instance().dispatchKey("back");
        },
        [this](SelScene& room) {
            tapNode(*room.getHomeBtn());
            tapNode(*room.getHomeBtn());
        },
    };
    for (const auto& press : presses) {
        enterLobby();
        advanceTo(2);
        press(lobby());
        auto& scenes = app::sceneMgr();
        ASSERT_TRUE(advanceUntil(
            [] {
                return dynamic_cast<LoadingScene*>(stage::Director::instance().getRunningScene()) != nullptr;
            },
            2));
        frames(2);
        ASSERT_EQ(scenes.existScenes.size(), 1u) << "one loading scene is built";
        EXPECT_EQ(scenes.existScenes[0].get(), stage::Director::instance().getRunningScene());
        ASSERT_TRUE(advanceUntil(
            [] {
                auto* scene = stage::Director::instance().getRunningScene();
                return scene && !scene->isTransition() && scene->getName() == "StartScene";
            },
            10));
    }
}

TEST_F(Reentry, APanelOpenWhenTheBubbleIsTappedDoesNotComeBackAfterTheTreatment) {
    SelScene& room = lobby();
    advanceTo(16.7);
    room.btn->open();
    advance(0.6);
    tapNode(ailmentPicture());
    ASSERT_TRUE(advanceUntil([] { return !createdCures().empty(); }, 1)) << "the treatment starts";
    advance(2);
    backRoute();
    frames(1);
    EXPECT_TRUE(room.btn->isVisible()) << "the panel's node is back";
    EXPECT_FALSE(room.btn->colorLayer->isVisible()) << "the room is not dimmed";
    EXPECT_FALSE(room.btn->bg->isVisible()) << "the panel is closed";
    EXPECT_FALSE(room.btn->touchFlag);
}

TEST_F(Reentry, AnAilmentWithoutAGameEndsTheVisitAndTheNextPatientComes) {
    SelScene& room = lobby();
    const int k = patient();
    TreatmentClasses::remove(lobby::CURE_CLASSES[static_cast<std::size_t>(k - 1)]);
    const int reports = stage::errorReportCount();
    const int next = room.sortAnimal[static_cast<std::size_t>(room.saveLevel)];
    advanceTo(16.7);
    tapNode(ailmentPicture());
    advance(1);
    EXPECT_EQ(stage::errorReportCount(), reports);
    EXPECT_TRUE(createdCures().empty());
    EXPECT_EQ(patient(), next) << "the next patient walks in";
    EXPECT_TRUE(room.getHomeBtn()->isVisible());
    EXPECT_TRUE(room.btn->isVisible());
}

}  // namespace
