/*
 * Runs the mosquito chase and the ointment step next to each other. The constructor sets up the
 * insects, the tube and the ointment component, then ShowWenzi starts the flight and the patient's
 * bitten animation, whose end brings in the tube. Taps clear wenziFlag one by one until winFlag is
 * set. Whichever job ends last leads to showWin, so tapMosquito looks at the ointment's flag and
 * ointmentWin looks at winFlag.
 */
#include "app/treatments/Mosquito.hpp"

#include <algorithm>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/actions/Actions.hpp"

using namespace mosquito;

Mosquito::Mosquito(Lobby& lobby, int patientIndex, IllnessAnimal*)
    : OintmentGame(lobby, patientIndex), patient_(animal->getPosition()) {
    const float W = CONFIG_SCREEN_WIDTH, cy = CONFIG_SCREEN_HEIGHT / 2;
    addTube(TUBE_SCALE);

    // START_1 counts its x from the left edge, the other two from the right edge; each y is an
    // offset from mid-height.
    const std::array<stage::Vec2, MOSQUITO_COUNT> starts = {stage::Vec2(START_1.x, cy + START_1.y),
                                                            stage::Vec2(W + START_2.x, cy + START_2.y),
                                                            stage::Vec2(W + START_3.x, cy + START_3.y)};
    for (std::size_t i = 0; i < MOSQUITO_COUNT; ++i) {
        wenzi[i] = orv::armature(MOSQUITO);
        if (i == 0) wenzi[i]->setFlippedX(true);
        wenzi[i]->setPosition(starts[i]);
        wenzi[i]->play(FLYING);
        node->addChild(wenzi[i]);
        for (std::size_t b = 0; b < BODY_BONES.size(); ++b) {
            wenziAreas[i][b] = wenzi[i]->addTouchNodeWithBoneName(BODY_BONES[b]);
            // Both areas of a mosquito lead to the same handler with the same index, so it does
            // not matter which one is hit.
            if (wenziAreas[i][b])
                orv::touchEvent1(wenziAreas[i][b].get(),
                                 [this, i](const orv::TouchEvent&) { tapMosquito(i); });
        }
    }

    // Has to follow addTube, because the component asserts that it is given a tube.
    showOinment();

    animal->setMovementEventList(
        {.completeList = {
             {PATIENT_BITTEN, [this](const std::string&) { bitten(); }},
             {PATIENT_SMILE, [this](const std::string&) { animal->play(PATIENT_HAPPY); }},
         }});

    after(ARRIVAL_DELAY, [this] { ShowWenzi(); });
}

void Mosquito::showOinment() {
    OintmentAndRed::Spots spots{&lobby(), node.get(), animal.get(),  ointmentTube.get(), {},
                                {},       {},         NOZZLE_OFFSET, RUBS_PER_DAB};
    // One pass fills all three lists, which keeps them at the equal length the component asserts.
    for (int i = 0; i < BITE_COUNT; ++i) {
        spots.woundBones.emplace_back(BUMP_BONES[i]);
        spots.dabBones.emplace_back(DAB_BONES[i]);
        spots.handTipPos.push_back(patient_ + HAND_TIP_OFFSETS[i]);
        // Display index -1 leaves the dab without a picture until the component switches it to
        // index 0.
        if (stage::Bone* dab = animal->getBone(DAB_BONES[i])) dab->changeDisplayWithIndex(-1, true);
    }
    addOintment(std::move(spots));
}

void Mosquito::ShowWenzi() {
    if (!node) return;
    const float cx = CONFIG_SCREEN_WIDTH / 2, cy = CONFIG_SCREEN_HEIGHT / 2;
    orv::playSoundFile(MOSQUITO_SOUND);
    animal->play(PATIENT_BITTEN);
    std::vector<stage::Vec2> hints;
    for (std::size_t i = 0; i < MOSQUITO_COUNT; ++i) {
        const stage::Vec2 target = stage::Vec2(cx, cy) + TARGETS[i];
        wenzi[i]->runAction(stage::moveTo(FLIGHT_TIME, target));
        // Hints are placed from the targets, not from where the mosquitoes are now, as they are
        // still on their way.
        hints.push_back(target + HINT_SHIFT);
    }
    handTip = HandTip::create(hints);
    node->addChild(handTip);
    handTipStart = after(HINT_DELAY, [this] {
        if (handTip) handTip->fingerSeqAct();
    });
}

void Mosquito::bitten() {
    animal->play(PATIENT_IDLE);
    for (const char* dab : DAB_BONES)
        if (stage::Bone* bone = animal->getBone(dab)) bone->changeDisplayWithIndex(-1, true);
    orv::playSoundFile(OINTMENT_PROMPT);
    // The tube can be dragged only from here on, so no ointment is spread before the bitten
    // animation has ended.
    presentTube();
}

void Mosquito::tapMosquito(std::size_t i) {
    // A second tap on a mosquito that is already falling must not restart its fall or its sound.
    if (!wenziFlag[i]) return;
    HandTip::dismiss(handTip, handTipStart);
    BonesEx& m = *wenzi[i];
    m.stopAllActions();  // one tapped in flight stops where it is
    wenziFlag[i] = false;
    m.play(STRUCK);
    orv::playSoundFile(SWAT_SOUND);
    m.runAction(stage::moveTo(FALL_TIME, {m.getPositionX(), FALL_Y}));
    // With flags {false, true, false} one mosquito is left and the method stops here; the tap that
    // clears the last flag goes on to set winFlag.
    if (std::any_of(wenziFlag.begin(), wenziFlag.end(), [](bool b) { return b; })) return;
    winFlag = true;
    // If the ointment is unfinished nothing is started here; ointmentWin will find winFlag set
    // later.
    if (ointment && ointment->getWinFlag()) after(WIN_DELAY, [this] { showWin(); });
}

void Mosquito::showWin() {
    // Both jobs can ask: when the last mosquito is tapped while the component's own win delay is
    // running, two calls arrive.
    if (winStarted_) return;
    winStarted_ = true;
    DemoBase::showWin();
}

float Mosquito::ointmentWinDelay() const {
    return ointment::WIN_DELAY_WITH_MOSQUITOES;
}

void Mosquito::ointmentWin() {
    // A win asked for too early is dropped, not queued; the last tapMosquito call then starts it.
    if (getWenziOver()) OintmentGame::ointmentWin();
}
