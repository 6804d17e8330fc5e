/*
 * Implements the scene tree: ownership, enter and exit calls, transforms, hit tests and drawing
 * order. A parent owns its children through shared pointers, while a child's parent_ is a plain
 * pointer that is cleared on removal and when the parent is destroyed. Actions and timers live in
 * the Director's managers under the node's address, so cleanup() and the destructor both clear
 * them there. Hooks may change the tree, so the enter, exit and cleanup walks go over copies of
 * the child list. Transforms are worked out on demand up the parent chain and not cached.
 */
#include "engine/core/Node.hpp"

#include <algorithm>
#include <atomic>

#include "engine/actions/Action.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace stage {
namespace {

std::atomic<std::int64_t> liveNodes{0};
// Unlike the live count this is not atomic, so z-order changes and child insertion belong to one
// thread.
std::uint64_t nextArrival = 1;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Children outlive nothing of ours: clear their back pointers before they go.
    for (auto& child : children_)
        child->parent_ = nullptr;
    auto& director = Director::instance();
    // The managers hold this node by address, so entries must not outlive it.
    director.actionManager().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAll(this);
    --liveNodes;
}

std::int64_t Node::liveCount() {
    return liveNodes.load();
}

std::uint8_t Node::getDisplayedOpacity() const {
    // Integer maths, rounded down at each level: 128 under a cascading parent of 128 gives 128 *
    // 128 / 255 = 64. The walk stops at the first ancestor that does not cascade, so those above
    // it have no effect either.
    unsigned value = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        value = value * p->opacity_ / 255;
    return static_cast<std::uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

const std::any* Node::getUserValue(const std::string& key) const {
    auto it = userValues_.find(key);
    return it == userValues_.end() ? nullptr : &it->second;
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // Each call takes a fresh arrival number, even when z stays the same.
    arrival_ = nextArrival++;
}

void Node::addChild(const Ptr& child) {
    // A null child passes 0 here, so that the assertion in the next overload reports it instead of
    // a null dereference.
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(const Ptr& child, int localZ) {
    STAGE_ASSERT(child != nullptr, "addChild: child is null");
    // Moving a node to another parent means removing it from the old one first.
    STAGE_ASSERT(child->parent_ == nullptr, "addChild: child already has a parent");
    STAGE_ASSERT(child.get() != this, "addChild: a node cannot be its own child");
    insertChild(child, localZ);
}

void Node::addChild(const Ptr& child, int localZ, int tag) {
    addChild(child, localZ);
    // In a running parent the child's enter hooks have already run inside addChild(), before the
    // tag is set.
    child->tag_ = tag;
}

void Node::addChild(const Ptr& child, int localZ, const std::string& name) {
    addChild(child, localZ);
    child->name_ = name;
}

void Node::insertChild(const Ptr& child, int localZ) {
    children_.push_back(child);
    child->parent_ = this;
    child->setLocalZOrder(localZ);
    // Under a parent that is not running, the child waits and enters with the parent's own
    // onEnter(). The parent link and z are set by now, so enter hooks can use them.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Ptr child = children_[index];  // keeps it alive through its exit
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Cleared only after the exit calls and cleanup, so the exit hooks can still reach the parent.
    child->parent_ = nullptr;
    // The exit hooks may have changed the list: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Node::removeChild(Node* child, bool cleanup) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // With several children of the same tag, only the first in insertion order goes.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ptr> old;
    // The list is emptied before the hooks run: an exit hook sees no children here, and a child it
    // adds is kept.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    // Unless a shared pointer is held elsewhere, this node is destroyed by the time the call
    // returns, so nothing may touch its members afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

std::vector<Node::Ptr> Node::sortedChildren() const {
    // Copying the shared pointers keeps the children alive while a caller walks them, even if the
    // tree changes meanwhile.
    std::vector<Ptr> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Ptr& a, const Ptr& b) { return drawsBefore(*a, *b); });
    return sorted;
}

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchorPts = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Cancels the anchor offset taken off below, so an unscaled, unturned node has its lower-left
    // corner at position_. Scale and rotation still pivot on the anchor.
    if (ignoreAnchor_) {
        x += anchorPts.x;
        y += anchorPts.y;
    }
    // Most nodes are not turned: skip the trigonometry (hit tests walk many of these).
    AffineTransform t = AffineTransform::scaling(scaleX_, scaleY_);
    if (rotation_ != 0) {
        t = AffineTransform::rotation(rotation_);
        // Same result as scaling first and then rotating, without a full concat().
        t.a *= scaleX_;
        t.b *= scaleX_;
        t.c *= scaleY_;
        t.d *= scaleY_;
    }
    // Picks the offset that lands the anchor on (x, y). For a 100 x 40 node anchored at (50, 20),
    // scaled by 2 and placed at (200, 100), tx = 200 - 100 = 100 and ty = 100 - 40 = 60; the
    // anchor then maps to (200, 100).
    t.tx = x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = concat(t, p->getNodeToParentTransform());
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

Rect Node::getOwnWorldBox() const {
    // Both sides must be empty to take this path; a node with height but no width still gets a
    // transformed box.
    if (size_.width <= 0 && size_.height <= 0) return {getNodeToWorldTransform().apply({0, 0}), Size{}};
    return getNodeToWorldTransform().applyRect({0, 0, size_.width, size_.height});
}

Rect Node::getCascadeBoundingBox() const {
    Rect box;
    bool have = false;
    if (size_.width > 0 || size_.height > 0) {
        box = getOwnWorldBox();
        have = true;
    }
    for (const auto& child : children_) {
        // Skips the hidden child's whole subtree, as visit() does.
        if (!child->visible_) continue;
        Rect r = child->getCascadeBoundingBox();
        // Joining an empty box would stretch the result to that child's origin.
        if (r.size.width <= 0 && r.size.height <= 0) continue;
        box = have ? box.unionWithRect(r) : r;
        have = true;
    }
    if (!have) return {getNodeToWorldTransform().apply({0, 0}), Size{}};
    return box;
}

void Node::onEnter() {
    // Set first, so a child added by a hook during the walk enters at once through insertChild().
    // The running_ test in the loop then prevents a second enter.
    running_ = true;
    // Children may be added by a child's hook: walk a copy.
    auto kids = children_;
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
    resume();
    // Runs last, when the children copied above have entered.
    if (onEnterHook_) runGuarded(onEnterHook_);
}

void Node::onEnterTransitionDidFinish() {
    auto kids = children_;
    // The parent test skips a child that an earlier sibling's hook has removed.
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    auto kids = children_;
    for (auto& child : kids)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the hook, so a child the hook adds does not enter a node that is leaving.
    // Unlike on entering, the node's own hook runs before its children's.
    running_ = false;
    if (onExitHook_) runGuarded(onExitHook_);
    auto kids = children_;
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Dropping the handlers releases what they captured, which breaks the cycle when a handler
    // holds a shared pointer to its own node. The enter and exit hooks are left in place.
    touchHandler_ = nullptr;
    keyHandler_ = nullptr;
    touchEnabled_ = false;
    auto kids = children_;
    for (auto& child : kids)
        child->cleanup();
}

void Node::pause() {
    paused_ = true;
    Director::instance().actionManager().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    Director::instance().actionManager().resumeTarget(this);
}

Action* Node::runAction(std::shared_ptr<Action> action) {
    STAGE_ASSERT(action != nullptr, "runAction: action is null");
    Action* raw = action.get();
    // Run on a node that is off stage or paused, an action is added paused and waits for resume(),
    // which onEnter() calls. The returned raw pointer does not keep the action alive.
    Director::instance().actionManager().addAction(std::move(action), this, !running_ || paused_);
    return raw;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    Director::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    Director::instance().actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(std::function<void(float)> update) {
    Director::instance().scheduler().scheduleUpdate(this, std::move(update));
}
void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}
void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key, int repeat,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // The waiting time goes in as the delay, with interval and repeat both 0.
    Director::instance().scheduler().schedule(this, key, std::move(callback), 0, 0, delay);
}
void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}
void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::hitTest(Vec2 worldPoint) const {
    return ownRectContains(worldPoint);
}

