/*
 * Runs an interval action on bent time: the progress given to the wrapper passes through curve(),
 * and the result drives the wrapped action. Start and stop are forwarded too, so the wrapped
 * action goes through its usual life cycle with only the progress changed. The header's templates
 * supply curve() from the functions in the easing namespace. The free functions below build the
 * wrappers and move the caller's pointer into them.
 */
#include "engine/actions/EaseActions.hpp"

#include "engine/core/ErrorGuard.hpp"

namespace stage {

// The base is initialised before inner_, so the duration is read before the pointer is moved away.
// The null test there lets a null action get as far as the assert in the body.
ActionEase::ActionEase(std::shared_ptr<ActionInterval> action)
    : ActionInterval(action ? action->getDuration() : 0), inner_(std::move(action)) {
    // Tests inner_ and not the parameter, which has been moved from and is empty by now.
    STAGE_ASSERT(inner_ != nullptr, "ease: action is null");
}

// The wrapped action must be started here, as this is where actions such as ScaleTo read their
// start values from the node.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The wrapped action needs its own stop(): Blink, for one, restores the node's visibility there.
void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends skip the curve, so the wrapped action gets an exact 1, which actions such as MoveTo
    // test for to land on their end value. In between, the result may leave [0, 1]: backIn gives
    // about -0.088 at t = 0.5, which puts a MoveTo from 0 to 100 at about -8.8.
    inner_->update(t == 0 || t == 1 ? t : curve(t));
}

std::shared_ptr<EaseRateAction> easeRateAction(std::shared_ptr<ActionInterval> action, float rate) {
    return std::make_shared<EaseRateAction>(std::move(action), rate);
}
std::shared_ptr<EaseIn> easeIn(std::shared_ptr<ActionInterval> action, float rate) {
    return std::make_shared<EaseIn>(std::move(action), rate);
}
std::shared_ptr<EaseOut> easeOut(std::shared_ptr<ActionInterval> action, float rate) {
    return std::make_shared<EaseOut>(std::move(action), rate);
}
std::shared_ptr<EaseInOut> easeInOut(std::shared_ptr<ActionInterval> action, float rate) {
    return std::make_shared<EaseInOut>(std::move(action), rate);
}
std::shared_ptr<EaseExponentialIn> easeExponentialIn(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseExponentialIn>(std::move(action));
}
std::shared_ptr<EaseExponentialOut> easeExponentialOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseExponentialOut>(std::move(action));
}
std::shared_ptr<EaseExponentialInOut> easeExponentialInOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseExponentialInOut>(std::move(action));
}
std::shared_ptr<EaseSineIn> easeSineIn(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseSineIn>(std::move(action));
}
std::shared_ptr<EaseSineOut> easeSineOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseSineOut>(std::move(action));
}
std::shared_ptr<EaseSineInOut> easeSineInOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseSineInOut>(std::move(action));
}
std::shared_ptr<EaseBackIn> easeBackIn(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBackIn>(std::move(action));
}
std::shared_ptr<EaseBackOut> easeBackOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBackOut>(std::move(action));
}
std::shared_ptr<EaseBackInOut> easeBackInOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBackInOut>(std::move(action));
}
std::shared_ptr<EaseBounce> easeBounce(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBounce>(std::move(action));
}
std::shared_ptr<EaseBounceIn> easeBounceIn(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBounceIn>(std::move(action));
}
std::shared_ptr<EaseBounceOut> easeBounceOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBounceOut>(std::move(action));
}
std::shared_ptr<EaseBounceInOut> easeBounceInOut(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<EaseBounceInOut>(std::move(action));
}
std::shared_ptr<EaseElastic> easeElastic(std::shared_ptr<ActionInterval> action, float period) {
    return std::make_shared<EaseElastic>(std::move(action), period);
}
std::shared_ptr<EaseElasticIn> easeElasticIn(std::shared_ptr<ActionInterval> action, float period) {
    return std::make_shared<EaseElasticIn>(std::move(action), period);
}
std::shared_ptr<EaseElasticOut> easeElasticOut(std::shared_ptr<ActionInterval> action, float period) {
    return std::make_shared<EaseElasticOut>(std::move(action), period);
}
// The default period is 0.3 here as well; the curve's own 0.45 applies only when the caller passes
// 0 or less.
std::shared_ptr<EaseElasticInOut> easeElasticInOut(std::shared_ptr<ActionInterval> action, float period) {
    return std::make_shared<EaseElasticInOut>(std::move(action), period);
}

}  // namespace stage
