// Action: something that changes a node over time (or at once). Actions run on a target node through
// the ActionManager and advance only while the target is running.
//
// Timing: an interval action's first step only marks its start (elapsed 0); the manager then gives it
// the time that really passed since it was run, so an action started anywhere in a frame sees exactly
// the virtual time that passed. An interval action is done when elapsed >= duration (within 1e-6 s,
// so a 3 s delay fires on the first frame at or after 3 s of 1/60 s steps). When it is done its last
// update is exactly t = 1, so end states are exact.
//
// Ownership: actions are shared_ptr values; the ActionManager holds a running action until it is done
// or removed, and the action knows its target by a plain pointer that stop() clears. Removing the
// target's actions (or the target itself) stops them, including containers in the middle of a step.
//
// An action belongs to one target at a time; running it again restarts it.
#pragma once

#include <memory>

namespace stage {

class Node;

class Action : public std::enable_shared_from_this<Action> {
  public:
    static constexpr int INVALID_TAG = -1;
    static constexpr double TIME_EPSILON = 1e-6;

    virtual ~Action() = default;

    // Called when the action is run on target (and by containers when they restart it).
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed; the target is cleared.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1] (interval actions) to the target. Eased progress may leave
    // [0, 1] in the middle of the action (back, elastic).
    virtual void update(float t);
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    // True once the action was stopped or its target no longer runs (removed, or paused from inside
    // a callback): containers then leave the rest of their step for later.
    bool isHalted() const;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

  private:
    int tag_ = INVALID_TAG;
};

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    // Applies the state `time` seconds after the start (0 ≤ time ≤ duration). Containers drive their
    // children through it, in double precision; the default maps it to update(time / duration), and
    // to update(1) for a zero duration.
    virtual void updateTime(double time);

  protected:
    float duration_ = 0;
};

// Runs over its duration, calling update(t) with t = elapsed / duration clamped to [0, 1].
class ActionInterval : public FiniteTimeAction {
  public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// Happens at once: its first step calls update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    bool done_ = false;
};

}  // namespace stage
