/*
 * Runs the vignette from fade-in to removal. The constructor builds the figure and calls
 * beganShow, which leads to stand once the fade is over; beganHide fades it out and ends in
 * delRes. From then on animal is null, which the showing and hiding methods check first, so a step
 * that arrives late does nothing. The sound is separate from all this and is stopped by
 * stopSoundAnimal.
 */
#include "app/characters/TipAnimal.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/CharacterConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

const lobby::VignetteRow& rowOf(int index) {
    STAGE_ASSERT(index >= 1 && index <= lobby::PATIENT_COUNT, "patient index " + std::to_string(index));
    return lobby::tipAnimalConfig[static_cast<std::size_t>(index - 1)];
}

}  // namespace

TipAnimal::Ptr TipAnimal::create(int index, const stage::Node& patient) {
    return std::make_shared<TipAnimal>(index, patient);
}

TipAnimal::TipAnimal(int patientIndex, const stage::Node& patient) : index(patientIndex) {
    const auto& row = rowOf(index);
    animal = orv::armature(row.armature);
    animal->setPosition(patient.getPosition() + row.offset);
    animal->setScale(row.scale);
    animal->setVisible(false);
    animal->setOpacity(0);
    addChild(animal);
    std::string first = row.first;
    std::string second = row.second;
    // The handler holds its own copies of both names and needs nothing from this object. It hears
    // the end of other movements as well, so the name test is what keeps the second from being
    // started again when it completes itself.
    animal->setMovementEventCallFunc(
        [first, second](BonesEx* figure, stage::MovementEventType type, const std::string& movement) {
            if (type == stage::MovementEventType::COMPLETE && movement == first && !second.empty())
                figure->play(second);
        });
    beganShow();
}

void TipAnimal::beganShow() {
    if (!animal) return;
    animal->setVisible(true);
    animal->runAction(stage::fadeIn(FADE_IN));
    // The wait runs on this node and not on the figure, so it can still fire after delRes; stand
    // then finds animal null.
    runAction(stage::sequence({stage::delayTime(FADE_IN), stage::callFunc([this] { stand(); })}));
}

void TipAnimal::stand() {
    if (!animal) return;
    const auto& row = rowOf(index);
    animal->play(row.first);
    if (*row.sound) sound = orv::playSound(orv::getMusicPath(row.sound));
}

void TipAnimal::beganHide() {
    if (!animal) return;
    animal->runAction(stage::sequence({stage::fadeOut(FADE_OUT), stage::callFunc([this] { delRes(); })}));
}

void TipAnimal::stopSoundAnimal() {
    if (sound != 0) stage::AudioEngine::shared().stopEffect(sound);
    sound = 0;
}

void TipAnimal::delRes() {
    if (!animal) return;
    // Moved out first, so animal is already null while the figure is being removed. gone keeps the
    // figure alive to the end of this method, even when its own fade-out action made the call.
    auto gone = std::move(animal);
    gone->setVisible(false);
    gone->removeFromParent();
}
