/*
 * Shows the finger by chaining actions: a cycle function places it, queues its gesture and fade,
 * then passes itself to scheduleNext, which calls it again later. fingerSeq holds just that
 * pending restart, so fingerDel can break the chain while a gesture already under way plays on.
 */
#include "app/effects/HandTip.hpp"

#include <utility>

#include "app/common/ActionBuilder.hpp"
#include "app/common/Random.hpp"
#include "app/config/HandTipConfig.hpp"
#include "engine/actions/Containers.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/actions/MoveActions.hpp"
#include "engine/core/ErrorGuard.hpp"

HandTip::Ptr HandTip::create(std::vector<stage::Vec2> config, std::optional<std::vector<float>> movePos) {
    return std::make_shared<HandTip>(std::move(config), std::move(movePos));
}

HandTip::HandTip(std::vector<stage::Vec2> spots, std::optional<std::vector<float>> distances)
    : BonesEx(HAND_TIP_ARMATURE), config(std::move(spots)), movePos(std::move(distances)) {
    setVisible(false);
}

std::size_t HandTip::appearAtRandomSpot() {
    STAGE_ASSERT(!config.empty(), "HandTip: no spot to show the finger at");
    // The draw starts at 1 and is shifted to a zero-based index: with three spots, a draw of 3
    // gives index 2. Nothing excludes the previous spot.
    auto k = static_cast<std::size_t>(orv::random(1, static_cast<int>(config.size())) - 1);
    setScale(FINGER_SCALE);
    setOpacity(0);
    setVisible(false);
    setPosition(config[k]);
    setVisible(true);
    runAction(stage::fadeIn(FINGER_FADE_IN));
    return k;
}

void HandTip::scheduleNext(void (HandTip::*cycle)()) {
    // The hint owns this action, and the action only knows the hint by plain pointer: no cycle.
    fingerSeq = stage::sequence(
        {stage::delayTime(FINGER_PERIOD), stage::callFunc([this, cycle] { (this->*cycle)(); })});
    runAction(fingerSeq);
}

void HandTip::fingerSeqAct() {
    appearAtRandomSpot();
    setSpeedScale(FINGER_TAP_SPEED);
    play(HAND_TIP_TAP_MOVEMENT);
    runAction(stage::sequence({stage::delayTime(FINGER_TAP_TIME), stage::callFunc([this] { stop(); }),
                               stage::fadeOut(FINGER_FADE_OUT)}));
    // The period counts from the start of this cycle, not from the end of its fade, so tap and
    // fade have to fit inside it.
    scheduleNext(&HandTip::fingerSeqAct);
}

void HandTip::beginShowHand() {
    fingerSeqAct();
}

void HandTip::fingerMoved() {
    std::size_t k = appearAtRandomSpot();
    float distance = FINGER_SLIDE_DISTANCE;
    if (movePos) {
        // A list shorter than config fails only when an uncovered spot is drawn: with two
        // distances, index 2 stops here and is reported as spot 3.
        STAGE_ASSERT(k < movePos->size(), "HandTip: no slide distance for spot " + std::to_string(k + 1));
        distance = (*movePos)[k];
    }
    runAction(stage::moveTo(FINGER_SLIDE_TIME, {config[k].x + distance, config[k].y}));
    runAction(stage::sequence({stage::delayTime(FINGER_SLIDE_HOLD), stage::fadeOut(FINGER_FADE_OUT)}));
    scheduleNext(&HandTip::fingerMoved);
}

void HandTip::fingerDel() {
    if (fingerSeq) {
        stopAction(fingerSeq.get());
        fingerSeq = nullptr;
    }
    runAction(stage::sequence({stage::delayTime(FINGER_DEL_WAIT), stage::fadeOut(FINGER_DEL_FADE),
                               stage::hide(), stage::removeSelf()}));
}

void HandTip::dismiss(Ptr& hint) {
    if (!hint) return;
    hint->fingerDel();
    hint.reset();
}

void HandTip::dismiss(Ptr& hint, std::shared_ptr<stage::Action>& pendingStart) {
    if (!hint) return;
    // The pending start goes first, so it cannot begin a cycle on a finger that is already
    // leaving.
    orv::removeAction(pendingStart);
    pendingStart.reset();
    dismiss(hint);
}
