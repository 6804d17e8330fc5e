// TouchDispatcher: turns the single finger's began/moved/ended stream into node touch events.
//
// A began touch is offered to touch-enabled nodes of the running scene from the top of the drawing
// order down, only where the node and all its ancestors are visible and the node's hitTest accepts
// the point. The first node that answers true claims the touch; unless it lets touches through
// (swallow off) the touch is not offered further down. Claiming nodes get the moved and ended
// events; an end outside a node's own rectangle arrives at that node as "cancelled". Nodes removed
// during the touch simply stop receiving it. Every handler call runs behind the error guard.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/input/TouchEvent.hpp"

namespace stage {

class Node;

class TouchDispatcher {
  public:
    // Points are world (screen) design points. A began while a touch is active ends the old one
    // as cancelled first.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled(Vec2 point);
    bool isTouchActive() const { return active_; }
    // How many touches have begun so far (a count that only grows).
    std::uint64_t beganCount() const { return began_; }
    // Where the finger last was (the point of the last event).
    Vec2 lastPoint() const { return prev_; }
    // Drops the current touch without events (scene change).
    void reset();

    // Touch-enabled visible nodes under root, top of the drawing order first (for tests and the bot).
    static std::vector<std::shared_ptr<Node>> candidatesAt(Node& root, Vec2 point);

  private:
    void finish(Vec2 point, bool cancelled);

    bool active_ = false;
    std::uint64_t began_ = 0;
    Vec2 start_, prev_;
    std::vector<std::weak_ptr<Node>> claimed_;
};

}  // namespace stage
