/*
 * Builds a skeletal figure from shared armature data, poses its bones, answers bounds and hit
 * queries, and draws it. Construction turns the data into bones and display slots, building nested
 * figures recursively. After each animation step, refreshPose() combines rest transform, animation
 * pose and bone node values into one transform per bone. The bounds queries and visit() run it
 * first, because they read the transforms it stores. Both refreshPose() and refreshAppearance()
 * walk bones_ once and read the parent's result, so a parent must stand before its children in
 * that list.
 */
#include "engine/armature/Armature.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/armature/PoseMath.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteFrameCache.hpp"

namespace stage {
namespace {

// Names of the armatures being built, outermost first: a nested display that names one of them would
// build for ever.
std::vector<std::string>& buildChain() {
    // One static list serves all figures, so a nested constructor sees the names its outer
    // constructors pushed. If A shows B and B shows A, the chain is [A, B] when the second A is
    // checked, and the assertion fails.
    static std::vector<std::string> chain;
    return chain;
}

std::shared_ptr<const ArmatureData> registeredData(const std::string& name) {
    auto data = ArmatureRegistry::instance().getArmatureData(name);
    STAGE_ASSERT(data != nullptr,
                 "armature \"" + name + "\" is not loaded (add its file to the ArmatureRegistry)");
    return data;
}

// Clamps first, so values outside 0–1 cannot wrap in the byte, then rounds to nearest: 0.5 gives
// 127.5 and becomes 128.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// Treats 255 as one and truncates: 200 times 100 is 20000, and 20000 / 255 is stored as 78. White
// leaves the other colour unchanged.
Color3B multiply(Color3B a, Color3B b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}

}  // namespace

Armature::Ptr Armature::create(const std::string& name) {
    return std::make_shared<Armature>(name);
}

Armature::Ptr Armature::create(std::shared_ptr<const ArmatureData> data) {
    return std::make_shared<Armature>(std::move(data));
}

Armature::Armature(const std::string& name) : Armature(registeredData(name)) {}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : data_(std::move(data)) {
    STAGE_ASSERT(data_ != nullptr, "Armature: no armature data");
    setName(data_->name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    animation_ = std::make_unique<ArmatureAnimation>(*this, data_);
    auto& chain = buildChain();
    STAGE_ASSERT(std::find(chain.begin(), chain.end(), data_->name) == chain.end(),
                 "armature \"" + data_->name + "\" contains itself through its nested displays");
    chain.push_back(data_->name);
    try {
        build();
    } catch (...) {
        // The name must leave the chain on failure too, or a later build of the same armature
        // would be taken for a cycle.
        chain.pop_back();
        throw;
    }
    chain.pop_back();
    // The qualified call is needed: Armature's own scheduleUpdate() hides Node's and only stores
    // the owner's handler. The lambda calls the virtual update(), so a subclass override runs.
    Node::scheduleUpdate([this](float dt) { update(dt); });
    updateScheduled_ = true;
    refreshPose();
}

Armature::~Armature() {
    // Someone may still hold a bone: it must not reach back into us.
    for (auto& bone : bones_) {
        bone->armature_ = nullptr;
        bone->parentBone_ = nullptr;
        bone->childBones_.clear();
    }
}

void Armature::build() {
    bones_.reserve(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneData& bd = data_->bones[i];
        auto bone = std::make_shared<Bone>(bd.name);
        // bones_ holds only the bones built so far, so a parent must precede its children in the
        // data. A negative index marks a root bone.
        Bone* parent = bd.parentIndex >= 0 ? bones_[bd.parentIndex].get() : nullptr;
        bone->attach(this, parent, &bd, i);
        bone->ignoreMovement_ = false;
        bone->pose_ = restPose(bd);
        bone->setSlotCount(bd.displays.size());
        for (std::size_t d = 0; d < bd.displays.size(); ++d)
            buildDisplay(*bone, d, bd.displays[d]);
        bone->displayIndex_ = bd.display;
        addChild(bone, bd.z);
        bones_.push_back(std::move(bone));
    }
}

void Armature::buildDisplay(Bone& bone, std::size_t slotIndex, const DisplayData& display) {
    Bone::Slot& slot = bone.slot(slotIndex);
    slot.data = &display;
    AffineTransform place = pose::placement(display.transform);
    if (display.type == DisplayType::FRAME) {
        slot.frame = SpriteFrameCache::instance().getSpriteFrameByName(display.name);
        if (!slot.frame) {
            std::cerr << "armature \"" << data_->name << "\": bone \"" << bone.getName()
                      << "\" shows frame \"" << display.name
                      << "\", which is not in the sprite-frame cache; it draws nothing\n";
            // With neither frame nor node in the slot, drawBone() draws nothing for it; the figure
            // is still built.
            slot.placement = place;
            return;
        }
        // The pivot is a fraction of this size: a 100 by 40 frame with pivot (0.5, 0.5) is first
        // shifted by (-50, -20), which puts its centre on the display position.
        slot.frameSize = slot.frame->getOriginalSize();
        // The content rectangle (0, 0)–size goes to the bone with its pivot at the display position.
        slot.placement = concat(AffineTransform::translation(-display.pivotX * slot.frameSize.width,
                                                             -display.pivotY * slot.frameSize.height),
                                place);
        return;
    }
    auto nested = Armature::create(registeredData(display.name));
    const ArmatureData& nd = nested->getArmatureData();
    if (!display.movement.empty()) {
        STAGE_ASSERT(nd.movementIndex(display.movement) >= 0,
                     "armature \"" + data_->name + "\": bone \"" + bone.getName() + "\" plays movement \"" +
                         display.movement + "\", which armature \"" + nd.name + "\" lacks");
        nested->getAnimation()->play(display.movement);
    } else if (!nd.movements.empty()) {
        // With no movement named, the nested figure starts its first one; a figure without
        // movements stays in its rest pose.
        nested->getAnimation()->playWithIndex(0);
    }
    slot.placement = place;
    nested->attachAsDisplayOf(&bone, place);
    slot.node = nested;
    slot.armature = nested.get();
    // The nested figure joins the node tree here but is drawn through its slot: visit() hands
    // bones to drawBone(), which visits only the current display's node.
    bone.addChild(nested);
}

// A non-null parentBone_ changes two paths: getArmatureToWorldTransform() goes through the bone,
// and refreshAppearance() uses the opacity and colour handed over by the outer figure.
void Armature::attachAsDisplayOf(Bone* bone, const AffineTransform& placement) {
    parentBone_ = bone;
    placementInBone_ = placement;
}

Bone* Armature::getBone(const std::string& name) const {
    // Data bones have the same index in bones_ as in the data, so the data's name lookup serves
    // both. Only bones added at run time need the scan.
    int index = data_->boneIndex(name);
    if (index >= 0) return bones_[index].get();
    for (std::size_t i = data_->bones.size(); i < bones_.size(); ++i)
        if (bones_[i]->getName() == name) return bones_[i].get();
    return nullptr;
}

void Armature::addBone(const Bone::Ptr& bone, const std::string& parentName) {
    STAGE_ASSERT(bone != nullptr, "addBone: bone is null");
    STAGE_ASSERT(bone->armature_ == nullptr,
                 "addBone: bone \"" + bone->getName() + "\" already belongs to an armature");
    STAGE_ASSERT(!getBone(bone->getName()),
                 "addBone: armature \"" + data_->name + "\" already has a bone \"" + bone->getName() + "\"");
    Bone* parent = nullptr;
    if (!parentName.empty()) {
        parent = getBone(parentName);
        STAGE_ASSERT(parent != nullptr,
                     "addBone: armature \"" + data_->name + "\" has no bone \"" + parentName + "\"");
    }
    // No BoneData is passed, so the bone has no rest transform and no animated pose. Its order is
    // the list size before the push, and its parent, already listed, stays ahead of it.
    bone->attach(this, parent, nullptr, bones_.size());
    bones_.push_back(bone);
    addChild(bone, bone->getLocalZOrder());
    refreshPose();
}

void Armature::onPoseChanged() {
    refreshPose();
}

void Armature::refreshPose() const {
    const std::size_t dataBones = data_->bones.size();
    hasBounds_ = false;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = *bones_[i];
        // The controller keeps one pose per data bone, so the index of a bone added at run time
        // must not reach it.
        const bool driven = i < dataBones && !bone.ignoreMovement_;
        if (driven) {
            bone.pose_ = animation_->getBonePose(i);
            if (!bone.forceDisplay_) bone.displayIndex_ = bone.pose_.display;
            if (bone.getLocalZOrder() != bone.pose_.z) bone.setLocalZOrder(bone.pose_.z);
        } else {
            // Only the display index survives; the rest returns to BonePose's defaults, so nothing
            // of an earlier movement lingers.
            int display = bone.pose_.display;
            bone.pose_ = BonePose{};
            bone.pose_.display = display;
        }
        BoneTransform t;
        if (bone.data_) t = bone.data_->rest;
        const BonePose& p = bone.pose_;
        // Offsets and rotations add, scales multiply. Rest x 10, pose x 5 and node x 2 put the
        // bone at 17; scales 2, 0.5 and 1 give 1.
        t.x += p.x + bone.getPositionX();
        t.y += p.y + bone.getPositionY();
        t.rotation += p.rotation + bone.getRotation();
        t.scaleX *= p.scaleX * bone.getNodeScaleX();
        t.scaleY *= p.scaleY * bone.getNodeScaleY();
        AffineTransform local = pose::placement(t);
        // The parent's world_ was set earlier in this pass. Despite its name it is in armature
        // space: the figure's own node transform is not part of it.
        bone.world_ = bone.parentBone_ ? pose::then(local, bone.parentBone_->world_) : local;

        Rect rect;
        AffineTransform toArmature;
        if (bone.quadNow(rect, toArmature)) {
            Rect box = pose::boxOf(toArmature, rect);
            // The first box replaces localBounds_, which still holds the previous pass's result;
            // later boxes are united with it.
            localBounds_ = hasBounds_ ? pose::unite(localBounds_, box) : box;
            hasBounds_ = true;
        }
    }
    if (!hasBounds_) localBounds_ = Rect();
    // Armature's setContentSize() does nothing, so Node's is named explicitly. The cast is there
    // because const queries run this pass too.
    const_cast<Armature*>(this)->Node::setContentSize(localBounds_.size);
}

Rect Armature::getLocalBounds() const {
    refreshPose();
    return localBounds_;
}

Rect Armature::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(getLocalBounds());
}