bool Node::ownRectContains(Vec2 worldPoint) const {
    AffineTransform toWorld = getNodeToWorldTransform();
    // Scaled to nothing (on this node or an ancestor): nothing to touch. Without this the
    // inverse would fall back to the identity and catch touches near the screen's origin.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    // Testing in local space follows a turned node's real outline rather than the larger upright
    // box around it.
    Vec2 local = toWorld.inverted().apply(worldPoint);
    return Rect(0, 0, size_.width, size_.height).containsPoint(local);
}

bool Node::handleTouch(const TouchEvent& event) {
    if (!touchHandler_) return false;
    auto handler = touchHandler_;  // the handler may replace itself
    return handler(event);
}

void Node::handleKey(const std::string& key) {
    if (!keyHandler_) return;
    // Copied because the handler may replace or clear keyHandler_, which would destroy the
    // function while it runs.
    auto handler = keyHandler_;
    handler(key);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform toWorld = concat(getNodeToParentTransform(), parentToWorld);
    if (children_.empty()) {
        draw(renderer, toWorld);
        return;
    }
    auto sorted = sortedChildren();
    std::size_t i = 0;
    // Relies on the sorted order putting negative z first. Children at z -1, 0 and 2 draw as -1,
    // then this node, then 0 and 2.
    for (; i < sorted.size() && sorted[i]->localZ_ < 0; ++i)
        sorted[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < sorted.size(); ++i)
        sorted[i]->visit(renderer, toWorld);
}

// A plain node draws nothing itself; it groups and places its children.
void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace stage
