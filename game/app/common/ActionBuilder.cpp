/*
 * Turns a set of optional arguments into an engine action and runs it on a node. The movement,
 * fade and scale builders check the target, fill in missing values, make the bare action and pass
 * it to execute, which has create add easing, delay and completion call before starting it. The
 * playAnimation functions build their own chains instead. What these functions return is the
 * action that was started, so a caller can keep it and cancel it later with removeAction.
 */
#include "app/common/ActionBuilder.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/actions/Actions.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace orv {
namespace {

using Interval = std::shared_ptr<stage::ActionInterval>;
using Wrap = Interval (*)(Interval, std::optional<float>);

// Easings without a parameter ignore the one given; the others fall back to their default.
template <auto Make>
Interval plain(Interval action, std::optional<float>) {
    return Make(std::move(action));
}
template <auto Make>
Interval withRate(Interval action, std::optional<float> rate) {
    return Make(std::move(action), rate.value_or(1.0f));
}
template <auto Make>
Interval withPeriod(Interval action, std::optional<float> period) {
    return Make(std::move(action), period.value_or(0.3f));
}

// Keys are in capitals because newEasing converts the name before looking it up; an entry in lower
// case would never be found.
const std::unordered_map<std::string, Wrap>& easingTable() {
    static const std::unordered_map<std::string, Wrap> table = {
        {"BACKIN", plain<&stage::easeBackIn>},
        {"BACKINOUT", plain<&stage::easeBackInOut>},
        {"BACKOUT", plain<&stage::easeBackOut>},
        {"BOUNCE", plain<&stage::easeBounce>},
        {"BOUNCEIN", plain<&stage::easeBounceIn>},
        {"BOUNCEINOUT", plain<&stage::easeBounceInOut>},
        {"BOUNCEOUT", plain<&stage::easeBounceOut>},
        {"ELASTIC", withPeriod<&stage::easeElastic>},
        {"ELASTICIN", withPeriod<&stage::easeElasticIn>},
        {"ELASTICINOUT", withPeriod<&stage::easeElasticInOut>},
        {"ELASTICOUT", withPeriod<&stage::easeElasticOut>},
        {"EXPONENTIALIN", plain<&stage::easeExponentialIn>},
        {"EXPONENTIALINOUT", plain<&stage::easeExponentialInOut>},
        {"EXPONENTIALOUT", plain<&stage::easeExponentialOut>},
        {"IN", withRate<&stage::easeIn>},
        {"INOUT", withRate<&stage::easeInOut>},
        {"OUT", withRate<&stage::easeOut>},
        {"RATEACTION", withRate<&stage::easeRateAction>},
        {"SINEIN", plain<&stage::easeSineIn>},
        {"SINEINOUT", plain<&stage::easeSineInOut>},
        {"SINEOUT", plain<&stage::easeSineOut>},
    };
    return table;
}

std::string upper(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

void checkTarget(const stage::Node* target, const char* builder) {
    STAGE_ASSERT(target != nullptr, std::string("orv::") + builder + "() - target is not stage::Node");
}

// Only a missing time fails here; a time of 0 is passed on.
float needTime(const ActionArgs& args, const char* builder) {
    STAGE_ASSERT(args.time.has_value(), std::string("orv::") + builder + "() - time is nil");
    return *args.time;
}

}  // namespace

// Chains pairwise from the left: a, b, c becomes ((a, b), c). An empty list gives null, and a
// single action comes back as it is, without a wrapper.
ActionPtr sequence(const std::vector<ActionPtr>& actions) {
    if (actions.empty()) return nullptr;
    ActionPtr chain = actions[0];
    for (std::size_t i = 1; i < actions.size(); ++i)
        chain = stage::sequence({chain, actions[i]});
    return chain;
}

// The name matches in any mix of cases. An unknown one is not an error: the action comes back
// without easing.
Interval newEasing(Interval action, std::string_view name, std::optional<float> parameter) {
    const auto& table = easingTable();
    auto it = table.find(upper(name));
    if (it == table.end()) return action;
    return it->second(std::move(action), parameter);
}

// Easing wraps the action alone, so it bends neither the delay nor the moment of the completion
// call. A 2 s move with a delay of 0.5 s starts at 0.5 s, ends at 2.5 s and then calls onComplete.
// With neither delay nor call, the action is returned without a sequence around it.
ActionPtr create(ActionPtr action, const ActionArgs& args) {
    if (!args.easing.name.empty()) {
        // Easing reshapes progress over a duration, so an action that is not an interval stops at
        // the assertion.
        auto interval = std::dynamic_pointer_cast<stage::ActionInterval>(action);
        STAGE_ASSERT(interval != nullptr, "orv::create() - easing needs an interval action");
        action = newEasing(std::move(interval), args.easing.name, args.easing.parameter);
    }
    std::vector<ActionPtr> steps;
    // A delay of zero or less adds no step.
    if (args.delay && *args.delay > 0) steps.push_back(stage::delayTime(*args.delay));
    steps.push_back(action);
    if (args.onComplete) steps.push_back(stage::callFunc(args.onComplete));
    if (steps.size() > 1) return orv::sequence(steps);
    return action;
}

// Returns the built chain and not the action passed in. The chain is what the node runs, so it is
// the one to give to removeAction.
ActionPtr execute(stage::Node* target, ActionPtr action, const ActionArgs& args) {
    checkTarget(target, "execute");
    ActionPtr built = create(std::move(action), args);
    target->runAction(built);
    return built;
}

ActionPtr rotateTo(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "rotateTo");
    return execute(target, stage::rotateTo(needTime(args, "rotateTo"), args.rotate.value_or(0)), args);
}

