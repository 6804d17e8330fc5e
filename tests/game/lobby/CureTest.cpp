// From the ailment picture to the treatment, and from a cure through the celebration to the next
// patient.
#include "app/config/LobbyConfig.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::createdCures;
using lobby_test::LobbyFixture;

// Drives a lobby from the tap on an ailment picture to the treatment, and from showWin() through
// the celebration to the next patient, with jumps by setLevel() in between. Started treatments are
// collected in createdCures(), where a test picks the last one to end it or inspect it, and the
// commands sent to the host are read from its log. Times are absolute on a clock that a test
// restarts at the arrival or at the start of the celebration, so each number counts from the
// latest restart.
class Cure : public LobbyFixture {
  protected:
    // Waits for the ailment picture of the arrival and taps it; the treatment starts 0.6 s later.
    void startTreatment() {
        // advanceTo() takes an absolute time, so the clock must have started with the arrival. A
        // test that changes the patient itself has to restart it before calling this.
        advanceTo(16.0 + 0.7);
        tapNode(*lobby().peluTip->tipSprite[static_cast<std::size_t>(patient() - 1)]);
    }
};

}  // namespace

TEST_F(Cure, TheAilmentPictureStartsItsTreatmentAfterTheShakeWithTheBannerAtTopForPatientsFourAndSeven) {
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k) {
        SCOPED_TRACE("patient " + std::to_string(k));
        SelScene& room = lobby();
        room.setLevel(k);
        restartClock();
        // Emptied for each patient so that exactly one command can be expected from this start.
        host->clear();
        startTreatment();
        // The count is taken anew for each patient because the list may still hold the treatments
        // of earlier rounds.
        const std::size_t before = createdCures().size();
        tapNode(*room.peluTip->tipSprite[static_cast<std::size_t>(k - 1)]);  // during the shake
        // The two steps bracket the start at 0.6 s: at 0.55 nothing may exist yet, and at 0.65
        // there must be exactly one treatment in spite of the second tap.
        advance(0.55);
        EXPECT_EQ(createdCures().size(), before) << "the bubble shakes first";
        advance(0.1);
        ASSERT_EQ(createdCures().size(), before + 1) << "one treatment, however often the picture is tapped";
        auto* cure = createdCures().back();
        EXPECT_EQ(cure->name, lobby::CURE_CLASSES[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(cure->index, k);
        EXPECT_EQ(room.getCure(), cure);
        EXPECT_EQ(cure->getParent(), &room);
        EXPECT_EQ(cure->getLocalZOrder(), SelScene::CURE_Z);
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0].command, "showb");
        EXPECT_EQ(host->calls()[0].argument, k == 4 || k == 7 ? "top" : "");
        EXPECT_FALSE(room.getHomeBtn()->isVisible());
        EXPECT_FALSE(room.getBtn()->isVisible());
        EXPECT_EQ(room.illnessAnimal->index, k) << "the patient stays in the room beneath the treatment";
        EXPECT_FALSE(room.touchNode->isTouchEnabled());
    }
}

TEST_F(Cure, APictureTappedJustAfterTheVignetteLeavesThePatientUntouchableThroughTheTreatment) {
    // The vignette goes at 16.0 and would make the patient tappable at 17.0: once before the
    // treatment starts (tap at 16.5, treatment at 17.1) and once after (tap at 16.1, treatment at
    // 16.7).
    for (double tapAt : {16.1, 16.5}) {
        SCOPED_TRACE("picture tapped at " + std::to_string(tapAt));
        enterLobby();
        // Bound after enterLobby(), so it refers to the lobby of this round.
        SelScene& room = lobby();
        advanceTo(tapAt);
        tapNode(*room.peluTip->tipSprite[static_cast<std::size_t>(patient() - 1)]);
        bool everOn = false;
        // Touch is sampled after every frame up to 18.5, well past 17.0, because a single look at
        // the end would miss a patient that was tappable for a moment.
        while (elapsed() < 18.5) {
            frames(1);
            everOn = everOn || room.touchNode->isTouchEnabled();
        }
        ASSERT_EQ(room.getCure(), createdCures().back());
        EXPECT_FALSE(everOn);
        tapNode(*room.touchNode);
        frames(1);
        EXPECT_EQ(room.animalTip, nullptr) << "no vignette replays beneath the treatment";
    }
}

