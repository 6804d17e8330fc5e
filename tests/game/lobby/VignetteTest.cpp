// The injury vignette over the dimmed room: early dismissal and its protected areas, and replays
// from a tap on the patient.
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;

class Vignette : public LobbyFixture {
  protected:
    // A point near the lower left corner, clear of both protected areas, so a tap here dismisses
    // once the first 2 s are over.
    stage::Vec2 outside() const { return {60, 60}; }
    // Both conditions are needed: the figure must exist and the layer that holds it must be
    // visible.
    bool showing() { return lobby().animalTip != nullptr && lobby().layerTipAnimal->isVisible(); }
    // patient() counts from 1 and is 0 for an empty room, which would wrap to a huge index here.
    // Call it only while a patient is in.
    std::size_t ailmentIndex() { return static_cast<std::size_t>(patient() - 1); }
};

}  // namespace

TEST_F(Vignette, DismissalIsBlockedForTwoSecondsAndInsideThePatientAndVignetteAreas) {
    // The vignette appears 10.5 s into the arrival, so the tap at 12.4 is ignored and dismissal is
    // possible by 12.6.
    const double shown = 10.5;
    advanceTo(shown + 1.9);
    tap(outside());
    EXPECT_TRUE(showing()) << "no dismissal in the first 2 s";
    advanceTo(shown + 2.1);
    // The order matters: each inside tap has to leave the vignette up, or the taps after it would
    // test nothing.
    for (stage::Vec2 inside : {stage::Vec2(cx() + 120, cy() - 280), stage::Vec2(cx() + 270, cy() - 40),
                               stage::Vec2(cx() - 270, cy() - 100), stage::Vec2(cx() + 210, cy() + 220),
                               stage::Vec2(cx(), cy())}) {
        tap(inside);
        EXPECT_TRUE(showing()) << "a tap at (" << inside.x << ", " << inside.y << ") is inside an area";
    }
    // One unit further right and one lower than the outermost inside points, x + 270 and y - 280.
    tap({cx() + 271, cy() - 281});
    EXPECT_FALSE(showing()) << "just outside both areas dismisses";
}

TEST_F(Vignette, AnEarlyDismissalSkipsTheRestOfTheArrivalAndPopsTheAilmentHalfASecondLater) {
    // 2.5 s after the vignette appeared, so the tap is accepted.
    advanceTo(13.0);
    tap(outside());
    ASSERT_FALSE(showing());
    restartClock();
    SelScene& room = lobby();
    auto& picture = *room.peluTip->tipSprite[ailmentIndex()];
    EXPECT_TRUE(room.peluTipFlag);
    advanceTo(0.5 - EPS);
    EXPECT_FALSE(picture.isVisible());
    advanceTo(0.5 + EPS);
    EXPECT_TRUE(picture.isVisible());
    EXPECT_TRUE(room.peluTip->bg->isVisible());
    // The clock restarted at 13.0, so the step at 16.0 would fall at 3.0 here; waiting until 8
    // gives it ample time to show up.
    advanceTo(8);
    EXPECT_FALSE(played(lobby::PELU_SUGGESTION_VOICE)) << "the arrival's step at 16.0 never came";
    EXPECT_EQ(room.pelu->getPlayName(), lobby::PELU_IDLE);
    EXPECT_TRUE(room.illnessTipBtn->isTouchEnabled());
}

TEST_F(Vignette, AJumpWhileTheVignetteShowsClearsTheRoomAtOnceAndSilencesIt) {
    const int k = patient();
    const auto& row = lobby::tipAnimalConfig[static_cast<std::size_t>(k - 1)];
    // The vignette has been up for 1.5 s, too short for a tap to dismiss it, but a jump is not
    // held back by that block.
    advanceTo(12.0);
    SelScene& room = lobby();
    ASSERT_TRUE(showing());
    // Both sound ids are read before the jump, because animalTip is null afterwards and
    // illnessAnimal then stands for the new patient.
    const int vignetteSound = room.animalTip->sound;
    const int complaint = room.illnessAnimal->speakSound;
    ASSERT_TRUE(audio->isEffectPlaying(complaint));
    // An empty string in the table means this patient's vignette has no sound, so there is nothing
    // to check. Which patient it is depends on the shuffle.
    if (*row.sound) {
        ASSERT_TRUE(audio->isEffectPlaying(vignetteSound));
    }
    room.setLevel(room.sortAnimal[2]);
    EXPECT_EQ(room.animalTip, nullptr) << "no fade: it goes at once";
    EXPECT_FALSE(room.layerTipAnimal->isVisible());
    EXPECT_FALSE(room.layerTipAnimal->isTouchEnabled());
    EXPECT_FALSE(room.colorLayer->isVisible());
    EXPECT_EQ(room.colorLayer->getOpacity(), 0);
    EXPECT_TRUE(room.illnessTipBtn->isTouchEnabled());
    if (*row.sound) {
        EXPECT_FALSE(audio->isEffectPlaying(vignetteSound));
    }
    EXPECT_FALSE(audio->isEffectPlaying(complaint)) << "the old patient's complaint is cut short";
    advance(1);
    EXPECT_FALSE(room.colorLayer->isVisible()) << "no fade left running on the dimming layer";
}

