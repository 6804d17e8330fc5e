/*
 * Takes the shot from wiping to recovery as a chain in which each step enables the next. Drag
 * callbacks handle the cotton and the syringe, testing rectangles computed from where the tools
 * stand, and the tap areas start the patient's reactions. From the first tap on, the endings of
 * the patient's movements drive the sequence, apart from one timed step, until the last one calls
 * win. A looping scared sound runs from the start of the wiping until the spot is wiped or the
 * game is cleaned up.
 */
#include "app/treatments/Vaccine.hpp"

#include <cmath>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/VaccineConfig.hpp"
#include "app/treatments/FigureAnchor.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"

using namespace vaccine;

Vaccine::Vaccine(Lobby& lobby, int patientIndex, IllnessAnimal*)
    : DemoBase(lobby, patientIndex), patient_(animal->getPosition()) {
    const float right = CONFIG_SCREEN_WIDTH, offY = CONFIG_SCREEN_HEIGHT / 2 + treatment::TOOL_READY_Y;

    cutton = orv::sprite(COTTON);
    cutton->setScale(COTTON_SCALE);
    cutton->setPosition(right + cutton->getContentSize().width * COTTON_SCALE, offY);
    node->addChild(cutton);

    needle = orv::armature(SYRINGE);
    needle->setScale(SYRINGE_SCALE);
    needle->setPosition(right + needle->getContentSize().width, offY);
    node->addChild(needle);

    // This area serves twice: the cotton has to stroke across it, and later the syringe has to be
    // released over it.
    cuttonArea = touchArea(patient_ + WIPE_AREA, WIPE_AREA_SIZE);
    node->addChild(cuttonArea);
    needleArea = touchArea(patient_ + TAP_AREA_1, TAP_AREA_1_SIZE, TAP_AREA_ROTATION);
    orv::touchEvent1_1(needleArea.get(), [this](const orv::TouchEvent&) { injectionTouch(); });
    node->addChild(needleArea);
    needleArea2 = touchArea(patient_ + TAP_AREA_2, TAP_AREA_2_SIZE, TAP_AREA_ROTATION);
    orv::touchEvent1_1(needleArea2.get(), [this](const orv::TouchEvent&) { injectionTouch2(); });
    node->addChild(needleArea2);
    // Neither takes taps before the syringe is in.
    needleArea->setTouchEnabled(false);
    needleArea2->setTouchEnabled(false);

    handTip = HandTip::create({patient_ + HINT_OFFSET});
    node->addChild(handTip);

    showBone(MARK_BONE, false);
    showBone(RING_BONE, false);

    // Each entry runs when its movement ends. The second tap area opens only after the first
    // reaction has finished, so the second tap cannot cut it off.
    animal->setMovementEventList(
        {.completeList = {
             {PATIENT_INJECTION,
              [this](const std::string&) {
                  animal->play(PATIENT_INJECTION_IDLE);
                  orv::playSoundFile(INJECTION_VOICE);
              }},
             {PATIENT_TAP_1,
              [this](const std::string&) {
                  animal->play(PATIENT_WAIT_2);
                  needleArea2->setTouchEnabled(true);
              }},
             {PATIENT_TAP_2,
              [this](const std::string&) {
                  animal->play(PATIENT_RECOVER_1);
                  // The second recovery movement is started by this delay, not by the end of the
                  // first, so RECOVER_2_DELAY decides how long the first is seen.
                  after(RECOVER_2_DELAY, [this] { animal->play(PATIENT_RECOVER_2); });
              }},
             {PATIENT_RECOVER_2, [this](const std::string&) { animal->play(PATIENT_RECOVER_3); }},
             {PATIENT_RECOVER_3, [this](const std::string&) { win(); }},
         }});

    after(PRESENT_DELAY, [this] {
        orv::playSoundFile(COTTON_PROMPT);
        moveTool(
            cutton.get(), COTTON_SCALE, [this](const orv::TouchEvent& event) { cuttonEnd(event); },
            [this](const orv::TouchEvent& event, stage::Node* tool) { cuttonMove(event, tool); });
        scaredSound = orv::playSoundFile(SCARED_SOUND, true);
    });
}

// Does nothing when the patient is gone or has no bone of that name, so callers need no check of
// their own.
void Vaccine::showBone(const char* name, bool shown) {
    if (!animal) return;
    if (stage::Bone* bone = animal->getBone(name)) bone->setVisible(shown);
}

// --- the cotton ---------------------------------------------------------------------------------

stage::Rect Vaccine::cottonTip() const {
    stage::Vec2 at = cutton->getPosition();
    float w = cutton->getContentSize().width * cutton->getScaleX();
    float h = cutton->getContentSize().height * cutton->getScaleY();
    // The tip is an offset from the picture's lower left corner plus a share of its scaled size.
    // For a cotton of 80 by 60 at (500, 300), an offset of (10, 5) and shares of 0.5, the
    // rectangle is (470, 275) with size 40 by 30. The offset is not scaled.
    return {at.x - w / 2 + COTTON_TIP.x, at.y - h / 2 + COTTON_TIP.y, w * COTTON_TIP_SHARE.x,
            h * COTTON_TIP_SHARE.y};
}