AffineTransform Armature::getArmatureToWorldTransform() const {
    if (!parentBone_ || !parentBone_->getArmature()) return getNodeToWorldTransform();
    const Armature* outer = parentBone_->getArmature();
    // The bone's transform is only as fresh as the outer figure's last pass, so that pass runs
    // before it is read.
    outer->refreshPose();
    // Applied from left to right: this node's transform, the placement in the bone, the bone, then
    // the outer figure. The recursion covers deeper nesting.
    return concat(getNodeToParentTransform(),
                  concat(placementInBone_,
                         concat(parentBone_->getWorldTransform(), outer->getArmatureToWorldTransform())));
}

std::optional<Rect> Armature::getBoneWorldRect(const std::string& boneName) const {
    const Bone* bone = getBone(boneName);
    if (!bone) return std::nullopt;
    refreshPose();
    Rect rect;
    AffineTransform toArmature;
    if (!bone->quadNow(rect, toArmature)) return std::nullopt;
    return concat(toArmature, getArmatureToWorldTransform()).applyRect(rect);
}

Rect Armature::getOwnWorldBox() const {
    refreshPose();
    AffineTransform toWorld = getArmatureToWorldTransform();
    bool have = false;
    Rect box;
    for (const auto& bone : bones_) {
        Rect rect;
        AffineTransform toArmature;
        if (!bone->quadNow(rect, toArmature)) continue;
        // Each rectangle is taken to world space before the union, so a rotated figure can get a
        // tighter box than its transformed local bounds would give.
        Rect r = concat(toArmature, toWorld).applyRect(rect);
        box = have ? box.unionWithRect(r) : r;
        have = true;
    }
    if (!have) return {toWorld.apply({0, 0}), Size{}};
    return box;
}

