/*
 * Moves a node along a line, in hops or along a cubic Bézier curve. The -By actions compare the
 * node's position with the one they last wrote and carry the difference into their start point, so
 * several of them, or a move from elsewhere, add up. The -To actions compute from a fixed start
 * and overwrite such moves, landing exactly on their end. JumpTo and BezierTo turn their absolute
 * goal into offsets at the start and share the path functions with their -By bases.
 */
#include "engine/actions/MoveActions.hpp"

#include <cmath>

#include "engine/core/Node.hpp"

namespace stage {
namespace {

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Height of the hops at t: `jumps` parabolas of the given height, plus the straight part.
Vec2 jumpOffset(Vec2 delta, float height, int jumps, float t) {
    // The fraction is the progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the
    // top: height * 4 * 0.5 * 0.5 = height. At t = 1 it is 0, so the node lands.
    float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // An easing can pass a negative t, for which fmod is negative; without this the hop would dip
    // below the line. With 2 jumps, t = -0.1 gives -0.2, then 0.8.
    if (frac < 0) frac += 1;
    float hop = height * 4 * frac * (1 - frac);
    return {delta.x * t, delta.y * t + hop};
}

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

// The curve starts at 0 because the config's points are taken as offsets from the start position.
Vec2 bezierOffset(const BezierConfig& c, float t) {
    return {bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
            bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
}

}  // namespace

MoveBy::MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both are set alike so that the first update finds no outside movement.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // With start 0 and delta 100, t = 0.5 writes 50. If something else then moves the node to 60,
    // the start becomes 10 and t = 0.6 gives 70.
    start_ += target_->getPosition() - previous_;
    // previous_ must hold exactly what is written to the node, or the next update would take the
    // gap for outside movement.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveTo::MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + jumpOffset(delta_, height_, jumps_, t);
    target_->setPosition(previous_);
}

// The empty delta is a placeholder until startWithTarget() knows where the node is.
JumpTo::JumpTo(float duration, Vec2 end, float height, int jumps)
    : JumpBy(duration, {}, height, jumps), end_(end) {}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which the base call has just set: from x = 30 to x = 100 the delta is 70.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t == 1 ? end_ : start_ + jumpOffset(delta_, height_, jumps_, t));
}

BezierBy::BezierBy(float duration, BezierConfig config) : ActionInterval(duration), config_(config) {}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + bezierOffset(config_, t);
    target_->setPosition(previous_);
}

// The absolute points are kept separately because config_ is overwritten with offsets at each
// start; a restart from another place can then work them out afresh.
BezierTo::BezierTo(float duration, BezierConfig config) : BezierBy(duration, config), absolute_(config) {}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_,
               absolute_.endPosition - start_};
}

// Returns the given end point itself at t = 1, since adding the offset back to start_ could round
// differently.
void BezierTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t == 1 ? absolute_.endPosition : start_ + bezierOffset(config_, t));
}

std::shared_ptr<MoveBy> moveBy(float duration, Vec2 delta) {
    return std::make_shared<MoveBy>(duration, delta);
}
std::shared_ptr<MoveTo> moveTo(float duration, Vec2 end) {
    return std::make_shared<MoveTo>(duration, end);
}
std::shared_ptr<JumpBy> jumpBy(float duration, Vec2 delta, float height, int jumps) {
    return std::make_shared<JumpBy>(duration, delta, height, jumps);
}
std::shared_ptr<JumpTo> jumpTo(float duration, Vec2 end, float height, int jumps) {
    return std::make_shared<JumpTo>(duration, end, height, jumps);
}
std::shared_ptr<BezierBy> bezierBy(float duration, BezierConfig config) {
    return std::make_shared<BezierBy>(duration, config);
}
std::shared_ptr<BezierTo> bezierTo(float duration, BezierConfig config) {
    return std::make_shared<BezierTo>(duration, config);
}

}  // namespace stage
