/*
 * Animates a node's scale, rotation, opacity, tint and visibility. startWithTarget() records the
 * node's current value, and update() works out each new value from that record and t, not from the
 * previous step, so rounding does not build up. It also means that a change made to the same
 * property from elsewhere is overwritten by the next update. startWithTarget() reads the node
 * without a check, so the target must not be null.
 */
#include "engine/actions/IntervalActions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.hpp"

namespace stage {
namespace {

// At t = 1 the end value is returned as it is, because from + (to - from) can round to a slightly
// different float. Progress outside [0, 1] extrapolates.
float lerp(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Eased progress may overshoot: keep 8-bit channels in range.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // Clamped before the cast, since converting an out-of-range float to an 8-bit integer is
    // undefined: 0 to 255 at t = 1.1 would be 280.5.
    float v = std::clamp(lerp(from, to, t), 0.0f, 255.0f);
    // At the upper limit 255.5 is cut to 255, so adding the half cannot overflow.
    return static_cast<std::uint8_t>(v + 0.5f);  // rounded
}

}  // namespace

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getNodeScaleX();
    startY_ = target->getNodeScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setNodeScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

// The factors given to ScaleTo only fill its end values until startWithTarget() replaces them.
ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

// The base call must come first, as it sets the start scale used here. Factor 1.5 on a node at
// scale 2 ends at 3; started again, it goes from 3 to 4.5, because the factors are kept apart from
// the end values.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

// From 810° to 0° the plain difference is -810, which leaves -90 to turn. An update at t = 0 then
// sets 90°, the same direction as 810° but a different number.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The turn left to do, in [-180, 180]; whole turns of the current angle are dropped. Half a
    // turn goes the way the plain difference points (180° to 0° turns back anticlockwise).
    diff_ = std::remainder(end_ - target->getRotation(), 360.0f);
}

void RotateTo::update(float t) {
    // Counted back from the end so that t = 1 gives the angle exactly.
    if (target_) target_->setRotation(t == 1 ? end_ : end_ - diff_ * (1 - t));
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Neither the turn nor the result is wrapped: 720 makes two full turns, and 350° plus 40 ends at
// 390°.
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

TintTo::TintTo(float duration, Color3B color) : ActionInterval(duration), to_(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

// At least one blink, so that update() never divides by zero.
Blink::Blink(float duration, int times) : ActionInterval(duration), times_(std::max(times, 1)) {}

// Records whatever is in force now, so a node that is hidden at the start is hidden again by
// stop().
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // Each blink is hidden for the first half of its slice and shown for the second.
    float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, not above 0.25, so hidden; t = 0.4 is
    // shown. At t = 1 nothing is left over and the node is hidden, so it is stop() that settles
    // the final visibility.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

// Restores through target_ before the base class ends the action, so it does not depend on what
// that leaves in target_.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

std::shared_ptr<DelayTime> delayTime(float duration) {
    return std::make_shared<DelayTime>(duration);
}
std::shared_ptr<ScaleTo> scaleTo(float duration, float scale) {
    return std::make_shared<ScaleTo>(duration, scale);
}
std::shared_ptr<ScaleTo> scaleTo(float duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}
std::shared_ptr<ScaleBy> scaleBy(float duration, float factor) {
    return std::make_shared<ScaleBy>(duration, factor);
}
std::shared_ptr<ScaleBy> scaleBy(float duration, float factorX, float factorY) {
    return std::make_shared<ScaleBy>(duration, factorX, factorY);
}
std::shared_ptr<RotateTo> rotateTo(float duration, float degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}
std::shared_ptr<RotateBy> rotateBy(float duration, float degrees) {
    return std::make_shared<RotateBy>(duration, degrees);
}
std::shared_ptr<FadeTo> fadeTo(float duration, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}
// A node already at 255 shows no change; set its opacity to 0 beforehand to see it appear.
std::shared_ptr<FadeIn> fadeIn(float duration) {
    return std::make_shared<FadeIn>(duration);
}
std::shared_ptr<FadeOut> fadeOut(float duration) {
    return std::make_shared<FadeOut>(duration);
}
std::shared_ptr<TintTo> tintTo(float duration, Color3B color) {
    return std::make_shared<TintTo>(duration, color);
}
std::shared_ptr<Blink> blink(float duration, int times) {
    return std::make_shared<Blink>(duration, times);
}

}  // namespace stage
