/*
 * Drives child actions on the clock of a parent action. Sequence, Spawn and Repeat take seconds in
 * updateTime(), give the running child its local time and finish it once that time is used up,
 * while RepeatForever keeps its own clock in step() and Speed only scales dt. The loops ask
 * isHalted() before they touch a child, since an earlier child's callback may have stopped the
 * container or paused its node. Bookkeeping moves on before a child is finished, so a child that
 * throws or stops the container is not finished twice.
 */
#include "engine/actions/Containers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ErrorGuard.hpp"

namespace stage {
namespace {

// Gives a child its end state and stops it. The stop happens even when the child throws (a
// callback failing), so the container can go on with the next child at its next step.
void finishChild(FiniteTimeAction& child) {
    struct StopAfter {
        FiniteTimeAction& action;
        ~StopAfter() { action.stop(); }
    } stopAfter{child};
    child.updateTime(child.getDuration());
}

float totalDuration(const std::vector<std::shared_ptr<FiniteTimeAction>>& actions, bool parallel) {
    // Adds in double and rounds to float once. Durations of 1, 3 and 2 s give 6 in sequence and 3
    // in parallel.
    double total = 0;
    for (const auto& a : actions) {
        STAGE_ASSERT(a != nullptr, parallel ? "spawn: an action is null" : "sequence: an action is null");
        total = parallel ? std::max(total, static_cast<double>(a->getDuration())) : total + a->getDuration();
    }
    return static_cast<float>(total);
}

// Eased progress may leave [0, 1]; containers only move forward to their end.
double timeAt(float t, float duration) {
    // With a duration of 4 s, t = 0.5 gives 2, an overshoot of 1.1 gives 4 and an undershoot of
    // -0.1 gives 0.
    return t >= 1 ? duration : std::clamp(static_cast<double>(t), 0.0, 1.0) * duration;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------------------------

Sequence::Sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions, false)) {
    // Each child begins where the one before it ends: durations 1, 0 and 2 give the spans 0 to 1,
    // 1 to 1 and 1 to 3.
    double at = 0;
    steps_.reserve(actions.size());
    for (auto& a : actions) {
        double end = at + a->getDuration();
        steps_.push_back({std::move(a), at, end});
        at = end;
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the child in progress needs this: finishChild stopped the earlier ones and the later
    // ones have not started.
    if (currentStarted_ && current_ < steps_.size()) steps_[current_].action->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    updateTime(timeAt(t, duration_));
}

void Sequence::updateTime(double time) {
    // At its own end every child has ended, whatever the rounding of the summed durations.
    bool atEnd = time >= duration_ - TIME_EPSILON;
    // One call may cross several children. With spans 0 to 1, 1 to 1 and 1 to 3, a first call at
    // 1.5 s finishes two children and gives the third 0.5 s.
    while (current_ < steps_.size()) {
        if (isHalted()) return;
        const Step& step = steps_[current_];
        FiniteTimeAction& child = *step.action;
        if (!currentStarted_) {
            currentStarted_ = true;
            child.startWithTarget(target_);
        }
        if (!atEnd && time < step.end - TIME_EPSILON) {
            child.updateTime(std::max(time - step.start, 0.0));
            return;
        }
        // Move on first: a child that throws has still had its turn.
        ++current_;
        // If the child's end stops this sequence, stop() then skips the child and finishChild
        // stops it.
        currentStarted_ = false;
        finishChild(child);
    }
}

bool Sequence::isDone() const {
    // Time alone is not enough: when a child throws or pauses the node on the last frame, the
    // children after it still wait for a later step.
    return ActionInterval::isDone() && current_ >= steps_.size();
}

// --- Spawn -------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions, true)),
      actions_(std::move(actions)),
      ended_(actions_.size(), true) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Outside a run every flag is true, which keeps stop() and updateTime() away from the
    // children.
    std::fill(ended_.begin(), ended_.end(), false);
    running_ = actions_.size();
    for (auto& a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!ended_[i]) actions_[i]->stop();
    std::fill(ended_.begin(), ended_.end(), true);
    running_ = 0;
    ActionInterval::stop();
}

void Spawn::update(float t) {
    updateTime(timeAt(t, duration_));
}

void Spawn::updateTime(double time) {
    bool atEnd = time >= duration_ - TIME_EPSILON;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i]) continue;
        if (isHalted()) return;
        FiniteTimeAction& child = *actions_[i];
        // At 2 s, a child of 1 s is finished while one of 3 s is updated to 2 s.
        if (!atEnd && time < child.getDuration() - TIME_EPSILON) {
            child.updateTime(std::max(time, 0.0));
            continue;
        }
        ended_[i] = true;
        // Counted before the child finishes: a stop() from inside it sets running_ to 0, and a
        // decrement after that would wrap around.
        --running_;
        finishChild(child);
    }
}

