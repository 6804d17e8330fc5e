/*
 * Builds a figure from one configuration row, starts its idle and wires its touch areas to
 * touch(). curState passes between standing and touching: a tap starts the reaction, and the
 * movement-complete handler calls stand() to bring the idle back.
 */
#include "app/effects/BoneStandTouch.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/common/Touch.hpp"

BoneStandTouch::Ptr BoneStandTouch::create(const BoneStandTouchConfig& config) {
    return std::make_shared<BoneStandTouch>(config);
}

BoneStandTouch::BoneStandTouch(const BoneStandTouchConfig& config) : BonesEx(config.name), config_(config) {
    setPosition(config_.posx, config_.posy);
    setScale(config_.scale);
    stand();

    // Without a bone list the figure gets one area from addTouchNode(); a list that is present but
    // empty makes no area at all.
    if (config_.touchNodeCf) {
        for (const auto& boneName : *config_.touchNodeCf)
            if (auto area = addTouchNodeWithBoneName(boneName)) touchAreas.push_back(area);
    } else {
        touchAreas.push_back(addTouchNode());
    }
    for (const auto& area : touchAreas) {
        // The area is this figure's child, so `this` outlives its handler.
        orv::touchEvent1(area.get(), [this](const orv::TouchEvent&) { touch(); });
        if (config_.sawllow) area->setTouchSwallowEnabled(false);
    }

    // The cast holds because the handler is installed on this very figure.
    setMovementEventCallFunc([](BonesEx* figure, stage::MovementEventType type, const std::string&) {
        if (type == stage::MovementEventType::COMPLETE) static_cast<BoneStandTouch*>(figure)->stand();
    });
}

void BoneStandTouch::stand() {
    if (config_.stand.empty()) return;
    play(config_.stand);
    curState = standing;
}

void BoneStandTouch::touch() {
    if (config_.touch.empty()) return;
    if (curState == touching) return;
    play(config_.touch);
    curState = touching;
    if (!config_.sound.empty()) orv::playSound(orv::getMusicPath(config_.sound));
}
