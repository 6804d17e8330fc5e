/*
 * Moves the doctor between two fixed places, his chair and a spot further forward, and pairs his
 * speaking movements with voice clips. The moving and speaking methods each start their part and
 * return at once; peluChair brings him back from any of these states by ending actions, clips and
 * position together.
 */
#include "app/characters/Pelu.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/audio/AudioEngine.hpp"

namespace {

void stopEffect(int& handle) {
    if (handle != 0) stage::AudioEngine::shared().stopEffect(handle);
    handle = 0;
}

}  // namespace

stage::Vec2 Pelu::chairPosition() {
    return {cx() - 150, cy() - 120};
}

stage::Vec2 Pelu::forwardPosition() {
    return {cx() - 70, cy() - 200};
}

Pelu::Ptr Pelu::create() {
    return std::make_shared<Pelu>();
}

Pelu::Pelu() : BonesEx(lobby::PELU_ARMATURE) {
    setPosition(chairPosition());
    setScale(lobby::PELU_SCALE);
    stand();
}

// Starting from the chair makes the step the same length wherever he was: (+80, −80) in 0.5 s.
void Pelu::moveWalk() {
    setPosition(chairPosition());
    runAction(
        stage::sequence({stage::moveTo(STEP_TIME, forwardPosition()), stage::callFunc([this] { stand(); })}));
    walking();
}

void Pelu::speakIllness() {
    play(lobby::PELU_ASKING);
    speakIllnessSound = orv::playSound(orv::getMusicPath(lobby::PELU_ASKING_VOICE));
}

void Pelu::speak() {
    play(lobby::PELU_TALKING);
    speakSound = orv::playSound(orv::getMusicPath(lobby::PELU_SUGGESTION_VOICE));
}

void Pelu::walking() {
    play(lobby::PELU_WALK);
}

void Pelu::stand() {
    play(lobby::PELU_IDLE);
}

void Pelu::peluChair() {
    // A step forward still under way would carry him off his chair again.
    stopAllActions();
    // The step just stopped carried its own call to stand with it, so idle has to be started here.
    stand();
    stopEffect(speakSound);
    stopEffect(speakIllnessSound);
    setPosition(chairPosition());
    setScale(lobby::PELU_SCALE);
}
