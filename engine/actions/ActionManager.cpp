#include "engine/actions/ActionManager.hpp"

#include <algorithm>

#include "engine/actions/Action.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace stage {

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target, bool paused) {
    STAGE_ASSERT(action && target, "addAction: action or target is null");
    // Running an action again restarts it: its earlier run ends here.
    std::shared_ptr<Action> earlier;
    if (Element* old = find(action->getOriginalTarget())) {
        for (std::size_t i = 0; i < old->actions.size(); ++i)
            if (!old->actions[i].removed && old->actions[i].action == action) {
                earlier = markRemoved(*old, i, true);
                break;
            }
    }
    Element* element = find(target);
    if (!element) {
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        index_[target] = element;
    }
    // An action run again from inside its own step (its callback) must not be reset under the
    // step still running it: it restarts when that step is over.
    bool later = action.get() == stepping_;
    if (!later) action->startWithTarget(target);
    element->actions.push_back({std::move(action), Director::instance().getTotalTime(), false, false, later});
    ++element->live;
}

std::shared_ptr<Action> ActionManager::markRemoved(Element& element, std::size_t index, bool stop) {
    Entry& entry = element.actions[index];
    if (entry.removed) return nullptr;
    entry.removed = true;
    dirty_ = true;
    // While stepping, the entry keeps its action alive until the pass is over: the step that
    // removed it may still be running inside it.
    std::shared_ptr<Action> action = updating_ ? entry.action : std::move(entry.action);
    if (--element.live == 0) dropElement(element);
    if (stop && action) action->stop();
    return action;
}

void ActionManager::dropElement(Element& element) {
    if (element.removed) return;
    element.removed = true;
    dirty_ = true;
    auto it = index_.find(element.target);
    if (it != index_.end() && it->second == &element) index_.erase(it);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed && e->actions[i].action.get() == action) {
            auto released = markRemoved(*e, i, true);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed && e->actions[i].action->getTag() == tag) {
            auto released = markRemoved(*e, i, true);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed && e->actions[i].action->getTag() == tag)
            released.push_back(markRemoved(*e, i, true));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    released.reserve(e->live);
    dropElement(*e);
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed) released.push_back(markRemoved(*e, i, true));
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : elements_)
        if (!e->removed) targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
    if (!updating_ && dirty_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& entry : e->actions)
        if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->live : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& e : elements_)
        if (!e->removed) n += e->live;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    Element* e = find(target);
    if (!e || !e->paused) return;
    e->paused = false;
    // Time spent paused does not count: an action that has not stepped yet starts now.
    double now = Director::instance().getTotalTime();
    for (auto& entry : e->actions)
        if (!entry.started) entry.addedAt = now;
}

void ActionManager::update(float dt, double now) {
    updating_ = true;
    // Elements and actions added during this pass are stepped too (their first step only marks
    // their start), so an action run from a callback begins counting in the same frame.
    for (std::size_t ei = 0; ei < elements_.size(); ++ei) {
        Element* e = elements_[ei].get();
        for (std::size_t ai = 0; ai < e->actions.size(); ++ai) {
            // A step may pause or drop the target, or add actions to it (the vector may move).
            if (e->removed || e->paused) break;
            Entry& entry = e->actions[ai];
            if (entry.removed) continue;
            Action* action = entry.action.get();
            bool first = !entry.started;
            float since = first ? static_cast<float>(now - entry.addedAt) : 0.0f;
            entry.started = true;
            if (entry.startLater) {
                entry.startLater = false;
                action->startWithTarget(e->target);
            }
            auto stepIt = [&] {
                if (!first) {
                    action->step(dt);
                    return;
                }
                action->step(0);
                if (since > 0 && !action->isDone()) action->step(since);
            };
            stepping_ = action;
            runGuarded([&stepIt] { stepIt(); });
            stepping_ = nullptr;
            if (e->removed || e->actions[ai].removed) continue;
            if (action->isDone()) {
                action->stop();
                markRemoved(*e, ai, false);
            }
        }
    }
    updating_ = false;
    if (dirty_) compact();
}

void ActionManager::compact() {
    dirty_ = false;
    // Actions and elements leave the lists first and are released afterwards: releasing an action
    // may release a node, whose destructor calls back into this manager.
    std::vector<std::shared_ptr<Action>> actions;
    std::vector<std::unique_ptr<Element>> elements;
    for (auto& e : elements_) {
        for (auto& entry : e->actions)
            if (entry.removed && entry.action) actions.push_back(std::move(entry.action));
        if (e->removed)
            elements.push_back(std::move(e));
        else
            std::erase_if(e->actions, [](const Entry& x) { return x.removed; });
    }
    std::erase_if(elements_, [](const std::unique_ptr<Element>& e) { return !e; });
}

}  // namespace stage
