/*
 * Starts small scale, swing and fade motions on a node by assembling engine actions into one
 * sequence per call. Each motion function first asserts the node through checkNode, while
 * isFadingOut accepts null and answers false. The pop-up, the shakes and the fade-in go through
 * run, which appends done as the last step, so the callback fires only when the sequence gets that
 * far. fadeOut2 builds its sequence itself because it has to tag it before starting it.
 */
#include "app/common/Presets.hpp"

#include <vector>

#include "app/common/ActionBuilder.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace orv {
namespace {

void checkNode(const stage::Node* node) {
    STAGE_ASSERT(node != nullptr, "node is nil");
}

void run(stage::Node* node, std::vector<ActionPtr> steps, std::function<void()> done) {
    if (done) steps.push_back(stage::callFunc(std::move(done)));
    node->runAction(orv::sequence(steps));
}

void shake(stage::Node* node, float s, std::function<void()> done) {
    run(node,
        {stage::scaleTo(0.15f, s + 0.25f), stage::scaleTo(0.15f, s - 0.1f), stage::scaleTo(0.15f, s + 0.05f),
         stage::scaleTo(0.15f, s)},
        std::move(done));
}

}  // namespace

void lrRotateTo(stage::Node* node, float duration, float angle) {
    checkNode(node);
    node->runAction(stage::repeatForever(
        orv::sequence({stage::rotateTo(duration, angle), stage::rotateTo(duration, -angle)})));
}

// With a scale of 1 and the default step the node swings between 1.1 and 1. The default base is
// read once, here, so a scale action in progress makes its in-between value the resting size.
std::shared_ptr<stage::Action> btnShowAction1(stage::Node* node, std::optional<float> sx,
                                              std::optional<float>, float step) {
    checkNode(node);
    float base = sx.value_or(node->getNodeScaleX());
    auto pulse =
        stage::repeatForever(orv::sequence({stage::scaleTo(0.8f, base + step), stage::scaleTo(0.8f, base)}));
    node->runAction(pulse);
    return pulse;
}

void popout(stage::Node* node, float add, std::optional<float> pre, std::function<void()> done) {
    checkNode(node);
    // Read before the sequence shrinks the node to 0.1, otherwise the default target would be 0.1.
    // With a target of 1 and add 0.1 the scale runs 0.1, 1, 1.1, 0.9, 1.
    float to = pre.value_or(node->getNodeScaleX());
    run(node,
        {stage::show(), stage::callFunc([node] {
             node->setOpacity(255);
             node->setNodeScale(0.1f, 0.1f);
         }),
         stage::scaleTo(0.2f, to), stage::scaleTo(0.15f, to + add), stage::scaleTo(0.15f, to - add),
         stage::scaleTo(0.15f, to)},
        std::move(done));
}

void touchShake1(stage::Node* node, std::function<void()> done) {
    checkNode(node);
    shake(node, node->getNodeScaleX(), std::move(done));
}

// A fixed pre keeps repeated touches from taking a half-finished shake's scale as the new resting
// size.
void touchShake2(stage::Node* node, float pre, std::function<void()> done) {
    checkNode(node);
    shake(node, pre, std::move(done));
}

void fadeIn2(stage::Node* node, float t) {
    checkNode(node);
    run(node, {stage::show(), stage::fadeIn(t)}, nullptr);
}

void fadeOut2(stage::Node* node, float t, std::function<void()> done) {
    checkNode(node);
    std::vector<ActionPtr> steps{stage::fadeOut(t), stage::hide()};
    if (done) steps.push_back(stage::callFunc(std::move(done)));
    auto fade = orv::sequence(steps);
    // The tag sits on the whole sequence, which is what isFadingOut looks up on the node.
    fade->setTag(FADE_OUT_TAG);
    node->runAction(fade);
}

bool isFadingOut(const stage::Node* node) {
    return node && node->getActionByTag(FADE_OUT_TAG) != nullptr;
}

}  // namespace orv
