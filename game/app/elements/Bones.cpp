/*
 * Wraps an engine armature in a plain container node and forwards playback, mirroring and opacity
 * to it. Touches go to a separate child area that addTouchNode() creates, so that call must come
 * before a handler is attached or touch is switched. Sizes are taken from the armature's local
 * bounds at the time of the call.
 */
#include "app/elements/Bones.hpp"

#include <cmath>
#include <iostream>
#include <utility>

#include "app/config/DisplayConfig.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/render/DrawNode.hpp"

namespace {

constexpr stage::Color4B OUTLINE_BORDER{0, 0, 0, 255};
// Alpha 0 keeps the inside clear, so only the border shows over the figure.
constexpr stage::Color4B OUTLINE_FILL{255, 255, 255, 0};

}  // namespace

Bones::Ptr Bones::create(const std::string& name) {
    return std::make_shared<Bones>(name);
}

Bones::Bones(const std::string& name) : armature_(stage::Armature::create(name)) {
    armature_->setAnchorPoint({0.5f, 0.5f});
    armature_->setScale(SCALE_FACTOR);
    addChild(armature_);
}

void Bones::play(const std::string& name, int durationTo, int loop) {
    armature_->getAnimation()->play(name, durationTo, loop);
}

void Bones::stop() {
    armature_->getAnimation()->stop();
}

void Bones::setFlippedX(bool flipped) {
    // Starting from the magnitude makes repeated calls harmless: -0.75 set to flipped again stays
    // -0.75.
    float magnitude = std::fabs(armature_->getScaleX());
    armature_->setScaleX(flipped ? -magnitude : magnitude);
}

void Bones::setOpacity(std::uint8_t opacity) {
    stage::Node::setOpacity(opacity);
    armature_->setOpacity(opacity);
}

void Bones::allFadeTo(float time, std::uint8_t opacity) {
    // The container's own opacity is left as it is, unlike in setOpacity().
    for (const auto& child : getChildren())
        child->runAction(stage::fadeTo(time, opacity));
}

stage::Size Bones::getContentSize() const {
    stage::Size size = armature_->getLocalBounds().size;
    return {size.width * getScaleX(), size.height * getScaleY()};
}

stage::Node::Ptr Bones::addTouchNode(bool showOutline) {
    // Keeps the limit of one area; a handler attached to the old one goes with it and must be
    // attached anew.
    removeTouchNode();
    stage::Size size = armature_->getLocalBounds().size;
    stage::Node::Ptr area;
    if (showOutline) {
        auto outline = stage::DrawNode::create();
        outline->drawFilledRect({0, 0}, {size.width, size.height}, OUTLINE_FILL, 1, OUTLINE_BORDER);
        area = outline;
    } else {
        area = stage::Node::create();
    }
    area->setContentSize(size);
    area->setAnchorPoint({0.5f, 0.5f});
    // Returning false claims no touch, so the area can be enabled before it has a real handler.
    area->setTouchHandler([](const stage::TouchEvent&) { return false; });
    area->setTouchEnabled(true);
    addChild(area);
    touchNode_ = area;
    return area;
}

void Bones::addNodeEventListener(const std::string& event, orv::TouchHandler handler) {
    if (!touchNode_) {
        std::cerr << "Bones::addNodeEventListener: armature \"" << armature_->getArmatureName()
                  << "\" has no touch node\n";
        return;
    }
    if (event != NODE_TOUCH_EVENT) {
        std::cerr << "Bones::addNodeEventListener: unknown event \"" << event << "\"\n";
        return;
    }
    // Replaces the handler set before. The engine's event is converted first, and an empty handler
    // claims nothing.
    touchNode_->setTouchHandler([handler = std::move(handler)](const stage::TouchEvent& raw) {
        return handler ? handler(orv::TouchEvent::from(raw)) : false;
    });
}

void Bones::setTouchEnabled(bool enabled) {
    if (!touchNode_) {
        std::cerr << "Bones::setTouchEnabled: armature \"" << armature_->getArmatureName()
                  << "\" has no touch node\n";
        return;
    }
    touchNode_->setTouchEnabled(enabled);
}

void Bones::removeTouchNode() {
    if (!touchNode_) return;
    // Detached from the tree before the member lets go, as both hold the area.
    touchNode_->removeFromParent();
    touchNode_ = nullptr;
}

bool Bones::isTouchInArmature(float x, float y) const {
    stage::Size size = armature_->getLocalBounds().size;
    stage::Vec2 centre = convertToWorldSpace({0, 0});
    // With the origin at (300, 200) and a size of 100 by 80, the box spans x 250 to 350 and y 160
    // to 240.
    stage::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return box.containsPoint({x, y});
}
