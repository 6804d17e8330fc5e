// Actions that happen at once: calls, showing and hiding, placing and removing the node. In a
// sequence each fires once, when the sequence reaches it.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.hpp"
#include "engine/core/Geometry.hpp"

namespace stage {

// Calls a function. The function is stored on the action, which belongs to the node it runs on:
// capture that node's owner by plain `this` or by weak_ptr, never a strong pointer to an ancestor.
// Stopping the node's actions or removing the node before it fires cancels the call.
class CallFunc : public ActionInstant {
  public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(float t) override;

  private:
    std::function<void()> fn_;
};

class Show : public ActionInstant {
  public:
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    void update(float t) override;
};

// Sets the position (parent's space, points).
class Place : public ActionInstant {
  public:
    explicit Place(Vec2 position) : position_(position) {}
    void update(float t) override;

  private:
    Vec2 position_;
};

// Removes the node from its parent with clean-up, which also stops the rest of the sequence it is
// part of. Safe while the action manager is stepping.
class RemoveSelf : public ActionInstant {
  public:
    void update(float t) override;
};

std::shared_ptr<CallFunc> callFunc(std::function<void()> fn);
std::shared_ptr<Show> show();
std::shared_ptr<Hide> hide();
std::shared_ptr<ToggleVisibility> toggleVisibility();
std::shared_ptr<Place> place(Vec2 position);
std::shared_ptr<RemoveSelf> removeSelf();

}  // namespace stage
