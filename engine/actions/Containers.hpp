// Actions made of actions: one after another (Sequence), together (Spawn), again and again (Repeat,
// RepeatForever) and at another pace (Speed). The container owns its children and drives them on
// its own target; a child belongs to one container.
//
// Time is exact across children: what is left of a frame after a child ends goes to the next one,
// so a sequence's duration is the sum of its children's. An instant child fires exactly once, in
// order, even when one frame spans several children. Every child ends with its exact end state
// (t = 1) before the next one starts. Stopping the container (or removing its node, also from
// inside one of its own callbacks) stops the child that runs and cancels the ones after it.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.hpp"

namespace stage {

// Runs its actions one after another; each starts (reads its start values) when its turn comes.
class Sequence : public ActionInterval {
  public:
    explicit Sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double time) override;
    bool isDone() const override;

  private:
    struct Step {
        std::shared_ptr<FiniteTimeAction> action;
        double start, end;  // seconds from the sequence's start
    };
    std::vector<Step> steps_;
    std::size_t current_ = 0;  // the children before it have ended
    bool currentStarted_ = false;
};

// Runs its actions together, all started at once; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    explicit Spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double time) override;
    bool isDone() const override;

  private:
    std::vector<std::shared_ptr<FiniteTimeAction>> actions_;
    std::vector<bool> ended_;
    std::size_t running_ = 0;
};

// Runs its action `times` times; each round restarts it from the node's state at that moment, so
// a repeated move-by moves `times` times as far.
class Repeat : public ActionInterval {
  public:
    Repeat(std::shared_ptr<FiniteTimeAction> action, int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double time) override;
    bool isDone() const override;

  private:
    std::shared_ptr<FiniteTimeAction> inner_;
    int times_;
    int round_ = 0;
    bool innerStarted_ = false;
};

// Runs its action again and again; never done. Time left over at the end of a round goes to the
// next. An action of no duration runs once per step.
class RepeatForever : public Action {
  public:
    // Past this many rounds in one step (a very long frame) whole rounds are skipped.
    static constexpr int MAX_ROUNDS_PER_STEP = 1000;

    explicit RepeatForever(std::shared_ptr<FiniteTimeAction> action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  private:
    std::shared_ptr<FiniteTimeAction> inner_;
    double time_ = 0;        // seconds since the start
    double roundStart_ = 0;  // when the running round began
    bool firstTick_ = true;
    bool innerStarted_ = false;
};

// Runs its action with time scaled by speed (2 = twice as fast, 0 = frozen). The speed may be
// changed while it runs. Done when its action is.
class Speed : public Action {
  public:
    Speed(std::shared_ptr<Action> action, float speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    Action* getInnerAction() const { return inner_.get(); }

  private:
    std::shared_ptr<Action> inner_;
    float speed_;
};

std::shared_ptr<Sequence> sequence(std::vector<std::shared_ptr<FiniteTimeAction>> actions);
std::shared_ptr<Spawn> spawn(std::vector<std::shared_ptr<FiniteTimeAction>> actions);
std::shared_ptr<Repeat> repeat(std::shared_ptr<FiniteTimeAction> action, int times);
std::shared_ptr<RepeatForever> repeatForever(std::shared_ptr<FiniteTimeAction> action);
std::shared_ptr<Speed> speed(std::shared_ptr<Action> action, float speed);

}  // namespace stage