TEST_F(Vignette, TheAilmentPictureOfADismissalDoesNotFollowAJumpToAnotherPatient) {
    advanceTo(13.0);
    tap(outside());
    SelScene& room = lobby();
    const int next = room.sortAnimal[4];
    // The picture is due 0.5 s after the dismissal. The jump comes at 0.2 s and the wait below
    // runs to 1.2 s, well past that moment.
    advance(0.2);
    room.setLevel(next);
    advance(1.0);
    // Looks at all the pictures, since a late step could show either the old patient's or the new
    // one's.
    for (const auto& picture : room.peluTip->tipSprite)
        EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(room.peluTip->bg->isVisible());
}

TEST_F(Vignette, TheReplayComesOneSecondAfterAHideShowsFourSecondsAndTheComplaintIsNotRepeated) {
    const int k = patient();
    const char* complaint = lobby::skinConfig[static_cast<std::size_t>(k - 1)].complaint;
    SelScene& room = lobby();
    advanceTo(16.0 + 0.9);
    tapNode(*room.touchNode);
    EXPECT_FALSE(showing()) << "the patient is not tappable within 1 s of a hide";
    advanceTo(16.0 + 1.1);
    tapNode(*room.touchNode);
    // From here zero is the start of the replay, so the 2 s block and the 4 s end can be read off
    // directly.
    restartClock();
    ASSERT_TRUE(showing()) << "a tap on the patient replays the vignette";
    EXPECT_TRUE(room.colorLayer->isVisible());
    EXPECT_FALSE(room.touchNode->isTouchEnabled());
    advanceTo(1.9);
    tap(outside());
    EXPECT_TRUE(showing()) << "a replay, too, can be dismissed only after 2 s";
    advanceTo(4 - EPS);
    EXPECT_TRUE(showing());
    advanceTo(4 + EPS);
    EXPECT_FALSE(showing()) << "the replay ends after 4 s";
    // effectStarts searches the whole recording, also before the clock restarted. The single start
    // is the one from the arrival; a replay that spoke again would make it two.
    EXPECT_EQ(effectStarts(complaint).size(), 1u) << "a replay shows the vignette only";

    // The replay hid at 4, so the patient takes taps again from 5.
    advanceTo(5.2);
    tapNode(*room.touchNode);
    ASSERT_TRUE(showing());
    advanceTo(5.2 + 2.1);
    tap(outside());
    EXPECT_FALSE(showing()) << "dismissed after 2 s";
    EXPECT_TRUE(room.peluTip->tipSprite[static_cast<std::size_t>(k - 1)]->isVisible())
        << "the ailment picture stays where it was";
}

TEST_F(Vignette, EveryVignetteFrameShowsOnScreenAboveTheDoctorWhoHasSteppedForward) {
    const float W = stage::Director::instance().getVisibleSize().width;
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k) {
        SCOPED_TRACE("patient " + std::to_string(k));
        SelScene& room = lobby();
        // Here k is a patient index, and each jump begins a full arrival, so one lobby serves all
        // seven patients.
        room.setLevel(k);
        restartClock();
        // By 12.0 the vignette has been up for 1.5 s and the doctor, who sets off at 5.5, has come
        // forward.
        advanceTo(10.5 + 1.5);
        ASSERT_TRUE(showing());
        const auto frame = room.animalTip->getAnimal()->getBoneWorldRect("frame");
        ASSERT_TRUE(frame);
        const stage::Rect doctor = room.pelu->getCascadeBoundingBox();
        // y grows upwards, so the frame's lower edge has to lie above the top of the doctor's box.
        EXPECT_GT(frame->getMinY(), doctor.getMaxY()) << "the frame hides the doctor's head";
        EXPECT_GE(frame->getMinX(), 0);
        EXPECT_LE(frame->getMaxX(), W);
        EXPECT_LE(frame->getMaxY(), 640);
        // It fills the band between his head and the top edge: the scene reads at a glance.
        EXPECT_GT(frame->size.height, 0.4f * 640);
        EXPECT_GT(frame->size.width, 500);
    }
}
