/*
 * Builds finger gestures as lists of steps, and finds the on-screen points and visibility that
 * planning them needs.
 */
#include "tools/Steps.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.hpp"

namespace autoplay {

Steps tap(stage::Vec2 point) {
    return {{Step::Kind::Down, point},
            {Step::Kind::Wait, point},
            {Step::Kind::Wait, point},
            {Step::Kind::Up, point}};
}

Steps drag(stage::Vec2 a, stage::Vec2 b, int frames) {
    Steps steps{{Step::Kind::Down, a}};
    // Starts at 1 because Down already stands at a; the last move lands on b.
    for (int i = 1; i <= frames; ++i)
        steps.push_back({Step::Kind::Move, a + (b - a) * (float(i) / float(frames))});
    steps.push_back({Step::Kind::Up, b});
    return steps;
}

void moveAlong(Steps& steps, stage::Vec2 from, stage::Vec2 to, float step) {
    // Rounding up keeps each move within step: 100 points at step 40 make 3 moves of about 33. The
    // minimum of 1 still gives a move when both points coincide.
    int count = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
    for (int i = 1; i <= count; ++i)
        steps.push_back({Step::Kind::Move, from + (to - from) * (float(i) / float(count))});
}

Steps carryTo(stage::Vec2 from, stage::Vec2 target) {
    Steps steps{{Step::Kind::Down, from}};
    moveAlong(steps, from, target, CARRY_STEP);
    steps.push_back({Step::Kind::Wait, target, {}, 3});
    steps.push_back({Step::Kind::Up, target});
    return steps;
}

stage::Vec2 screenCentre(const stage::Node& node) {
    stage::Rect box = node.getCascadeBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

stage::Vec2 ownCentre(const stage::Node& node) {
    stage::Size size = node.getNodeSize();
    // Converting the middle of the node's own size through its transform keeps the point right
    // when the node is turned or scaled.
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

bool isShown(const stage::Node& node) {
    for (const stage::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace autoplay
