// The patient rotation: the shuffle, advancing after a visit, and jumps from the ailment panel.
#include <algorithm>
#include <set>

#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;
using Rotation = LobbyFixture;

// What the treatment's back button does: clear the room, then advance.
void backRoute(SelScene& room) {
    room.delRes();
    room.addLevel();
}

}  // namespace

// The first patient is already in the room, so the loop makes visits 2 to 7 and seen ends with
// seven entries. One more advance then starts the second round.
TEST_F(Rotation, SevenVisitsShowEachPatientOnceAndTheEighthStartsANewShuffle) {
    SelScene& room = lobby();
    // A copy, because the eighth visit replaces sortAnimal; a reference would compare the new
    // order with itself.
    const std::vector<int> first = room.sortAnimal;
    std::vector<int> seen = {patient()};
    for (int visit = 2; visit <= lobby::PATIENT_COUNT; ++visit) {
        advance(2);
        backRoute(room);
        seen.push_back(patient());
    }
    EXPECT_EQ(seen, first) << "the visits follow the shuffle";
    // Following the shuffle does not rule out a repeat within it. With seven entries in seen,
    // matching the full set 1 to 7 shows that no patient came twice.
    std::set<int> everyone;
    for (int k = 1; k <= lobby::PATIENT_COUNT; ++k)
        everyone.insert(k);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), everyone);
    // saveLevel is the 1-based position of the current visit: 7 while the last patient is in, then
    // 1, not 0, once the new shuffle supplies sortAnimal[0].
    EXPECT_EQ(room.saveLevel, lobby::PATIENT_COUNT);
    EXPECT_FALSE(room.levelFlag);

    backRoute(room);
    EXPECT_EQ(room.saveLevel, 1);
    EXPECT_FALSE(room.levelFlag) << "the new shuffle has been drawn";
    EXPECT_NE(room.sortAnimal, first);
    EXPECT_EQ(patient(), room.sortAnimal[0]);
}

TEST_F(Rotation, AfterAJumpTheNextVisitIsAtSaveLevelPlusOne) {
    struct Case {
        int position;  // where the jumped-to patient stands in the shuffle
        const char* what;
    };
    // In a new lobby saveLevel is 1. After a jump to position 5 the next visit is at position 2,
    // and after a jump to position 2 that same patient comes again, because the jump does not use
    // up its turn.
    for (Case c : {Case{5, "a patient further on"}, Case{2, "the patient that comes next anyway"}}) {
        SCOPED_TRACE(c.what);
        SelScene& room = lobby();
        const std::vector<int> order = room.sortAnimal;
        const int saved = room.saveLevel;
        // setLevel takes a patient index, not a position. For position 5 that is order[4], and
        // room.level then reports the position, 5.
        room.setLevel(order[static_cast<std::size_t>(c.position - 1)]);
        EXPECT_EQ(patient(), order[static_cast<std::size_t>(c.position - 1)]);
        EXPECT_EQ(room.level, c.position);
        EXPECT_EQ(room.saveLevel, saved) << "a jump leaves the rotation where it was";
        advance(3);
        backRoute(room);
        EXPECT_EQ(patient(), order[static_cast<std::size_t>(saved)]) << "position saveLevel + 1";
        EXPECT_EQ(room.sortAnimal, order) << "a jump never draws a new shuffle";
        // Back to the start of a fresh lobby for the next case.
        enterLobby();
    }
}

TEST_F(Rotation, AJumpFromThePanelCancelsTheArrivalAndTheChosenPatientArrivesFromTimeZero) {
    SelScene& room = lobby();
    // Index 3 is position 4, which room.level must show after the jump.
    const int chosen = room.sortAnimal[3];
    advanceTo(3.0);
    tapNode(*room.illnessTipBtn);
    frames(1);
    EXPECT_EQ(effectStarts(orv::BTN_CLICK_SOUND).size(), 1u);
    advance(Btn::DIM_TIME + 0.2);
    ASSERT_TRUE(room.btn->bg->isVisible()) << "the panel opens after the button's 0.6 s shake";
    EXPECT_TRUE(room.btn->touchFlag);

    // The panel's items are ordered by patient index, not by the shuffle, hence the minus one. The
    // other item belongs to position 6, so it is a different patient.
    auto& item = *room.btn->items[static_cast<std::size_t>(chosen - 1)];
    auto& other = *room.btn->items[static_cast<std::size_t>(room.sortAnimal[5] - 1)];
    tapNode(item);
    advance(0.2);
    tapNode(other);  // during the first item's shake: ignored
    // Steps until the jump takes effect, so that the clock restarts with the new arrival. The
    // result is not tested here; the assertion on patient() catches a timeout.
    advanceUntil([&] { return patient() == chosen; }, 1.0);
    restartClock();
    ASSERT_EQ(patient(), chosen);
    EXPECT_EQ(room.level, 4);
    EXPECT_FALSE(room.btn->touchFlag) << "the panel closed";

    // The old arrival would have sent Pelu forward at its t 5.5, 2.5 s from here; the new one
    // walks the patient in at 1.0 and Pelu at 5.5.
    advanceTo(0.9);
    // Just before the walk at 1.0 the patient must still stand at the entry point; a leftover step
    // of the old arrival could have moved it already.
    EXPECT_EQ(room.illnessAnimal->getPosition(), IllnessAnimal::entryPosition());
    advanceTo(1.1);
    EXPECT_EQ(room.illnessAnimal->getPlayName(), lobby::PATIENT_WALK);
    EXPECT_FALSE(room.touchNode->isTouchEnabled()) << "the walking patient takes no taps";
    advanceTo(5.4);
    EXPECT_EQ(room.pelu->getPosition(), Pelu::chairPosition()) << "the old arrival's steps are gone";
    advanceTo(5.6);
    EXPECT_EQ(room.pelu->getPlayName(), lobby::PELU_WALK);
    advanceTo(8);
    EXPECT_EQ(patient(), chosen) << "the second item tap chose nothing";
}

