/*
 * Keeps one touch at a time and routes it to nodes: a began walks the scene for nodes under the
 * point and records in claimed_ those that accept it, and the moves and the end go to that list
 * alone. The active_ flag gates everything after the began, while the InputWatch listener is told
 * of each call first, whether or not a touch is active. Claims are weak pointers, so a touch keeps
 * no node alive between events.
 */
#include "engine/input/TouchDispatcher.hpp"

#include <algorithm>

#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/InputWatch.hpp"

namespace stage {
namespace {

bool drawsBefore(const Node* l, const Node* r) {
    return Node::drawsBefore(*l, *r);
}

// Appends the subtree's touch candidates in reverse drawing order (topmost first). No handler runs
// while this walks, so plain pointers into the tree are safe here.
void collect(Node& node, Vec2 point, std::vector<std::shared_ptr<Node>>& out) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    // Plain pointers, sorted only when the list is not in drawing order already (it usually is:
    // equal z keeps the order of addition).
    std::vector<Node*> order;
    order.reserve(children.size());
    for (const auto& child : children)
        order.push_back(child.get());
    if (!std::is_sorted(order.begin(), order.end(), drawsBefore))
        std::stable_sort(order.begin(), order.end(), drawsBefore);
    // Children with a z of 0 or more draw over their parent, so they come before it here and the
    // negative ones after. Children at z -1, 0 and 2 come out as 2, 0, the node itself, -1.
    auto it = order.rbegin();
    for (; it != order.rend() && (*it)->getLocalZOrder() >= 0; ++it)
        collect(**it, point, out);
    if (node.isTouchEnabled() && node.hasTouchHandler() && node.hitTest(point))
        out.push_back(node.getSharedPtr());
    for (; it != order.rend(); ++it)
        collect(**it, point, out);
}

}  // namespace

std::vector<std::shared_ptr<Node>> TouchDispatcher::candidatesAt(Node& root, Vec2 point) {
    std::vector<std::shared_ptr<Node>> out;
    collect(root, point, out);
    return out;
}

namespace {

void tell(TouchPhase phase, Vec2 point) {
    if (auto* watch = InputWatch::listener()) watch->touch(phase, point);
}

}  // namespace

void TouchDispatcher::touchBegan(Vec2 point) {
    tell(TouchPhase::Began, point);
    ++began_;
    // The old touch ends at its last known point, before start_ and prev_ are overwritten below.
    if (active_) finish(prev_, true);
    Scene* scene = Director::instance().getRunningScene();
    // The touch stays inactive here, so the later moves and the end of this finger reach no node.
    if (!scene || scene->isTransition()) return;
    active_ = true;
    start_ = prev_ = point;
    claimed_.clear();
    TouchEvent event{TouchPhase::Began, point, point, point};
    for (auto& node : candidatesAt(*scene, point)) {
        // An earlier handler may have hidden, disabled or removed this one.
        if (!node->isRunning() || !node->isTouchEnabled()) continue;
        // A handler that throws leaves this false and so claims nothing.
        bool claimed = false;
        runGuarded([&] { claimed = node->handleTouch(event); });
        if (!claimed) continue;
        claimed_.push_back(node);
        if (node->isTouchSwallowEnabled()) break;
    }
}

void TouchDispatcher::touchMoved(Vec2 point) {
    tell(TouchPhase::Moved, point);
    if (!active_) return;
    // Built before prev_ moves on: after a began at x 10, moves to 14 and 20 carry prev 10 and 14.
    TouchEvent event{TouchPhase::Moved, point, start_, prev_};
    prev_ = point;
    // A copy, since a handler may start or reset a touch and so change claimed_ during the loop.
    auto claimed = claimed_;
    for (auto& weak : claimed)
        if (auto node = weak.lock(); node && node->isRunning() && node->hasTouchHandler())
            runGuarded([&] { node->handleTouch(event); });
}

void TouchDispatcher::touchEnded(Vec2 point) {
    tell(TouchPhase::Ended, point);
    finish(point, false);
}

void TouchDispatcher::touchCancelled(Vec2 point) {
    tell(TouchPhase::Cancelled, point);
    finish(point, true);
}

void TouchDispatcher::finish(Vec2 point, bool cancelled) {
    if (!active_) return;
    // The state is cleared before any handler runs, so a handler that calls back into the
    // dispatcher cannot end the same claims twice.
    active_ = false;
    auto claimed = std::move(claimed_);
    claimed_.clear();
    for (auto& weak : claimed) {
        auto node = weak.lock();
        if (!node || !node->isRunning() || !node->hasTouchHandler()) continue;
        bool inside = !cancelled && node->ownRectContains(point);
        TouchEvent event{inside ? TouchPhase::Ended : TouchPhase::Cancelled, point, start_, prev_};
        runGuarded([&] { node->handleTouch(event); });
    }
    prev_ = point;
}

void TouchDispatcher::reset() {
    active_ = false;
    claimed_.clear();
}

}  // namespace stage