Rect Armature::getCascadeBoundingBox() const {
    Rect box = getOwnWorldBox();
    // A box without size must not be united with the children's boxes, or it would stretch the
    // result to the figure's origin.
    bool have = box.size.width > 0 || box.size.height > 0;
    for (const auto& child : getChildren()) {
        // Bones are skipped because getOwnWorldBox() already covers their displays.
        if (dynamic_cast<const Bone*>(child.get()) || !child->isVisible()) continue;
        Rect r = child->getCascadeBoundingBox();
        if (r.size.width <= 0 && r.size.height <= 0) continue;
        box = have ? box.unionWithRect(r) : r;
        have = true;
    }
    return box;
}

bool Armature::hitTest(Vec2 worldPoint) const {
    Rect bounds = getLocalBounds();
    if (!hasBounds_) return false;
    // The point goes into armature space, so the tested box turns with the figure. Gaps between
    // displays inside the box count as hits.
    Vec2 local = getArmatureToWorldTransform().inverted().apply(worldPoint);
    return bounds.containsPoint(local);
}

void Armature::update(float dt) {
    // An event handler may remove the last reference to this figure.
    auto self = weak_from_this().lock();
    // The bones are posed before events go out, so handlers see the figure in its new pose.
    animation_->update(dt);
    refreshPose();
    // Checked even while the animation is paused, since a play() call outside the frame step
    // leaves its START event queued.
    if (animation_->hasPendingEvents()) animation_->dispatchEvents();
    if (ownerUpdate_) {
        auto handler = ownerUpdate_;  // it may replace itself
        handler(dt);
    }
}

void Armature::onEnter() {
    // After cleanup() the figure's own step must be scheduled again. The flag keeps the first
    // entry from repeating what the constructor did.
    if (!updateScheduled_) {
        Node::scheduleUpdate([this](float dt) { update(dt); });
        updateScheduled_ = true;
    }
    Node::onEnter();
}