bool Spawn::isDone() const {
    return ActionInterval::isDone() && running_ == 0;
}

// --- Repeat ------------------------------------------------------------------------------------

Repeat::Repeat(std::shared_ptr<FiniteTimeAction> action, int times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(std::max(times, 0)) : 0),
      inner_(std::move(action)),
      times_(std::max(times, 0)) {
    STAGE_ASSERT(inner_ != nullptr, "repeat: action is null");
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    updateTime(timeAt(t, duration_));
}

void Repeat::updateTime(double time) {
    // A child of no duration makes the total 0 as well, so the first update runs all the rounds at
    // once.
    bool atEnd = time >= duration_ - TIME_EPSILON;
    double length = inner_->getDuration();
    while (round_ < times_) {
        if (isHalted()) return;
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        // Measured from the round number, so no rounding error builds up: with 2 s rounds, time 5
        // in round 2 gives 1 s.
        double local = time - length * round_;
        if (!atEnd && local < length - TIME_EPSILON) {
            inner_->updateTime(std::max(local, 0.0));
            return;
        }
        ++round_;
        innerStarted_ = false;
        finishChild(*inner_);
    }
}

bool Repeat::isDone() const {
    return ActionInterval::isDone() && round_ >= times_;
}

// --- RepeatForever -----------------------------------------------------------------------------

RepeatForever::RepeatForever(std::shared_ptr<FiniteTimeAction> action) : inner_(std::move(action)) {
    STAGE_ASSERT(inner_ != nullptr, "repeatForever: action is null");
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    time_ = roundStart_ = 0;
    firstTick_ = true;
    innerStarted_ = false;
}

void RepeatForever::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (firstTick_)
        firstTick_ = false;
    else
        time_ += dt;
    double length = inner_->getDuration();
    int rounds = 0;
    while (!isHalted()) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        // Such a round uses up no time, so the loop would never end without the return.
        if (length <= TIME_EPSILON) {
            roundStart_ = time_;
            innerStarted_ = false;
            finishChild(*inner_);
            return;
        }
        double local = time_ - roundStart_;
        if (local < length - TIME_EPSILON) {
            inner_->updateTime(std::max(local, 0.0));
            return;
        }
        // Advances by the length and not to time_, so the time left over counts towards the next
        // round.
        roundStart_ += length;
        innerStarted_ = false;
        finishChild(*inner_);
        if (++rounds >= MAX_ROUNDS_PER_STEP) {
            double behind = time_ - roundStart_;
            // Keeps the position within the round: 5.25 s behind with 1 s rounds drops five rounds
            // and leaves 0.25 s to play.
            if (behind > length) roundStart_ = time_ - std::fmod(behind, length);
        }
    }
}

// --- Speed -------------------------------------------------------------------------------------

Speed::Speed(std::shared_ptr<Action> action, float speed) : inner_(std::move(action)), speed_(speed) {
    STAGE_ASSERT(inner_ != nullptr, "speed: action is null");
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // The inner action adds up the scaled time itself, so a changed speed affects later steps only
    // and causes no jump.
    inner_->step(dt * speed_);
}

bool Speed::isDone() const {
    return inner_->isDone();
}

// --- factories ---------------------------------------------------------------------------------

std::shared_ptr<Sequence> sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}
std::shared_ptr<Spawn> spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions) {
    return std::make_shared<Spawn>(std::move(actions));
}
std::shared_ptr<Repeat> repeat(std::shared_ptr<FiniteTimeAction> action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}
std::shared_ptr<RepeatForever> repeatForever(std::shared_ptr<FiniteTimeAction> action) {
    return std::make_shared<RepeatForever>(std::move(action));
}
// Accepts any Action, so it can pace a RepeatForever, which is no FiniteTimeAction and fits in
// none of the other containers. The Speed it returns does not fit in them either.
std::shared_ptr<Speed> speed(std::shared_ptr<Action> action, float speed) {
    return std::make_shared<Speed>(std::move(action), speed);
}

}  // namespace stage
