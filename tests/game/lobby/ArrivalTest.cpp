// The scripted arrival of a patient: what happens at each step, and when.
#include <functional>

#include "app/config/CharacterConfig.hpp"
#include "tests/game/lobby/LobbySupport.hpp"

namespace {

using lobby_test::LobbyFixture;
using Arrival = LobbyFixture;

// Drives the scripted arrival from a table of times and predicates. For each row the fixture's
// clock is stepped to just before and just after the time, and the predicate must turn from false
// to true in between, so a step that comes early fails as surely as one that comes late. A second
// test samples the room once while it is dimmed and once after the vignette has gone. Times count
// from the moment the lobby came on the stage, which the fixture arranges before each test body.
struct Step {
    double t;
    const char* what;
    std::function<bool(Arrival&)> reached;
};

bool isPlaying(const BonesEx& figure, const char* movement) {
    return figure.getPlayName() == movement;
}

}  // namespace

TEST_F(Arrival, EachStepComesAtItsTimeWithItsSounds) {
    const int k = patient();
    // patient() gives 0 for an empty room, and k - 1 would then wrap round to a huge index in the
    // two lookups below.
    ASSERT_GE(k, 1);
    const auto& skin = lobby::skinConfig[static_cast<std::size_t>(k - 1)];
    const auto& vignette = lobby::tipAnimalConfig[static_cast<std::size_t>(k - 1)];
    SelScene& room = lobby();
    const stage::Vec2 entry = IllnessAnimal::entryPosition();

    // Rows must stay in rising order of time, further apart than twice EPS, because the clock only
    // moves forward. A state may return, as Pelu's idling does at 6.0 and 9.5, only if something
    // else replaced it in between; otherwise the check just before the later row would already
    // find it true.
    const std::vector<Step> steps = {
        {1.0, "the patient walks in",
         [&](Arrival&) {
             // The movement alone would also hold for a patient walking on the spot, so its x must
             // have dropped below the entry point as well.
             return isPlaying(*room.illnessAnimal, lobby::PATIENT_WALK) &&
                    room.illnessAnimal->getPositionX() < entry.x;
         }},
        {2.0, "footsteps", [](Arrival& a) { return a.played(lobby::FOOTSTEPS_SOUND); }},
        {5.0, "the patient idles in the room",
         [&](Arrival&) {
             return isPlaying(*room.illnessAnimal, lobby::PATIENT_IDLE) &&
                    room.illnessAnimal->getPosition() == IllnessAnimal::roomPosition();
         }},
        {5.5, "Pelu steps forward", [&](Arrival&) { return isPlaying(*room.pelu, lobby::PELU_WALK); }},
        {6.0, "Pelu idles forward",
         [&](Arrival&) {
             return isPlaying(*room.pelu, lobby::PELU_IDLE) &&
                    room.pelu->getPosition() == Pelu::forwardPosition();
         }},
        {7.0, "the question mark and Pelu's question",
         [&](Arrival& a) {
             return room.peluTip->bg->isVisible() && room.peluTip->quesMark->isVisible() &&
                    isPlaying(*room.pelu, lobby::PELU_ASKING) && a.played(lobby::PELU_ASKING_VOICE);
         }},
        {9.5, "Pelu idles", [&](Arrival&) { return isPlaying(*room.pelu, lobby::PELU_IDLE); }},
        {10.0, "the question mark goes", [&](Arrival&) { return !room.peluTip->quesMark->isVisible(); }},
        {10.5, "the complaint and the vignette over the dimmed room",
         [&](Arrival& a) {
             // The null check on animalTip matters here, since this predicate also runs just
             // before 10.5. The 11.5 row uses animalTip without one and so depends on the vignette
             // being there from 10.5 until 16.0.
             return isPlaying(*room.illnessAnimal, lobby::PATIENT_COMPLAINT) && a.played(skin.complaint) &&
                    room.animalTip && room.layerTipAnimal->isVisible() && room.colorLayer->isVisible();
         }},
        {11.5, "the vignette plays",
         [&](Arrival&) { return isPlaying(*room.animalTip->animal, vignette.first); }},
        {12.5, "the patient idles again",
         [&](Arrival&) { return isPlaying(*room.illnessAnimal, lobby::PATIENT_IDLE); }},
        {16.0, "the ailment picture and Pelu's suggestion; the vignette goes",
         [&](Arrival& a) {
             return room.peluTip->tipSprite[static_cast<std::size_t>(k - 1)]->isVisible() &&
                    isPlaying(*room.pelu, lobby::PELU_TALKING) && a.played(lobby::PELU_SUGGESTION_VOICE) &&
                    !room.animalTip && !room.layerTipAnimal->isVisible() && room.peluTipFlag;
         }},
        {18.5, "Pelu idles", [&](Arrival&) { return isPlaying(*room.pelu, lobby::PELU_IDLE); }},
    };
    for (const auto& step : steps) {
        // For the row at 5.0 the predicate is tried at 4.95 and again at 5.05.
        advanceTo(step.t - EPS);
        EXPECT_FALSE(step.reached(*this)) << step.what << " already before t " << step.t;
        advanceTo(step.t + EPS);
        EXPECT_TRUE(step.reached(*this)) << step.what << " at t " << step.t;
    }
    // An empty name marks a vignette without sound, for which there is no start to look up.
    if (*vignette.sound) {
        auto starts = effectStarts(vignette.sound);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_NEAR(starts[0], 11.5, EPS) << "the vignette's sound comes with its first movement";
    }
    // By now the clock stands at 18.55, so a repeat of the complaint anywhere in the arrival would
    // be counted here.
    EXPECT_EQ(effectStarts(skin.complaint).size(), 1u);
}

TEST_F(Arrival, TheDimmedRoomDarkensBelowTheVignetteAndThePatient) {
    // The dimming begins at 10.5 and is a fade, so its final opacity is read half a second later.
    advanceTo(10.5 + 0.5 + EPS);
    SelScene& room = lobby();
    EXPECT_EQ(room.colorLayer->getOpacity(), SelScene::DIM_OPACITY);
    EXPECT_LT(room.colorLayer->getLocalZOrder(), room.animalTip->getLocalZOrder());
    EXPECT_LT(room.animalTip->getLocalZOrder(), room.illnessAnimal->getLocalZOrder());
    // Pelu lies below the dark layer and is darkened with the room, while the vignette and the
    // patient are drawn above it.
    EXPECT_GT(room.colorLayer->getLocalZOrder(), room.pelu->getLocalZOrder());
    EXPECT_EQ(room.illnessAnimal->getPosition(), IllnessAnimal::roomPosition() + stage::Vec2(50, 0))
        << "the patient steps aside for its vignette";
    EXPECT_FALSE(room.illnessTipBtn->isTouchEnabled());
    advanceTo(16.0 + 0.5 + EPS);
    EXPECT_EQ(room.colorLayer->getOpacity(), 0);
    // Visibility therefore doesn't tell whether the room is dimmed once a vignette has played; the
    // opacity does.
    EXPECT_TRUE(room.colorLayer->isVisible()) << "it stays shown, at opacity 0";
    EXPECT_EQ(room.illnessAnimal->getPosition(), IllnessAnimal::roomPosition());
    EXPECT_TRUE(room.illnessTipBtn->isTouchEnabled());
}
