/*
 * Runs callbacks bound to nodes, once per frame or on keyed timers. Callbacks may add or remove
 * entries while update() walks the lists, so during the pass a removal only sets a flag and an
 * addition goes to the end; compact() erases flagged entries after the pass. Nodes are held by
 * plain pointer, so their entries must be removed before they die.
 */
#include "engine/core/Scheduler.hpp"

#include <algorithm>

#include "engine/actions/Action.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"

namespace stage {
namespace {

bool live(const Node* node) {
    return node->isRunning() && !node->isPaused();
}

}  // namespace

void Scheduler::scheduleUpdate(Node* node, Callback update) {
    unscheduleUpdate(node);
    auto entry = std::make_shared<Update>();
    entry->node = node;
    entry->callback = std::move(update);
    updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (auto& u : updates_)
        if (u->node == node) u->removed = true;
    if (!updating_) compact();
}

void Scheduler::schedule(Node* node, const std::string& key, Callback callback, float interval, int repeat,
                         float delay) {
    unschedule(node, key);
    auto timer = std::make_shared<Timer>();
    timer->node = node;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->addedAt = Director::instance().getTotalTime();
    // A per-frame handler can add a timer before update() counts timers_, so the count alone would
    // not hold it back a frame.
    timer->fresh = updating_;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    for (auto& t : timers_)
        if (t->node == node && t->key == key) t->removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* node) {
    for (auto& t : timers_)
        if (t->node == node) t->removed = true;
    for (auto& u : updates_)
        if (u->node == node) u->removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->removed && t->node == node && t->key == key; });
}

void Scheduler::unscheduleEverything() {
    for (auto& t : timers_)
        t->removed = true;
    for (auto& u : updates_)
        u->removed = true;
    if (!updating_) compact();
}

void Scheduler::update(float dt, double now) {
    now_ = now;
    updating_ = true;
    // Per-frame updates first, then timers; entries added during the pass wait for the next frame.
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copies the pointer, since a callback that adds an entry may reallocate the list.
        auto entry = updates_[i];
        // The flag is tested first because a removed entry's node may already be destroyed.
        if (entry->removed || !live(entry->node)) continue;
        runGuarded([&] { entry->callback(dt); });
    }
    count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto timer = timers_[i];
        if (timer->removed || timer->fresh) continue;
        if (!live(timer->node)) {
            // Time off the running scene does not count towards a timer that has not started.
            if (timer->first) timer->addedAt = now;
            continue;
        }
        if (timer->first) {
            timer->first = false;
            // Measured by the clock, not dt: added at 10.0 and first seen at 10.3, it starts with
            // 0.3.
            timer->elapsed = now - timer->addedAt;
        } else {
            timer->elapsed += dt;
        }
        // A timer fires at most once per frame; what is left over carries to the next period.
        double due = timer->delay > 0 ? timer->delay : timer->interval;
        if (timer->elapsed < due - Action::TIME_EPSILON) continue;
        float callDt = static_cast<float>(timer->elapsed);
        // With interval 0.5 and elapsed 0.6, 0.1 carries over. Firing within TIME_EPSILON before
        // the due time leaves a negative rest, hence the clamp.
        timer->elapsed -= due;
        if (timer->elapsed < 0) timer->elapsed = 0;
        // The delay stands in for the interval once: delay 2, interval 0.5 is due at 2, 2.5 and 3
        // seconds.
        timer->delay = 0;
        // Read before the decrement, so repeat 2 gives three calls. The timer is flagged before
        // its last call, so isScheduled() already answers false inside it.
        bool last = timer->repeat == 0;
        if (timer->repeat > 0) --timer->repeat;
        if (last) timer->removed = true;
        runGuarded([&] { timer->callback(callDt); });
    }
    for (auto& t : timers_)
        t->fresh = false;
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(updates_, [](const auto& u) { return u->removed; });
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

}  // namespace stage
