/*
 * Keeps a bone's list of displays, picks the current one and answers questions about its box.
 * Changes to the displays or to who drives them end in the armature's refreshPose, and the public
 * geometry queries call it before reading. They then hand over to quadNow and boundsNow, which use
 * world_ exactly as it stands, so code that calls those two directly must have refreshed already.
 * A bone without an armature skips the refresh and works on its stored values.
 */
#include "engine/armature/Bone.hpp"

#include "engine/armature/Armature.hpp"
#include "engine/armature/PoseMath.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/SpriteFrame.hpp"

namespace stage {

Bone::Ptr Bone::create(const std::string& name) {
    return std::make_shared<Bone>(name);
}

Bone::Bone(const std::string& name) {
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // A bone made at run time shows its first display as soon as it has one.
    displayIndex_ = 0;
    ignoreMovement_ = true;
}

// The slots share ownership of their nodes, so a nested armature can outlive this bone. Its raw
// back pointer is cleared here, unless it already points to another bone.
Bone::~Bone() {
    for (auto& slot : slots_)
        if (slot.armature && slot.armature->parentBone_ == this)
            slot.armature->attachAsDisplayOf(nullptr, {});
}

// Stores plain pointers without taking ownership. Each call with a parent appends to that parent's
// child list, so a repeated call would list the bone twice.
void Bone::attach(Armature* armature, Bone* parent, const BoneData* data, std::size_t order) {
    armature_ = armature;
    parentBone_ = parent;
    data_ = data;
    order_ = order;
    if (parent) parent->childBones_.push_back(this);
}

int Bone::addDisplay(const Node::Ptr& display, int index) {
    STAGE_ASSERT(display != nullptr, "addDisplay: display is null");
    int count = getDisplayCount();
    STAGE_ASSERT(index >= -1 && index <= count, "addDisplay: bone \"" + getName() + "\" has " +
                                                    std::to_string(count) + " displays, no index " +
                                                    std::to_string(index));
    // With two displays, -1 becomes 2, which equals the count and so appends a slot; 0 or 1 reuses
    // an existing one.
    if (index < 0) index = count;
    if (index == count) slots_.emplace_back();
    Slot& slot = slots_[index];
    if (slot.node && slot.node.get() != display.get()) {
        if (slot.armature && slot.armature->parentBone_ == this)
            slot.armature->attachAsDisplayOf(nullptr, {});
        // The slot still holds the old node here, so it stays alive until the removal is done.
        removeChild(slot.node.get(), true);
    }
    // Starting from an empty slot also drops a sheet frame left there; quadNow prefers a frame to
    // a node and would otherwise keep measuring the old picture.
    slot = Slot{};
    slot.node = display;
    slot.armature = dynamic_cast<Armature*>(display.get());
    if (slot.armature) slot.armature->attachAsDisplayOf(this, AffineTransform::identity());
    // The node may already be a child, as when a display is replaced by itself.
    if (display->getParent() != this) addChild(display);
    if (armature_) armature_->refreshPose();
    return index;
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    STAGE_ASSERT(index >= -1 && index < getDisplayCount(),
                 "changeDisplayWithIndex: bone \"" + getName() + "\" has " +
                     std::to_string(getDisplayCount()) + " displays, no index " + std::to_string(index));
    displayIndex_ = index;
    forceDisplay_ = force;
    if (armature_) armature_->refreshPose();
}

Node* Bone::getDisplayRenderNode() const {
    // The upper bound matters as well: a bone made at run time has index 0 before it has any
    // display.
    if (displayIndex_ < 0 || displayIndex_ >= getDisplayCount()) return nullptr;
    return slots_[displayIndex_].node.get();
}

Armature* Bone::getChildArmature() const {
    if (displayIndex_ < 0 || displayIndex_ >= getDisplayCount()) return nullptr;
    return slots_[displayIndex_].armature;
}

const std::shared_ptr<SpriteFrame>& Bone::getDisplayFrame() const {
    // The function returns a reference, so "no frame" needs an object that outlives the call.
    static const std::shared_ptr<SpriteFrame> none;
    if (displayIndex_ < 0 || displayIndex_ >= getDisplayCount()) return none;
    return slots_[displayIndex_].frame;
}

void Bone::setIgnoreMovementBoneData(bool ignore) {
    ignoreMovement_ = ignore;
    if (armature_) armature_->refreshPose();
}

void Bone::setDisplayOpacity(std::uint8_t opacity) {
    displayOpacity_ = opacity;
}
void Bone::setDisplayColor(Color3B color) {
    displayColor_ = color;
}

const AffineTransform& Bone::getWorldTransform() const {
    if (armature_) armature_->refreshPose();
    return world_;
}

bool Bone::isDisplayShown() const {
    return isVisible() && pose_.visible && displayIndex_ >= 0 && displayIndex_ < getDisplayCount();
}

std::uint8_t Bone::getDrawnOpacity() const {
    if (armature_) armature_->refreshAppearance();
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 127.5, then 128, and 1
    // still gives 255.
    return static_cast<std::uint8_t>(drawnOpacity_ * 255 + 0.5f);
}

const Bone::Slot* Bone::boundsSlot() const {
    if (slots_.empty()) return nullptr;
    if (displayIndex_ >= 0 && displayIndex_ < getDisplayCount()) return &slots_[displayIndex_];
    return &slots_[0];
}

bool Bone::quadNow(Rect& rect, AffineTransform& toArmature) const {
    const Slot* slot = boundsSlot();
    if (!slot) return false;
    if (slot->frame) {
        rect = Rect(0, 0, slot->frameSize.width, slot->frameSize.height);
        toArmature = pose::then(slot->placement, world_);
        return true;
    }
    if (!slot->node) return false;
    // The node's own transform applies first, then the slot's placement, and world_ last.
    AffineTransform nodeToBone = concat(slot->node->getNodeToParentTransform(), slot->placement);
    if (slot->armature) {
        Rect local = slot->armature->getLocalBounds();
        // Only a box empty in both directions is refused; one 0 wide and 40 high still counts.
        if (local.size.width <= 0 && local.size.height <= 0) return false;
        rect = local;
    } else {
        Size size = slot->node->getNodeSize();
        if (size.width <= 0 && size.height <= 0) return false;
        rect = Rect(0, 0, size.width, size.height);
    }
    toArmature = pose::then(nodeToBone, world_);
    return true;
}

std::optional<Rect> Bone::boundsNow() const {
    Rect rect;
    AffineTransform toArmature;
    if (!quadNow(rect, toArmature)) return std::nullopt;
    return pose::boxOf(toArmature, rect);
}

std::optional<Rect> Bone::getDisplayBounds() const {
    if (armature_) armature_->refreshPose();
    return boundsNow();
}

bool Bone::getDisplayQuad(Rect& rect, AffineTransform& toArmature) const {
    if (armature_) armature_->refreshPose();
    return quadNow(rect, toArmature);
}

}  // namespace stage