TEST_F(Cure, TheCelebrationLastsSixAndAHalfSecondsWithBurstsAtZeroAndThreeThenTheNextPatientAndShowf) {
    SelScene& room = lobby();
    const int k = patient();
    // Read before the treatment begins, as the patient in second place of the rotation; saveLevel
    // counts places from 1 and is therefore 2 at the end.
    const int next = room.sortAnimal[1];
    startTreatment();
    advance(0.7);
    ASSERT_EQ(createdCures().size(), 1u);
    // Drops the command sent when the treatment started, so the log stays empty until the
    // celebration ends.
    host->clear();
    createdCures().back()->showWin();
    restartClock();

    ASSERT_TRUE(room.blackLayer);
    EXPECT_EQ(room.blackLayer->getLocalZOrder(), SelScene::CURE_Z);
    EXPECT_EQ(room.illnessAnimal, nullptr) << "the room is cleared";
    EXPECT_TRUE(room.getHomeBtn()->isVisible());
    // These are the counts of a full burst. They have to fall to 0 before 3 s, otherwise the same
    // numbers there would not prove a second burst.
    EXPECT_EQ(room.ribbon1->getChildrenCount(), 72u);
    EXPECT_EQ(room.ribbon2->getChildrenCount(), 8u);
    ASSERT_TRUE(room.happyAnimal);
    EXPECT_EQ(room.happyAnimal->index, k);
    EXPECT_EQ(room.happyAnimal->getPlayName(), lobby::PATIENT_HAPPY);
    EXPECT_GT(room.happyAnimal->getScaleX(), 0) << "the celebrating patient is not mirrored";
    EXPECT_EQ(room.happyAnimal->getPosition(), stage::Vec2(cx(), cy() - 50));

    advanceTo(1 + EPS);
    EXPECT_EQ(room.blackLayer->getOpacity(), SelScene::BACKDROP_OPACITY);
    EXPECT_FLOAT_EQ(room.happyAnimal->_getScale(), 0.6f);
    EXPECT_EQ(room.happyAnimal->getDisplayedOpacity(), 255) << "the backdrop does not fade the patient";
    auto thanks = effectStarts(lobby::winSoundConfig[static_cast<std::size_t>(k - 1)]);
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_NEAR(thanks[0], 0, EPS);

    advanceTo(2.9);
    EXPECT_EQ(room.ribbon1->getChildrenCount(), 0u) << "the first burst has fallen";
    advanceTo(3 + EPS);
    EXPECT_EQ(room.ribbon1->getChildrenCount(), 72u) << "the second burst";
    EXPECT_EQ(room.ribbon2->getChildrenCount(), 8u);
    advanceTo(5.5 - EPS);
    EXPECT_TRUE(room.happyAnimal);
    // The patient and the ribbons go one second before the backdrop, which is already fading at
    // 6.2 and is gone at 6.5.
    advanceTo(5.5 + EPS);
    EXPECT_FALSE(room.happyAnimal);
    EXPECT_FALSE(room.ribbon1->isVisible());
    EXPECT_FALSE(room.ribbon2->isVisible());
    advanceTo(6.2);
    EXPECT_LT(room.blackLayer->getOpacity(), SelScene::BACKDROP_OPACITY);
    EXPECT_EQ(room.ribbon1->getChildrenCount(), 0u) << "no burst at 6 s";
    advanceTo(6.5 - EPS);
    // Just before 6.5 neither the host command nor the next patient may have come; both are there
    // just after it.
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(room.illnessAnimal, nullptr);
    advanceTo(6.5 + EPS);
    EXPECT_FALSE(room.blackLayer);
    EXPECT_EQ(patient(), next);
    EXPECT_EQ(room.saveLevel, 2);
    ASSERT_EQ(host->calls().size(), 1u);
    EXPECT_EQ(host->calls()[0].command, "showf");
    EXPECT_EQ(host->calls()[0].argument, "");
}

TEST_F(Cure, ThePanelCannotBeOpenedOrUsedWhileACelebrationRuns) {
    SelScene& room = lobby();
    startTreatment();
    advance(0.7);
    createdCures().back()->showWin();
    restartClock();
    advanceTo(1);
    tapNode(*room.illnessTipBtn);
    // Waits a further second after the tap, so that a panel slow to open would be noticed.
    advanceTo(2);
    EXPECT_FALSE(room.btn->bg->isVisible()) << "the list button is off";
    EXPECT_FALSE(room.btn->isVisible());
    const int next = room.sortAnimal[1];
    advanceTo(6.5 + EPS);
    EXPECT_EQ(patient(), next);
    tapNode(*room.illnessTipBtn);
    advance(0.7);
    EXPECT_TRUE(room.btn->isVisible());
    EXPECT_TRUE(room.btn->bg->isVisible()) << "the list button came back with the next arrival";
    // The rotation holds patient numbers from 1 and the items count from 0, hence the subtraction.
    tapNode(*room.btn->items[static_cast<std::size_t>(room.sortAnimal[4] - 1)]);
    advance(0.7);
    EXPECT_EQ(patient(), room.sortAnimal[4]);
    room.delRes();
    // Stepping by hand shows where the rotation stood. The celebration moved it to index 1 and the
    // jump left it there, so this step gives index 2; a celebration that advanced twice would give
    // index 3.
    room.addLevel();
    EXPECT_EQ(patient(), room.sortAnimal[2]) << "the celebration advanced the rotation once";
}

TEST_F(Cure, AJumpDuringTheBubblesShakeStartsNoTreatmentAndLeavesEveryPictureTappable) {
    SelScene& room = lobby();
    startTreatment();
    // Kept because the jump changes patient(), while the picture that must be hidden afterwards
    // belongs to the old one.
    const int k = patient();
    // Halfway through the 0.6 s shake, so the treatment is still pending when the jump comes; the
    // second after it runs well past the moment it was due.
    advance(0.3);
    room.setLevel(room.sortAnimal[3]);
    advance(1);
    EXPECT_TRUE(createdCures().empty());
    // The emptiness test comes first because back() on an empty list is undefined.
    EXPECT_TRUE(hostCommands().empty() || hostCommands().back() != "showb");
    EXPECT_TRUE(room.getHomeBtn()->isVisible());
    EXPECT_TRUE(room.getBtn()->isVisible());
    EXPECT_FALSE(room.peluTip->bg->isVisible());
    EXPECT_FALSE(room.peluTip->tipSprite[static_cast<std::size_t>(k - 1)]->isVisible());
    for (const auto& picture : room.peluTip->tipSprite)
        EXPECT_TRUE(picture->isTouchEnabled());
}

TEST_F(Cure, AJumpClearsTheLastTreatmentAgainEvenLongAfterItEnded) {
    SelScene& room = lobby();
    startTreatment();
    advance(0.7);
    auto* cure = createdCures().back();
    cure->showWin();
    advance(7);
    // Taken after the 6.5 s celebration is over, so calls made while it ran are not counted and
    // the jump alone must add one.
    const int before = cure->delResCalls;
    room.setLevel(room.sortAnimal[5]);
    EXPECT_EQ(cure->delResCalls, before + 1);
}
