// Touch helpers of the orv toolkit: the three ways the scenes handle the single finger on a node —
// a tap, a tap that is switched on later, and the raw event stream — on top of the engine's touch
// dispatch (a began touch is offered only where the node and its ancestors are visible and the
// point lies in the node's own rectangle; an end outside that rectangle arrives as "cancelled").
//
// Every helper replaces the node's touch handler. The handler is stored on the node and refers to
// the node by plain pointer, so removing the node ends it; callbacks must follow the same rule
// (capture their owner by `this` or weak_ptr).
#pragma once

#include <functional>
#include <string>

#include "engine/input/TouchEvent.hpp"

namespace stage {
class Node;
}

namespace orv {

// What the game's touch callbacks receive, in screen points.
struct TouchEvent {
    std::string name;  // "began", "moved", "ended" or "cancelled"
    float x = 0, y = 0;
    float startX = 0, startY = 0;
    float prevX = 0, prevY = 0;

    static TouchEvent from(const stage::TouchEvent& event);
};

using TapCallback = std::function<void(const TouchEvent& event)>;
// Answers "began" with whether the node claims the touch; its answers to other events are ignored.
using TouchHandler = std::function<bool(const TouchEvent& event)>;

// Tap: claims every touch the engine offers; calls callback with the end event when the touch ends
// inside the node's own rectangle and its cascade bounding box. Touch is switched on at once.
void touchEvent1(stage::Node* node, TapCallback callback);
// The same tap, with touch left off until the caller calls node->setTouchEnabled(true).
void touchEvent1_1(stage::Node* node, TapCallback callback);
// Raw: handler gets every event of the node. Switched on at once.
void touchEvent2(stage::Node* node, TouchHandler handler);
// Claims a touch only when it starts inside the node's own rectangle, and calls callback when it
// ends inside that rectangle. Switched on at once.
void touchEvent3(stage::Node* node, std::function<void()> callback);

}  // namespace orv
