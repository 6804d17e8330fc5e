// The generic action builders of the orv toolkit: chaining (sequence), easing by name (newEasing),
// wrapping an action with a delay, an easing and a completion call (create), running it on a node
// (execute), and one shortcut per kind of change that takes an argument table.
//
//   orv::moveTo(node, {.time = 0.5f, .x = 300, .easing = "backout", .onComplete = [this] { next(); }});
//
// Everything built here belongs to the node it runs on: stopping that node's actions or removing
// the node ends it (and cancels its onComplete). Nothing here stops what already runs on a node.
// Times are seconds, positions design points, angles degrees clockwise, opacity 0–255.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.hpp"
#include "engine/core/Node.hpp"

namespace orv {

using ActionPtr = std::shared_ptr<stage::FiniteTimeAction>;

// An easing by name (matched without regard to case, see newEasing), with an optional parameter.
// An empty name means no easing.
struct Easing {
    std::string name;
    std::optional<float> parameter;

    Easing() = default;
    Easing(const char* easingName) : name(easingName) {}
    Easing(std::string easingName) : name(std::move(easingName)) {}
    Easing(std::string easingName, float easingParameter)
        : name(std::move(easingName)), parameter(easingParameter) {}
};

// The argument table of the builders. Every field is optional; the shortcuts need time. Fields are
// in the order designated initializers must follow.
struct ActionArgs {
    std::optional<float> time{};     // duration, seconds
    std::optional<float> delay{};    // wait before the action; not above 0 means no wait
    std::optional<float> x{}, y{};   // moveTo target / moveBy offset
    std::optional<float> rotate{};   // rotateTo angle
    std::optional<float> opacity{};  // fadeTo target, rounded and clamped to 0–255
    std::optional<float> scale{}, scaleX{}, scaleY{};
    Easing easing{};
    std::function<void()> onComplete{};  // called when the action has finished
};

// The actions chained to run one after another, in list order, built in pairs left to right.
// Null for an empty list; a list of one gives that action itself. Not run.
ActionPtr sequence(const std::vector<ActionPtr>& actions);

// action wrapped in the named easing (upper-cased, then looked up: BACKIN, BACKINOUT, BACKOUT,
// BOUNCE, BOUNCEIN, BOUNCEINOUT, BOUNCEOUT, ELASTIC, ELASTICIN, ELASTICINOUT, ELASTICOUT (period,
// default 0.3), EXPONENTIALIN, EXPONENTIALINOUT, EXPONENTIALOUT, IN, INOUT, OUT, RATEACTION (rate,
// default 1), SINEIN, SINEINOUT, SINEOUT). A name not in the table gives action unchanged.
std::shared_ptr<stage::ActionInterval> newEasing(std::shared_ptr<stage::ActionInterval> action,
                                                 std::string_view name, std::optional<float> parameter = {});

// action eased per args.easing, preceded by a wait of args.delay and followed by a call of
// args.onComplete when those are given: a chain when there is more than one step, else action
// itself. Not run. Easing an action that is not an interval is a programming error.
ActionPtr create(ActionPtr action, const ActionArgs& args = {});

// Builds with create and runs the result on target; returns it. A null target is a programming
// error ("orv::execute() - target is not stage::Node") and nothing runs.
ActionPtr execute(stage::Node* target, ActionPtr action, const ActionArgs& args = {});

// The per-kind shortcuts, each through execute. Each checks its target like execute, in its own
// name ("orv::moveTo() - target is not stage::Node"), and needs args.time.
// Rotate to args.rotate degrees (0 when absent).
ActionPtr rotateTo(stage::Node* target, const ActionArgs& args);
// Move to (x, y); a missing coordinate keeps the target's current one.
ActionPtr moveTo(stage::Node* target, const ActionArgs& args);
// Move by (x, y); a missing coordinate is 0.
ActionPtr moveBy(stage::Node* target, const ActionArgs& args);
ActionPtr fadeIn(stage::Node* target, const ActionArgs& args);
ActionPtr fadeOut(stage::Node* target, const ActionArgs& args);
// Fade to args.opacity, rounded to a whole number and clamped to 0–255.
ActionPtr fadeTo(stage::Node* target, const ActionArgs& args);
// Scale to args.scale on both axes; else to (scaleX, scaleY), a missing axis keeping the target's
// current scale.
ActionPtr scaleTo(stage::Node* target, const ActionArgs& args);

// Plays a frame animation (any timed action that shows frames) once on target: when delay is above
// 0 the target is hidden, waits delay and is shown first; afterwards it is removed when
// removeWhenFinished, then onComplete runs. Runs and returns the chain.
ActionPtr playAnimationOnce(stage::Node* target, ActionPtr animation, bool removeWhenFinished = false,
                            std::function<void()> onComplete = {}, float delay = 0);
// Repeats the animation forever; with a delay above 0 the target is hidden and each round waits
// delay, shows the target and plays the animation. Runs and returns it.
std::shared_ptr<stage::Action> playAnimationForever(stage::Node* target, ActionPtr animation,
                                                    float delay = 0);

// Stops the action if it still runs (null or finished: nothing).
void removeAction(const std::shared_ptr<stage::Action>& action);
// Removes / pauses / resumes all actions of target; nothing for a null target.
void stopTarget(stage::Node* target);
void pauseTarget(stage::Node* target);
void resumeTarget(stage::Node* target);

}  // namespace orv
