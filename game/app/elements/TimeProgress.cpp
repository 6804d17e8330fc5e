/*
 * Builds the gauge as one frame whose children are the mercury bar and two overlays, and changes
 * the level by running a percentage action on the bar.
 */
#include "app/elements/TimeProgress.hpp"

#include "app/common/ActionBuilder.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Sprites.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/FeverConfig.hpp"
#include "engine/actions/Actions.hpp"

using namespace fever;

TimeProgress::Ptr TimeProgress::create() {
    return std::make_shared<TimeProgress>();
}

TimeProgress::TimeProgress() {
    frame = orv::sprite(GAUGE, GAUGE_X, CONFIG_SCREEN_HEIGHT / 2);
    frame->setOpacity(0);
    addChild(frame, 1);

    // A plain picture, not a wrapper: the bar shows a share of its own rectangle.
    mercury = stage::ProgressTimer::create(stage::Sprite::create(orv::getPicPath(MERCURY)));
    mercury->setScale(MERCURY_SCALE);
    // With the midpoint on the bottom edge and change along y alone, the bar keeps its full width
    // and grows upward: 50 shows the lower half.
    mercury->setMidpoint({0.5f, 0});
    mercury->setBarChangeRate({0, 1});
    mercury->setPercentage(MERCURY_START);
    mercury->setAnchorPoint({0.5f, 0.5f});
    mercury->setPosition(MERCURY_POSITION);
    frame->addChild(mercury);
    for (auto [picture, at] : {std::pair{GAUGE_SHINE, SHINE_POSITION}, std::pair{GAUGE_HOT, HOT_POSITION}}) {
        auto overlay = orv::sprite(picture, at.x, at.y);
        frame->addChild(overlay, OVERLAY_Z);
    }
    frame->runAction(stage::fadeTo(GAUGE_FADE, 255));
}

void TimeProgress::progressAct(float time, float percentage) {
    // Removed before the level is read, so that two moves do not set it at once: a steady move
    // from 20 to 80 cut halfway continues from 50.
    orv::removeAction(move_);
    move_ = stage::ProgressFromTo::create(time, mercury->getPercentage(), percentage);
    mercury->runAction(move_);
}
