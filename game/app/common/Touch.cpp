/*
 * Installs touch handlers on nodes and turns engine touch events into the game's own event type.
 * The two tap helpers share setTap() and differ in whether they leave touch on or off, while
 * touchEvent2() passes events straight through. touchEvent3() makes its own rectangle checks with
 * inOwnRect(), and its callback receives no event.
 */
#include "app/common/Touch.hpp"

#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"

namespace orv {
namespace {

// The point is brought into the node's own space first, so the rectangle can start at (0, 0)
// wherever the node stands.
bool inOwnRect(const stage::Node& node, float x, float y) {
    stage::Vec2 local = node.convertToNodeSpace({x, y});
    stage::Size size = node.getNodeSize();
    return stage::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void setTap(stage::Node* node, TapCallback callback) {
    STAGE_ASSERT(node != nullptr, "node is nil");
    // The dispatcher already turns an end outside the own rectangle into "cancelled"; the cascade
    // box adds the rule that the finger must also be lifted over what the node draws.
    node->setTouchHandler([node, callback = std::move(callback)](const stage::TouchEvent& raw) {
        // The touch is claimed even when callback is empty; the callback itself waits for the end.
        if (raw.phase == stage::TouchPhase::Began) return true;
        if (raw.phase == stage::TouchPhase::Ended && node->getCascadeBoundingBox().containsPoint(raw.point) &&
            callback)
            callback(TouchEvent::from(raw));
        return true;
    });
}

}  // namespace

TouchEvent TouchEvent::from(const stage::TouchEvent& event) {
    TouchEvent out;
    out.name = event.name();
    out.x = event.point.x;
    out.y = event.point.y;
    out.startX = event.start.x;
    out.startY = event.start.y;
    out.prevX = event.prev.x;
    out.prevY = event.prev.y;
    return out;
}

void touchEvent1(stage::Node* node, TapCallback callback) {
    setTap(node, std::move(callback));
    node->setTouchEnabled(true);
}

void touchEvent1_1(stage::Node* node, TapCallback callback) {
    setTap(node, std::move(callback));
    // This also switches touch off on a node that had it on before.
    node->setTouchEnabled(false);
}

void touchEvent2(stage::Node* node, TouchHandler handler) {
    STAGE_ASSERT(node != nullptr, "node is nil");
    node->setTouchHandler([handler = std::move(handler)](const stage::TouchEvent& raw) {
        // With an empty handler no touch is claimed.
        if (!handler) return false;
        return handler(TouchEvent::from(raw));
    });
    node->setTouchEnabled(true);
}

void touchEvent3(stage::Node* node, std::function<void()> callback) {
    STAGE_ASSERT(node != nullptr, "node is nil");
    node->setTouchHandler([node, callback = std::move(callback)](const stage::TouchEvent& raw) {
        switch (raw.phase) {
            case stage::TouchPhase::Began:
                return inOwnRect(*node, raw.start.x, raw.start.y);
            case stage::TouchPhase::Ended:
                // The end point is tested afresh and moves are not: a finger may leave and come
                // back, but one lifted outside triggers nothing.
                if (inOwnRect(*node, raw.point.x, raw.point.y) && callback) callback();
                return true;
            default:
                return true;
        }
    });
    node->setTouchEnabled(true);
}

}  // namespace orv
