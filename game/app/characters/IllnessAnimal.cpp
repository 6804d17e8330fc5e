/*
 * Plays one patient's movements and sounds on the rig, taking costume and clips from the
 * skinConfig row that index selects. A method that starts a movement with a timed follow-up puts
 * that follow-up in an action on the figure: the slide of moveWalk and the complaint of speaking
 * both end in stand. The actions in walkAct and standActTime and the sound handles are what
 * stopWalkSound later cancels.
 */
#include "app/characters/IllnessAnimal.hpp"

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Sheets.hpp"
#include "app/common/Sound.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

// Patient indices count from 1 and the rows from 0, so patient 7 reads row 6; anything outside the
// range fails the assertion before the table is read.
const lobby::SkinRow& skinOf(int index) {
    STAGE_ASSERT(index >= 1 && index <= lobby::PATIENT_COUNT, "patient index " + std::to_string(index));
    return lobby::skinConfig[static_cast<std::size_t>(index - 1)];
}

// Runs before the rig is built (it is the argument of the base constructor), so the new figure
// draws the costume's frames.
std::string putCostumeOn(int index) {
    orv::changeSkin(lobby::PATIENT_DEFAULT_SKIN, skinOf(index).skin);
    return lobby::PATIENT_ARMATURE;
}

// Clearing the handle makes a second call do nothing, and keeps an old handle from being stopped
// again.
void stopEffect(int& handle) {
    if (handle != 0) stage::AudioEngine::shared().stopEffect(handle);
    handle = 0;
}

}  // namespace

stage::Vec2 IllnessAnimal::roomPosition() {
    return {cx() + 150, cy() - 200};
}

stage::Vec2 IllnessAnimal::entryPosition() {
    return {CONFIG_SCREEN_WIDTH + 300, 390};
}

IllnessAnimal::Ptr IllnessAnimal::create(int index) {
    return std::make_shared<IllnessAnimal>(index);
}

IllnessAnimal::IllnessAnimal(int patientIndex) : BonesEx(putCostumeOn(patientIndex)), index(patientIndex) {
    setPosition(entryPosition());
    setScale(SCALE);
    setFlippedX(true);
    stand();
}

// The slide and the walk movement run side by side: the figure starts walking at once, the
// footsteps sound after 1 s, and at 4 s the slide ends and stand replaces the walk movement.
void IllnessAnimal::moveWalk() {
    runAction(
        stage::sequence({stage::moveTo(WALK_TIME, roomPosition()), stage::callFunc([this] { stand(); })}));
    walking();
}

void IllnessAnimal::walking() {
    play(lobby::PATIENT_WALK);
    orv::removeAction(walkAct);
    walkAct = stage::sequence({stage::delayTime(FOOTSTEPS_DELAY), stage::callFunc([this] {
                                   sound = orv::playSound(orv::getMusicPath(lobby::FOOTSTEPS_SOUND));
                                   const char* sad = skinOf(index).sad;
                                   // An empty entry means that this patient has no sad sound, and
                                   // sadSound then keeps its value.
                                   if (*sad) sadSound = orv::playSound(orv::getMusicPath(sad));
                               })});
    runAction(walkAct);
}

void IllnessAnimal::speaking() {
    play(lobby::PATIENT_COMPLAINT);
    speakSound = orv::playSound(orv::getMusicPath(skinOf(index).complaint));
    // Drops the return to idle of an earlier complaint. With a second call 1.5 s after the first,
    // the old timer would otherwise cut the new movement off after 0.5 s.
    orv::removeAction(standActTime);
    standActTime = stage::sequence({stage::delayTime(COMPLAINT_TIME), stage::callFunc([this] { stand(); })});
    runAction(standActTime);
}

void IllnessAnimal::happying() {
    play(lobby::PATIENT_HAPPY);
}

void IllnessAnimal::stand() {
    play(lobby::PATIENT_IDLE);
}

// The pending actions go first, so that no delayed step can start footsteps after the sounds have
// been stopped.
void IllnessAnimal::stopWalkSound() {
    orv::removeAction(standActTime);
    orv::removeAction(walkAct);
    standActTime.reset();
    walkAct.reset();
    stopEffect(sound);
    stopEffect(sadSound);
    stopEffect(speakSound);
}
