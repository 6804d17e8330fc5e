// ActionManager: owns the running actions, keyed by target node, and steps them once per frame in
// the order their targets first got an action. Safe against actions being added or removed (on any
// target) from inside a step or a callback. A target's actions are paused while it does not run.
//
// Removing an action stops it (its target is cleared, containers stop their running child), so a
// sequence whose node is removed from inside one of its own callbacks goes no further. An action
// that throws is reported by the error guard; the manager and the other actions go on.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Runs action on target (restarting it if it already runs). paused: the target does not run.
    void addAction(std::shared_ptr<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every unpaused action by dt; now is the virtual clock after this frame's
    // advance (used to give a freshly run action the exact time since it was run).
    void update(float dt, double now);

  private:
    struct Entry {
        std::shared_ptr<Action> action;
        double addedAt = 0;
        bool started = false;  // has had its first step
        bool removed = false;
        bool startLater = false;  // run again from inside its own step: restarts after that step
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Entry> actions;
        std::size_t live = 0;  // entries not removed
        bool paused = false;
        bool removed = false;
    };

    Element* find(const Node* target) const;
    // Stops the entry's action (unless it ended by itself) and marks it for compaction. Returns
    // the action so the caller releases it once its own loop is over (its captures may run code).
    std::shared_ptr<Action> markRemoved(Element& element, std::size_t index, bool stop);
    void dropElement(Element& element);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool updating_ = false;
    Action* stepping_ = nullptr;  // the action whose step runs now
    bool dirty_ = false;
};

}  // namespace stage
