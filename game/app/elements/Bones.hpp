// Bones: the basic armature wrapper, kept for the spare screens; the game's scenes use BonesEx. A
// plain container node holds the engine armature (anchor at its centre, engine scale 0.75) and at
// most one fixed touch rectangle of the armature's size. The container's own scale stays 1 and has
// no design-unit setters.
//
// Lifetime: the container owns the armature and the touch area as its children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/common/Touch.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/core/Node.hpp"

class Bones : public stage::Node {
  public:
    using Ptr = std::shared_ptr<Bones>;
    // The class name both armature wrappers carry.
    static constexpr const char* CLASS_NAME = "CreateArmature";
    // The one node event the touch area knows.
    static constexpr const char* NODE_TOUCH_EVENT = "NODE_TOUCH_EVENT";

    // An armature that is not loaded is a programming error.
    static Ptr create(const std::string& name);
    explicit Bones(const std::string& name);

    stage::ArmatureAnimation* getAnimation() { return armature_->getAnimation(); }
    const stage::Armature::Ptr& getArmature() const { return armature_; }

    // The engine's defaults (-1: the movement's authored values) for what is not given.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    // Frame 0 of the current movement, held.
    void stop();
    // Mirrors the inner armature (the sign of its scale X).
    void setFlippedX(bool flipped);
    // The container's and the inner armature's opacity.
    void setOpacity(std::uint8_t opacity) override;
    // A fade-to on each child (the armature and the touch area), not on the container.
    void allFadeTo(float time, std::uint8_t opacity);
    // The inner armature's unscaled pose size × the container's scale.
    stage::Size getContentSize() const override;

    // Replaces the touch area: a rectangle of the armature's unscaled size centred on the
    // container's origin (outlined when showOutline), fixed. Touch is on; presses are ignored until
    // a handler is attached.
    stage::Node::Ptr addTouchNode(bool showOutline = false);
    const stage::Node::Ptr& getTouchNode() const { return touchNode_; }
    // Attaches handler for event (NODE_TOUCH_EVENT) to the touch area. Without an area, or for
    // another event, prints an error line and does nothing.
    void addNodeEventListener(const std::string& event, orv::TouchHandler handler);
    // Switches the area's touch; without an area prints an error line and does nothing. Hides
    // Node::setTouchEnabled (the container itself never takes touches).
    void setTouchEnabled(bool enabled);
    void removeTouchNode();

    // Whether the world point lies in the armature's unscaled size centred on the container's
    // origin in the world.
    bool isTouchInArmature(float x, float y) const;

  private:
    stage::Armature::Ptr armature_;
    stage::Node::Ptr touchNode_;
};