void Vaccine::cuttonMove(const orv::TouchEvent& event, stage::Node*) {
    if (cuttonArea->getBoundingBox().intersectsRect(cottonTip()) && !cuttonFlag) {
        // Only a brisk stroke wipes: a slow one over the spot does nothing.
        bool brisk =
            std::fabs(event.x - event.prevX) >= WIPE_SPEED || std::fabs(event.y - event.prevY) >= WIPE_SPEED;
        if (brisk && cuttonAreaNum == 0) {
            cuttonAreaNum = 1;
            // Set before the fade begins, so moves that arrive while the cotton fades neither
            // start a second fade nor bring the ring back.
            cuttonFlag = true;
            showBone(MARK_BONE, true);
            showBone(RING_BONE, false);
            // The syringe phase hangs on the end of this fade; stopping the fade early would leave
            // the game without its next tool.
            orv::fadeOut2(cutton.get(), COTTON_FADE, [this] { moveShowNeedle(); });
        }
    } else if (!cuttonFlag) {
        showBone(RING_BONE, true);
    }
}

void Vaccine::cuttonEnd(const orv::TouchEvent& event) {
    showBone(RING_BONE, false);
    toucheventEnd(cutton.get(), {event.x, event.y}, readyPosition(cutton.get(), COTTON_SCALE));
}

// --- the syringe ---------------------------------------------------------------------------------

void Vaccine::moveShowNeedle() {
    if (scaredSound >= 0) stage::AudioEngine::shared().stopEffect(scaredSound);
    // The value -1 stands for no running sound, so the clean-up will not stop an id that has
    // already been dealt with.
    scaredSound = -1;
    after(SYRINGE_DELAY, [this] {
        moveTool(
            needle.get(), SYRINGE_SCALE, [this](const orv::TouchEvent& event) { needleEnd(event); },
            [this](const orv::TouchEvent& event, stage::Node* tool) { needleMove(event, tool); });
    });
}

// Unlike the cotton, the syringe is an armature whose anchor need not be its centre, so the corner
// is found from its registration anchor. With position (600, 400), scaled size 200 by 100, anchor
// (0.25, 0.5) and tip offset (10, 20), the corner is (560, 370). The size uses the constant
// SYRINGE_SCALE, so a passing change of the node's own scale does not alter the test.
stage::Rect Vaccine::needleTip() const {
    stage::Vec2 at = needle->getPosition(), anchor = treatment::registrationAnchor(*needle);
    stage::Size size = needle->getContentSize();
    float W = size.width * SYRINGE_SCALE, H = size.height * SYRINGE_SCALE;
    return {at.x - W * anchor.x + NEEDLE_TIP.x, at.y - H * anchor.y + NEEDLE_TIP.y, W * NEEDLE_TIP_SHARE.x,
            H * NEEDLE_TIP_SHARE.y};
}

// Moving the syringe only shows the ring; whether it has reached the spot is decided on release in
// needleEnd.
void Vaccine::needleMove(const orv::TouchEvent&, stage::Node*) {
    showBone(RING_BONE, true);
}

void Vaccine::needleEnd(const orv::TouchEvent& event) {
    showBone(RING_BONE, false);
    if (cuttonArea->getBoundingBox().intersectsRect(needleTip())) {
        // Dragging is switched off first, so the finger cannot pull the syringe away while it
        // slides into place.
        needle->setTouchEnabled(false);
        needle->runAction(stage::moveTo(PLACE_TIME, patient_ + SYRINGE_PLACE));
        // Uses the same time as the slide, so the syringe vanishes and the patient's injection
        // movement begins as it arrives.
        after(PLACE_TIME, [this] {
            needle->setVisible(false);
            animal->play(PATIENT_INJECTION);
            orv::playSoundFile(INJECTION_SOUND);
            needleArea->setTouchEnabled(true);
            // The pending hint is kept so that the first tap can pass it to HandTip::dismiss, even
            // if the tap comes before HINT_DELAY has run out. The check inside covers an empty
            // handTip when the delay ends.
            handAct = after(HINT_DELAY, [this] {
                if (handTip) handTip->fingerSeqAct();
            });
        });
    } else {
        toucheventEnd(needle.get(), {event.x, event.y}, readyPosition(needle.get(), SYRINGE_SCALE));
    }
}

// --- the taps ------------------------------------------------------------------------------------------

void Vaccine::injectionTouch() {
    // Closing the area before the movement starts means a quick double tap plays the reaction
    // once.
    needleArea->setTouchEnabled(false);
    needleArea->setVisible(false);
    HandTip::dismiss(handTip, handAct);
    animal->play(PATIENT_TAP_1);
}

void Vaccine::injectionTouch2() {
    needleArea2->setTouchEnabled(false);
    needleArea2->setVisible(false);
    animal->play(PATIENT_TAP_2);
}

void Vaccine::win() {
    orv::playSoundFile(END_SOUND);
    showParticle(treatment::CELEBRATION_PARTICLE_1, patient_ + PARTICLE_OFFSET, PARTICLE_SCALE,
                 treatment::PARTICLE_SOUND_1);
    showWin();
}

void Vaccine::delChildrenRes() {
    // The scared whimper loops; the back button stops every sound, but the lobby's own clean-up
    // does not.
    if (scaredSound >= 0) stage::AudioEngine::shared().stopEffect(scaredSound);
    // After this reset a repeated clean-up finds nothing to stop.
    scaredSound = -1;
}
