/*
 * Runs the thorn treatment as a small state machine driven by two sources: drag events of the
 * tweezers and the endings of armature movements. In state ci a drag can grab thorns, in drop it
 * waits for them to be pulled far enough, and in ointment the tweezers are finished. tweezersMove
 * makes the grabs and releases, while tweezersDone, called when a tweezers movement completes,
 * allows the next grab. Two flags per thorn record its progress and decide when the tweezers fade
 * and the tube is presented.
 */
#include "app/treatments/Prick.hpp"

#include <algorithm>
#include <cmath>

#include "app/common/Paths.hpp"
#include "app/common/Presets.hpp"
#include "app/common/Sound.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/config/TreatmentConfig.hpp"

using namespace prick;

Prick::Prick(Lobby& lobby, int patientIndex, IllnessAnimal*)
    : OintmentGame(lobby, patientIndex), patient_(animal->getPosition()) {
    const float W = CONFIG_SCREEN_WIDTH, cx = W / 2, cy = CONFIG_SCREEN_HEIGHT / 2;
    tweezers = orv::armature(TWEEZERS);
    tweezers->setScale(TWEEZERS_SCALE);
    tweezers->setPosition(W + tweezers->getContentSize().width, cy + treatment::TOOL_READY_Y);
    node->addChild(tweezers);

    addTube(TUBE_SCALE);

    prop = orv::armature(PROP);
    prop->setPosition(stage::Vec2(cx, cy) + PROP_OFFSET);
    node->addChild(prop);

    for (const char* bone : THORN_BONES)
        thornAreas.push_back(animal->addTouchNodeWithBoneName(bone));
    // The two flags of thorn i are read together: true and true means still in the patient, false
    // and true means held by the tweezers, false and false means pulled away. The indices are
    // shared with thornAreas and THORN_BONES, so these must keep the same order and length.
    ciFlag.assign(THORN_COUNT, true);
    ciDropFlag.assign(THORN_COUNT, true);

    // The component gets raw pointers here, so ownership of the node, the patient and the tube
    // stays with this game.
    OintmentAndRed::Spots spots{&lobby, node.get(), animal.get(),  ointmentTube.get(), {},
                                {},     {},         NOZZLE_OFFSET, RUBS_PER_DAB};
    for (int i = 0; i < THORN_COUNT; ++i) {
        spots.woundBones.emplace_back(WOUND_BONES[i]);
        spots.dabBones.emplace_back(DAB_BONES[i]);
        spots.handTipPos.push_back(patient_ + HAND_TIP_OFFSETS[i]);
    }
    addOintment(std::move(spots));

    // Once the last thorn is out the patient plays its relief, and an ouch that ends after that
    // must not replace it with the idle movement.
    animal->setMovementEventList({.completeList = {{PATIENT_OUCH, [this](const std::string&) {
                                                        if (curState != State::ointment)
                                                            animal->play(PATIENT_IDLE);
                                                    }}}});
    tweezers->setMovementEventList({.completeList = {
                                        {TWEEZERS_GRAB, [this](const std::string& m) { tweezersDone(m); }},
                                        {TWEEZERS_DROP, [this](const std::string& m) { tweezersDone(m); }},
                                    }});

    after(PRESENT_DELAY, [this] {
        orv::playSoundFile(TWEEZERS_PROMPT);
        moveTool(tweezers.get(), TWEEZERS_SCALE, {},
                 [this](const orv::TouchEvent& event, stage::Node*) { tweezersMove(event); });
        orv::playSoundFile(OPENING_SOUND);
    });
}

bool Prick::anyLeftToDrop() const {
    return std::any_of(ciDropFlag.begin(), ciDropFlag.end(), [](bool b) { return b; });
}

void Prick::tweezersMove(const orv::TouchEvent& event) {
    const stage::Vec2 finger(event.x, event.y);
    if (curState == State::ci) {
        const stage::Vec2 tip = finger + TIP_OFFSET;
        bool grabbed = false;
        // Overlapping thorns under the tip come out together.
        for (std::size_t i = 0; i < ciFlag.size(); ++i) {
            if (!ciFlag[i] || !thornAreas[i] || !thornAreas[i]->getCascadeBoundingBox().containsPoint(tip))
                continue;
            // Only the first flag changes here. curState already turns to drop inside the loop,
            // but the loop runs on, so further thorns under the tip are taken by the same event.
            ciFlag[i] = false;
            curState = State::drop;
            if (stage::Bone* thorn = animal->getBone(THORN_BONES[i])) thorn->changeDisplayWithIndex(-1, true);
            grabbed = true;
        }
        if (grabbed) {
            tweezers->setSpeedScale(TWEEZERS_SPEED);
            tweezers->play(TWEEZERS_GRAB);
            animal->play(PATIENT_OUCH);
            for (const char* sound : PULL_SOUNDS)
                orv::playSoundFile(sound);
            // The test below runs in this same event with a distance of zero, so a grab does not
            // count as a pull until the finger has moved on.
            grabPoint = finger;
        }
    }
    if (curState != State::drop) return;
    // Each axis is measured by itself, not the straight distance. With a PULL_DISTANCE of 30, a
    // move of 30 by 0 releases the thorn, while 25 by 25 does not, though it is about 35 long.
    const bool pulled = std::abs(finger.x - grabPoint.x) >= PULL_DISTANCE ||
                        std::abs(finger.y - grabPoint.y) >= PULL_DISTANCE;
    bool released = false;
    for (std::size_t i = 0; i < ciFlag.size(); ++i) {
        if (ciFlag[i] || !ciDropFlag[i] || !pulled) continue;
        ciDropFlag[i] = false;
        released = true;
    }
    // released is true only in the event that clears a flag, so later moves during the delay do
    // not queue the drop movement again. With thorns left, curState stays drop until that movement
    // ends, which blocks a new grab.
    if (released) after(DROP_DELAY, [this] { tweezers->play(TWEEZERS_DROP); });
    if (!anyLeftToDrop()) {
        // Leaving drop at once makes later drag events return early, so this closing sequence is
        // scheduled a single time.
        curState = State::ointment;
        animal->play(PATIENT_RELIEF);
        for (const char* dab : DAB_BONES)
            if (stage::Bone* bone = animal->getBone(dab)) bone->changeDisplayWithIndex(-1, true);
        // No new grab from here on: a grab would stop the tweezers' fade. The step after it runs on
        // the treatment node, so nothing done with the tweezers can hold it up.
        tweezers->setTouchEnabled(false);
        after(TWEEZERS_FADE_DELAY, [this] { orv::fadeOut2(tweezers.get(), TWEEZERS_FADE_TIME); });
        after(TWEEZERS_FADE_DELAY + TWEEZERS_FADE_TIME, [this] { moveShowOintment(); });
    }
}

void Prick::tweezersDone(const std::string& movement) {
    if (movement == TWEEZERS_GRAB) {
        // The grab movement passes into the hold movement, which keeps the tweezers closed while
        // the thorn is pulled.
        tweezers->play(TWEEZERS_HOLD);
    } else if (curState != State::ointment) {
        curState = anyLeftToDrop() ? State::ci : State::ointment;
    }
}

void Prick::moveShowOintment() {
    if (!node) return;
    orv::playSoundFile(OINTMENT_PROMPT);
    presentTube();
}
