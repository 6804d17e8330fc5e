// Node: the element of the scene tree. Everything on screen is a node or derives from one.
//
// Ownership: a parent holds its children by shared_ptr; a child knows its parent by a plain pointer
// that removal clears. Removing a child "with clean-up" stops every action, timer, per-frame update
// and touch/key handler of its subtree. A node's actions and timers advance only while it is
// running (part of the running scene, and not paused).
//
// Geometry: position in the parent's space (design points, y up), anchor point as a fraction of the
// content size (default (0, 0)), scale, rotation in degrees clockwise. A node that ignores its anchor
// for positioning is placed by its lower-left corner but still turns and scales about its anchor.
//
// Callbacks stored on a node must capture their owner by plain `this` or by weak_ptr, never a
// strong pointer to an ancestor (that would be a cycle).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/input/TouchEvent.hpp"

namespace stage {

class Action;
class Renderer;

class Node : public std::enable_shared_from_this<Node> {
  public:
    using Ptr = std::shared_ptr<Node>;
    static constexpr int INVALID_TAG = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ptr create() { return std::make_shared<Node>(); }

    // --- geometry --------------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Scale and size as the node's users see them. A subclass may present them in units of its own
    // (a figure drawn at the art scale reads and writes design units), so these dispatch whatever
    // pointer holds the node. The engine itself (drawing, hit tests, timed actions) works with the
    // values it draws through the non-virtual getNode.../setNode... below.
    virtual void setContentSize(Size size) { size_ = size; }
    virtual Size getContentSize() const { return size_; }
    virtual void setScale(float s) { setNodeScale(s, s); }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    // The x scale (the common scale when both are equal).
    virtual float getScale() const { return scaleX_; }
    virtual float getScaleX() const { return scaleX_; }
    virtual float getScaleY() const { return scaleY_; }

    // The drawn values: the scale in the node transform and the size in the node's own units.
    void setNodeScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setNodeScaleX(float s) { scaleX_ = s; }
    void setNodeScaleY(float s) { scaleY_ = s; }
    float getNodeScaleX() const { return scaleX_; }
    float getNodeScaleY() const { return scaleY_; }
    Size getNodeSize() const { return size_; }

    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // --- appearance --------------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // This node's opacity times the displayed opacity of each ancestor that cascades, / 255.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- identity --------------------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Free-form values the owner attaches to a node.
    void setUserValue(const std::string& key, std::any value) { userValues_[key] = std::move(value); }
    const std::any* getUserValue(const std::string& key) const;

    // --- tree --------------------------------------------------------------------------------
    // Drawing order among siblings: lower z first; equal z in order of arrival (addition or the
    // last z change).
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    std::uint64_t getOrderOfArrival() const { return arrival_; }
    // Whether sibling a is drawn before sibling b (and so is touched after it): the one order that
    // drawing and touch dispatch share.
    static bool drawsBefore(const Node& a, const Node& b) {
        if (a.localZ_ != b.localZ_) return a.localZ_ < b.localZ_;
        return a.arrival_ < b.arrival_;
    }

    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int localZ);
    void addChild(const Ptr& child, int localZ, int tag);
    void addChild(const Ptr& child, int localZ, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in the order they were added (drawing order is sortedChildren()).
    const std::vector<Ptr>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Children in drawing order.
    std::vector<Ptr> sortedChildren() const;
    Node* getParent() const { return parent_; }
    Ptr getSharedPtr() { return shared_from_this(); }

    // --- transforms --------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 world) const {
        return convertToNodeSpace(world) - getAnchorPointInPoints();
    }
    Vec2 convertToWorldSpaceAR(Vec2 local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The box, in world (screen) points, around this node and its visible descendants as drawn.
    // Virtual so nodes whose drawing is not their content rectangle (armatures) can say what they draw.
    virtual Rect getCascadeBoundingBox() const;
    // The rectangle drawn by this node alone, in world points; empty size when it draws nothing.
    virtual Rect getOwnWorldBox() const;

    // --- life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers, updates and handlers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Optional hooks for owners that do not subclass.
    void setOnEnterHook(std::function<void()> hook) { onEnterHook_ = std::move(hook); }
    void setOnExitHook(std::function<void()> hook) { onExitHook_ = std::move(hook); }

    // Pauses or resumes this node's actions, timers and per-frame update.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling --------------------------------------------------------------------------
    // The per-frame handler (one per node; a new one replaces the old), called with dt in seconds.
    void scheduleUpdate(std::function<void(float dt)> update);
    void unscheduleUpdate();
    // A timer called every interval seconds (0 = every frame), repeat times after the first call
    // (-1 = forever), after delay seconds. Keyed: scheduling a key again replaces it.
    void schedule(std::function<void(float dt)> callback, float interval, const std::string& key,
                  int repeat = -1, float delay = 0);
    void scheduleOnce(std::function<void(float dt)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // --- input -------------------------------------------------------------------------------
    // The touch handler; its answer to a began touch decides whether this node claims it.
    void setTouchHandler(std::function<bool(const TouchEvent&)> handler) {
        touchHandler_ = std::move(handler);
    }
    bool hasTouchHandler() const { return static_cast<bool>(touchHandler_); }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Swallowing (the default) keeps a claimed touch from the nodes beneath.
    void setTouchSwallowEnabled(bool swallow) { touchSwallow_ = swallow; }
    bool isTouchSwallowEnabled() const { return touchSwallow_; }
    // Whether a began touch at this world point may be offered to this node; by default
    // ownRectContains. Subclasses that draw beyond their rectangle (armatures) test what they draw.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Whether the world point lies in the node's own rectangle, (0, 0)–content size in node space,
    // edges included; never for a node scaled to nothing. Also decides whether a touch ends inside.
    bool ownRectContains(Vec2 worldPoint) const;
    bool handleTouch(const TouchEvent& event);

    // The back-key handler (keys are named, e.g. "back").
    void setKeyHandler(std::function<void(const std::string& key)> handler) {
        keyHandler_ = std::move(handler);
    }
    bool hasKeyHandler() const { return static_cast<bool>(keyHandler_); }
    void handleKey(const std::string& key);

    // --- drawing -----------------------------------------------------------------------------
    // Draws this node and its subtree: children with z < 0, this node, the rest. Invisible nodes
    // draw nothing, nor do their descendants.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone; nodeToWorld maps its local points to world points.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Number of nodes alive (leak checks in long runs).
    static std::int64_t liveCount();

  protected:
    void setParent(Node* parent) { parent_ = parent; }

  private:
    void insertChild(const Ptr& child, int localZ);
    void detachChild(std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    bool touchEnabled_ = false, touchSwallow_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = INVALID_TAG;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    std::unordered_map<std::string, std::any> userValues_;
    std::function<bool(const TouchEvent&)> touchHandler_;
    std::function<void(const std::string&)> keyHandler_;
    std::function<void()> onEnterHook_, onExitHook_;
};

}  // namespace stage