ActionPtr moveTo(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "moveTo");
    // A coordinate left out keeps the value the node has now, at the time of the call and not
    // after the delay. From (100, 50), x = 300 alone moves to (300, 50).
    stage::Vec2 to{args.x.value_or(target->getPositionX()), args.y.value_or(target->getPositionY())};
    return execute(target, stage::moveTo(needTime(args, "moveTo"), to), args);
}

ActionPtr moveBy(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "moveBy");
    // Here a missing coordinate means no movement along that axis.
    stage::Vec2 by{args.x.value_or(0), args.y.value_or(0)};
    return execute(target, stage::moveBy(needTime(args, "moveBy"), by), args);
}

ActionPtr fadeIn(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "fadeIn");
    return execute(target, stage::fadeIn(needTime(args, "fadeIn")), args);
}

ActionPtr fadeOut(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "fadeOut");
    return execute(target, stage::fadeOut(needTime(args, "fadeOut")), args);
}

ActionPtr fadeTo(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "fadeTo");
    // Rounds halves up and then limits the range: 127.5 gives 128, 300 gives 255 and −20 gives 0.
    // The limit has to come before the cast, since converting a value outside the byte's range is
    // undefined. Without an opacity the node fades to 0.
    double rounded = std::floor(static_cast<double>(args.opacity.value_or(0)) + 0.5);
    auto opacity = static_cast<std::uint8_t>(std::clamp(rounded, 0.0, 255.0));
    return execute(target, stage::fadeTo(needTime(args, "fadeTo"), opacity), args);
}

ActionPtr scaleTo(stage::Node* target, const ActionArgs& args) {
    checkTarget(target, "scaleTo");
    float time = needTime(args, "scaleTo");
    // A uniform scale wins over scaleX and scaleY. Without it, an axis left out keeps its present
    // scale, so scaleX = 2 alone stretches the node in width.
    if (args.scale) return execute(target, stage::scaleTo(time, *args.scale), args);
    float sx = args.scaleX.value_or(target->getNodeScaleX());
    float sy = args.scaleY.value_or(target->getNodeScaleY());
    return execute(target, stage::scaleTo(time, sx, sy), args);
}

ActionPtr playAnimationOnce(stage::Node* target, ActionPtr animation, bool removeWhenFinished,
                            std::function<void()> onComplete, float delay) {
    checkTarget(target, "playAnimationOnce");
    std::vector<ActionPtr> steps;
    if (delay > 0) {
        // Hidden at once and shown again by the chain after the delay, so the node's first picture
        // does not stand there waiting. Without a delay its visibility is left alone.
        target->setVisible(false);
        steps.push_back(stage::delayTime(delay));
        steps.push_back(stage::show());
    }
    steps.push_back(std::move(animation));
    if (removeWhenFinished) {
        // Removal ends the chain it is part of, so the completion call rides along in the same step.
        steps.push_back(stage::callFunc([target, onComplete = std::move(onComplete)] {
            // Removing the node can destroy the running action and this lambda with its captures.
            // The local copy of the callback and the reference in keep outlast that, so done can
            // still be called and the node lives until the step returns.
            auto done = onComplete;
            auto keep = target->getSharedPtr();
            target->removeFromParent();
            if (done) done();
        }));
    } else if (onComplete) {
        steps.push_back(stage::callFunc(std::move(onComplete)));
    }
    ActionPtr chain = orv::sequence(steps);
    target->runAction(chain);
    return chain;
}

// The delay belongs to the repeated chain, so it comes back in every round: 0.5 s before a 1 s
// animation gives a period of 1.5 s. The node is hidden during the first wait alone, as nothing
// hides it again.
std::shared_ptr<stage::Action> playAnimationForever(stage::Node* target, ActionPtr animation, float delay) {
    checkTarget(target, "playAnimationForever");
    std::shared_ptr<stage::Action> forever;
    if (delay > 0) {
        target->setVisible(false);
        forever = stage::repeatForever(
            orv::sequence({stage::delayTime(delay), stage::show(), std::move(animation)}));
    } else {
        forever = stage::repeatForever(std::move(animation));
    }
    target->runAction(forever);
    return forever;
}

// Accepts null, so callers can pass a handle that was never set, as walking does with walkAct on
// its first call.
void removeAction(const std::shared_ptr<stage::Action>& action) {
    if (!action) return;
    stage::Director::instance().actionManager().removeAction(action.get());
}

void stopTarget(stage::Node* target) {
    if (target) target->stopAllActions();
}

// Unlike stopTarget, this keeps the node's actions, and resumeTarget lets them go on from where
// they were.
void pauseTarget(stage::Node* target) {
    if (target) stage::Director::instance().actionManager().pauseTarget(target);
}

void resumeTarget(stage::Node* target) {
    if (target) stage::Director::instance().actionManager().resumeTarget(target);
}

}  // namespace orv
