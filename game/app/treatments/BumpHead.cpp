/*
 * Runs the cure as a chain in which each step starts the next. A release on the target hides the
 * dragged bag and plays PATIENT_APPLY; the end of that movement makes the bag on the head
 * tappable; the tap plays PATIENT_SHRINK, whose end calls win. The movement names are therefore
 * control flow as well as looks: a movement that never completes stops the chain.
 */
#include "app/treatments/BumpHead.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/BumpHeadConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/actions/Actions.hpp"

using namespace bumphead;

// The base constructor has already placed animal, so its position can be copied here; the props,
// the target and the particles are all laid out as offsets from that copy.
BumpHead::BumpHead(Lobby& lobby, int patientIndex, IllnessAnimal*)
    : DemoBase(lobby, patientIndex), patient_(animal->getPosition()) {
    const float W = CONFIG_SCREEN_WIDTH;
    iceBag = orv::armature(ICE_BAG);
    iceBag->setScale(ICE_BAG_SCALE);
    // Starts one content width past the right edge (width 200 on a screen 1000 wide gives x 1200)
    // and already at the ready height, so the slide in is level.
    iceBag->setPosition(W + iceBag->getContentSize().width, cy() + treatment::TOOL_READY_Y);
    node->addChild(iceBag, ICE_BAG_Z);

    handTip = HandTip::create({patient_ + HAND_TIP_OFFSET});
    node->addChild(handTip);

    // Only tested against in iceBagTouchEnd; it is given no touch handler of its own.
    wollenArea = touchArea(patient_ + WOLLEN_AREA_OFFSET, WOLLEN_AREA_SIZE);
    addChild(wollenArea, WOLLEN_AREA_Z);

    dotteLine = orv::sprite(DOTTED_LINE);
    dotteLine->setPosition(patient_ + DOTTED_LINE_OFFSET);
    dotteLine->setVisible(false);
    node->addChild(dotteLine);

    animal->setMovementEventList({.completeList = {
                                      {PATIENT_APPLY,
                                       [this](const std::string&) {
                                           animal->play(PATIENT_REST);
                                           touchAnimalIceBag();
                                           if (handTip) handTip->fingerSeqAct();
                                       }},
                                      {PATIENT_SHRINK, [this](const std::string&) { win(); }},
                                  }});

    after(PRESENT_DELAY, [this] {
        moveTool(
            iceBag.get(), ICE_BAG_SCALE, [this](const orv::TouchEvent& event) { iceBagTouchEnd(event); },
            [this](const orv::TouchEvent& event, stage::Node* tool) { iceBagTouchMove(event, tool); },
            [this](const orv::TouchEvent& event) { iceBagTouchBegan(event); });
        orv::playSoundFile(ICE_BAG_SOUND);
        orv::playSoundFile(PROMPT);
    });
}

void BumpHead::iceBagTouchBegan(const orv::TouchEvent&) {
    dotteLine->setVisible(true);
}

void BumpHead::iceBagTouchMove(const orv::TouchEvent&, stage::Node*) {}

void BumpHead::iceBagTouchEnd(const orv::TouchEvent& event) {
    // Where the finger is, not where the bag's outline lies.
    stage::Vec2 finger(event.x, event.y);
    // collideFlag lets only the first hit start the application.
    if (wollenArea->getBoundingBox().containsPoint(finger) && !collideFlag) {
        orv::playSoundFile(ICE_ON_SOUND);
        collideFlag = true;
        iceBag->setTouchEnabled(false);
        iceBag->runAction(stage::moveTo(ICE_BAG_PLACE_TIME, patient_ + ICE_BAG_PLACE));
        // Counted from the release, alongside the slide onto the head, so APPLY_DELAY must not be
        // shorter than ICE_BAG_PLACE_TIME or the bag would vanish on its way.
        after(APPLY_DELAY, [this] {
            iceBag->setVisible(false);
            animal->play(PATIENT_APPLY);
        });
    } else {
        // The flight time follows from the distance: 300 points at the default 600 per second take
        // 0.5 s. The bag returns to the spot moveTool first gave it, without pulsing again.
        toucheventEnd(iceBag.get(), finger, readyPosition(iceBag.get(), ICE_BAG_SCALE));
    }
    dotteLine->setVisible(false);
}

void BumpHead::touchAnimalIceBag() {
    headIceBag = animal->addTouchNodeWithBoneName(ICE_BAG_BONE);
    if (!headIceBag) return;
    orv::touchEvent1(headIceBag.get(), [this](const orv::TouchEvent&) {
        // Off at the first tap, so another one cannot restart the shrinking.
        headIceBag->setTouchEnabled(false);
        HandTip::dismiss(handTip);
        animal->play(PATIENT_SHRINK);
    });
}

void BumpHead::win() {
    // Comes first because it marks the game as won, which ends the base's check for missing pieces
    // before the smile is asked for.
    showWin();
    showParticle(treatment::CELEBRATION_PARTICLE_2, patient_ + PARTICLE_OFFSET, PARTICLE_SCALE,
                 treatment::PARTICLE_SOUND_1);
    animal->play(PATIENT_SMILE);
    // The smiling patient shows neither the ice bag nor the bump.
    for (const char* name : {ICE_BAG_BONE, BUMP_BONE})
        if (stage::Bone* bone = animal->getBone(name)) bone->setVisible(false);
}
