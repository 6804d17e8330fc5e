/*
 * Builds the icon on the running scene and hands its whole course to actions, so showPopup()
 * returns at once and keeps nothing.
 */
#include "app/elements/AchievementPopup.hpp"

#include <string>

#include "app/common/Paths.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace achievement {
namespace {

constexpr float ICON_Y = 448, BURST_SHIFT = 20;

void burst(stage::Node* icon, float dx) {
    auto particles = stage::ParticleSystem::create(orv::getPicPath(std::string(BURST)));
    // The icon's content size gives its middle, since a child is placed from its parent's lower
    // left corner.
    stage::Size size = icon->getContentSize();
    particles->setPosition(size.width / 2 + dx, size.height / 2);
    particles->setAutoRemoveOnFinish(true);
    icon->addChild(particles);
}

}  // namespace

void showPopup() {
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    if (!scene) return;
    auto icon = orv::sprite(std::string(ICON), 0.8f * CONFIG_SCREEN_WIDTH, ICON_Y);
    icon->setOpacity(0);
    scene->addChild(icon);
    stage::Node* raw = icon.get();
    icon->runAction(stage::fadeIn(1));
    // Runs beside the one-second fade-in: bursts at 0.5 and 1 second, fade-out from 3 to 4. The
    // callbacks hold a raw pointer because the icon owns these actions.
    icon->runAction(stage::sequence(
        {stage::delayTime(0.5f), stage::callFunc([raw] { burst(raw, -BURST_SHIFT); }), stage::delayTime(0.5f),
         stage::callFunc([raw] { burst(raw, BURST_SHIFT); }), stage::delayTime(2), stage::fadeOut(1)}));
}

}  // namespace achievement
