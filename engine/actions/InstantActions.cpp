/*
 * Each action does its whole work in update() and ignores the progress passed in. Without a
 * target, update() does nothing.
 */
#include "engine/actions/InstantActions.hpp"

#include "engine/core/Node.hpp"

namespace stage {

// fn_ is tested because calling an empty std::function throws.
void CallFunc::update(float) {
    if (target_ && fn_) fn_();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

// Reads the visibility when it fires, not when it is created, so firing twice brings back the
// first state.
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

// A node that has no parent is left as it is.
void RemoveSelf::update(float) {
    // The node may be gone when this returns: touch nothing of it afterwards.
    if (target_ && target_->getParent()) target_->removeFromParent(true);
}

std::shared_ptr<CallFunc> callFunc(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}
std::shared_ptr<Show> show() {
    return std::make_shared<Show>();
}
std::shared_ptr<Hide> hide() {
    return std::make_shared<Hide>();
}
std::shared_ptr<ToggleVisibility> toggleVisibility() {
    return std::make_shared<ToggleVisibility>();
}
std::shared_ptr<Place> place(Vec2 position) {
    return std::make_shared<Place>(position);
}
std::shared_ptr<RemoveSelf> removeSelf() {
    return std::make_shared<RemoveSelf>();
}

}  // namespace stage
