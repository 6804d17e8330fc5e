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
    Element* element = find(target);
    if (!element) {
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        index_[target] = element;
    }
    action->startWithTarget(target);
    element->actions.push_back({std::move(action), Director::instance().getTotalTime(), false, false});
}

void ActionManager::markRemoved(Element& element, std::size_t index) {
    Entry& entry = element.actions[index];
    if (entry.removed) return;
    entry.removed = true;
    dirty_ = true;
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : elements_)
        for (std::size_t i = 0; i < e->actions.size(); ++i)
            if (!e->actions[i].removed && e->actions[i].action.get() == action) {
                markRemoved(*e, i);
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed && e->actions[i].action->getTag() == tag) {
            markRemoved(*e, i);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (!e->actions[i].removed && e->actions[i].action->getTag() == tag) markRemoved(*e, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    bool wasUpdating = updating_;
    updating_ = true;  // compact once at the end
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        markRemoved(*e, i);
    e->removed = true;
    index_.erase(target);
    dirty_ = true;
    updating_ = wasUpdating;
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : elements_)
        if (!e->removed) targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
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
    if (!e) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Entry& x) { return !x.removed; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& e : elements_)
        if (!e->removed) n += getNumberOfRunningActionsInTarget(e->target);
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
    now_ = now;
    updating_ = true;
    // Elements and actions added during this pass are stepped too (their first step only marks
    // their start), so an action run from a callback begins counting in the same frame.
    for (std::size_t ei = 0; ei < elements_.size(); ++ei) {
        Element* e = elements_[ei].get();
        if (e->removed || e->paused) continue;
        for (std::size_t ai = 0; ai < e->actions.size(); ++ai) {
            if (e->removed) break;
            if (e->actions[ai].removed) continue;
            std::shared_ptr<Action> action = e->actions[ai].action;
            runGuarded([&] {
                if (!e->actions[ai].started) {
                    e->actions[ai].started = true;
                    double since = now - e->actions[ai].addedAt;
                    action->step(0);
                    if (since > 0 && !action->isDone()) action->step(static_cast<float>(since));
                } else {
                    action->step(dt);
                }
            });
            // The step may have removed this action, or everything on the target.
            if (e->removed || ai >= e->actions.size() || e->actions[ai].removed) continue;
            if (action->isDone()) {
                action->stop();
                markRemoved(*e, ai);
            }
        }
    }
    updating_ = false;
    if (dirty_) compact();
}

void ActionManager::compact() {
    dirty_ = false;
    for (auto& e : elements_) {
        std::erase_if(e->actions, [](const Entry& x) { return x.removed; });
        if (e->actions.empty() && !e->removed) {
            e->removed = true;
            index_.erase(e->target);
        }
    }
    std::erase_if(elements_, [](const std::unique_ptr<Element>& e) { return e->removed; });
}

}  // namespace stage
