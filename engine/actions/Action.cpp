/*
 * Turns elapsed seconds into progress from 0 to 1 on a target node. An interval action adds up
 * time in step(), updateTime() divides it by the duration and update() applies the result.
 * Clearing target_ in stop() is what makes isHalted() true.
 */
#include "engine/actions/Action.hpp"

#include <algorithm>

#include "engine/core/Node.hpp"

namespace stage {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    // originalTarget_ stays set, because the manager looks up an action's entry by it.
    target_ = nullptr;
}

void Action::update(float) {}

bool Action::isHalted() const {
    return !target_ || !target_->isRunning() || target_->isPaused();
}

void FiniteTimeAction::updateTime(double time) {
    double t = duration_ > 0 ? time / duration_ : 1.0;
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

ActionInterval::ActionInterval(float duration) {
    duration_ = std::max(duration, 0.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // Within the epsilon counts as the end, which is applied exactly.
    bool end = elapsed_ >= duration_ - TIME_EPSILON;
    // Passing duration_ itself gives a ratio of exactly 1: a 3 s action at 2.9999995 s updates
    // with t = 1.
    updateTime(end ? static_cast<double>(duration_) : std::max(elapsed_, 0.0));
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_ - TIME_EPSILON && !firstTick_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Done before it acts: a callback that throws is not called again.
    done_ = true;
    update(1);
}

}  // namespace stage