TEST_F(Rotation, AClosingPanelChoosesNothingAndOnceFadedNoLongerTakesTapsMeantForThePatient) {
    SelScene& room = lobby();
    // The arrival hides its vignette at 16.0 and the patient takes taps from 1 s after that, so
    // 17.5 leaves half a second to spare.
    advanceTo(16.0 + 1.5);  // the patient can be tapped for a replay
    room.btn->open();
    advance(0.7);
    tapNode(*room.btn->closeBtn);
    // Half a second into the fade the items are still there to be hit. The further 0.7 s below
    // runs past the end of the fade.
    advance(0.5);
    const int before = patient();
    tapNode(*room.btn->items[static_cast<std::size_t>(room.sortAnimal[2] - 1)]);
    advance(0.7);
    EXPECT_EQ(patient(), before) << "a tap on a fading item chooses nothing";
    EXPECT_FALSE(room.btn->bg->isVisible()) << "hidden once faded out";
    EXPECT_EQ(room.btn->bg->getOpacity(), 0);
    EXPECT_FALSE(room.btn->colorLayer->isVisible());

    // One of the panel's pictures lies over the standing patient.
    stage::Rect patientArea = room.touchNode->getCascadeBoundingBox();
    // tapNode hits the middle of an item, so the search needs an item whose centre, not just an
    // edge, lies in the patient's area.
    const auto over = std::find_if(room.btn->items.begin(), room.btn->items.end(), [&](const auto& item) {
        stage::Rect box = item->getCascadeBoundingBox();
        return patientArea.containsPoint({box.getMidX(), box.getMidY()});
    });
    ASSERT_NE(over, room.btn->items.end());
    tapNode(**over);
    frames(1);
    EXPECT_NE(room.animalTip, nullptr) << "the tap reaches the patient and replays its vignette";
}

TEST_F(Rotation, ThePanelReopensAtFullOpacityAlsoWhileItIsStillFadingOut) {
    // After 1.5 s the fade-out is over; after 0.3 s it is still running and, if left alone, would
    // go on lowering the opacity of the reopened panel. The 2 s wait below outlasts both fades.
    for (double reopenAfter : {1.5, 0.3}) {
        SCOPED_TRACE("reopened " + std::to_string(reopenAfter) + " s after closing");
        SelScene& room = lobby();
        room.btn->open();
        advance(0.7);
        room.btn->close();
        advance(reopenAfter);
        room.btn->open();
        advance(2.0);
        EXPECT_TRUE(room.btn->bg->isVisible());
        EXPECT_EQ(room.btn->bg->getOpacity(), 255);
        EXPECT_EQ(room.btn->items[0]->getDisplayedOpacity(), 255);
        EXPECT_EQ(room.btn->colorLayer->getOpacity(), Btn::DIM_OPACITY);
        EXPECT_TRUE(room.btn->touchFlag);
        room.btn->close();
        // Lets the fade-out finish, so the next pass starts from a closed panel.
        advance(1.1);
    }
}

TEST_F(Rotation, AJumpWhilePeluStepsForwardLeavesHimAtHisChair) {
    SelScene& room = lobby();
    // Pelu starts forward at 5.5, so the jump comes 0.2 s into his walk; the assertion after this
    // makes sure of it.
    advanceTo(5.7);
    ASSERT_EQ(room.pelu->getPlayName(), lobby::PELU_WALK);
    room.setLevel(room.sortAnimal[3]);
    // The new arrival does not move Pelu before its own 5.5, so one second in, position, movement
    // and scale must all be those of rest.
    advance(1);
    EXPECT_EQ(room.pelu->getPosition(), Pelu::chairPosition());
    EXPECT_EQ(room.pelu->getPlayName(), lobby::PELU_IDLE);
    EXPECT_FLOAT_EQ(room.pelu->getScale(), lobby::PELU_SCALE);
}