void Armature::cleanup() {
    Node::cleanup();
    updateScheduled_ = false;
    // onEnter() does not bring this handler back; the owner has to set it again.
    ownerUpdate_ = nullptr;
}

void Armature::refreshAppearance() const {
    float baseOpacity;
    Color3B baseColor;
    if (parentBone_) {
        baseOpacity = inheritedOpacity_ * getOpacity() / 255.0f;
        baseColor = multiply(inheritedColor_, getColor());
    } else {
        baseOpacity = getDisplayedOpacity() / 255.0f;
        baseColor = getDisplayedColor();
    }
    for (const auto& b : bones_) {
        Bone& bone = *b;
        float own = bone.getOpacity() / 255.0f;
        Color3B ownColor = bone.getColor();
        const Bone* parent = bone.parentBone_;
        // The chain values carry only node opacity and colour, so a movement that fades a bone
        // does not fade its child bones. With both bones at 128 and the parent cascading, the
        // child's chain opacity is about 0.25.
        if (parent && parent->isCascadeOpacityEnabled()) own *= parent->chainOpacity_;
        if (parent && parent->isCascadeColorEnabled()) ownColor = multiply(ownColor, parent->chainColor_);
        bone.chainOpacity_ = own;
        bone.chainColor_ = ownColor;
        bone.drawnOpacity_ =
            baseOpacity * own * (bone.pose_.opacity / 255.0f) * (bone.displayOpacity_ / 255.0f);
        bone.drawnColor_ = multiply(multiply(baseColor, ownColor), bone.displayColor_);
    }
}

void Armature::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Must come before the sort below, as it writes the bones' z orders from the pose.
    refreshPose();
    AffineTransform toWorld = concat(getNodeToParentTransform(), parentToWorld);
    refreshAppearance();

    // Bones by drawing z (ties in bone-list order), other children (touch areas and the like) by
    // their own z after the bones of the same z.
    struct Item {
        int z;
        int kind;  // 0 bone, 1 other child
        std::uint64_t order;
        Node* node;
    };
    std::vector<Item> items;
    items.reserve(getChildrenCount());
    for (const auto& child : getChildren()) {
        if (auto* bone = dynamic_cast<Bone*>(child.get()); bone && bone->armature_ == this)
            items.push_back({bone->getLocalZOrder(), 0, bone->order_, bone});
        else
            items.push_back({child->getLocalZOrder(), 1, child->getOrderOfArrival(), child.get()});
    }
    std::sort(items.begin(), items.end(), [](const Item& l, const Item& r) {
        if (l.z != r.z) return l.z < r.z;
        if (l.kind != r.kind) return l.kind < r.kind;
        return l.order < r.order;
    });
    // Keep children alive while drawing: a visit may not remove them, but be safe about it.
    std::vector<Node::Ptr> keep(getChildren().begin(), getChildren().end());
    bool drewSelf = false;
    for (const Item& item : items) {
        if (!drewSelf && item.z >= 0) {
            draw(renderer, toWorld);  // what a subclass draws itself, between z < 0 and the rest
            drewSelf = true;
        }
        if (item.kind == 0)
            drawBone(renderer, static_cast<const Bone&>(*item.node), toWorld);
        else
            item.node->visit(renderer, toWorld);
    }
    // No item had z 0 or above, so the subclass drawing comes last.
    if (!drewSelf) draw(renderer, toWorld);
}

void Armature::drawBone(Renderer& renderer, const Bone& bone, const AffineTransform& toWorld) const {
    if (!bone.isDisplayShown()) return;
    const Bone::Slot& slot = bone.slots_[bone.displayIndex_];
    AffineTransform boneToWorld = concat(bone.world_, toWorld);
    if (slot.frame) {
        // An opacity below 0.5 / 255, about 0.002, rounds to zero and skips the draw call.
        std::uint8_t alpha = toByte(bone.drawnOpacity_);
        if (alpha == 0) return;
        renderer.drawFrame(*slot.frame, concat(slot.placement, boneToWorld),
                           Color4B{bone.drawnColor_.r, bone.drawnColor_.g, bone.drawnColor_.b, alpha},
                           BlendMode::NORMAL);
        return;
    }
    if (!slot.node) return;
    if (slot.armature) {
        // Both values must be set before visit(), whose refreshAppearance() reads them.
        slot.armature->inheritedOpacity_ = bone.drawnOpacity_;
        slot.armature->inheritedColor_ = bone.drawnColor_;
        slot.armature->visit(renderer, concat(slot.placement, boneToWorld));
    } else {
        slot.node->visit(renderer, concat(slot.placement, boneToWorld));
    }
}

}  // namespace stage
