// Armature: a skeletal figure on screen, built from armature data that the ArmatureRegistry has
// loaded (docs/armature-format.md). It owns its bones (each a child node), their displays and its
// animation controller, and draws the bones' pictures in z order.
//
// Coordinates: the node's local space is the figure's armature space (armature units, y up), and
// its registration point (0, 0) sits at the node's position. The content size is the size of the
// current pose's bounding box (getLocalBounds()), refreshed whenever the pose changes, so scaled
// content sizes tell the drawn size; leave the anchor point at (0, 0), since any other anchor would
// shift the figure as its pose changes size. The bounding box, the own
// and cascade world boxes and hitTest all follow the pose.
//
// Building resolves every display at once: sheet frames through the SpriteFrameCache (so a costume
// put in place beforehand shows, and a costume swapped later leaves this figure as it is) and nested
// armatures by name (built here, playing their start movement). The figure animates from its own
// per-frame update while it runs; scheduleUpdate() on an armature adds the owner's handler, which runs
// right after the animation step (a subclass may also override update() and call the base).
//
// Lifetime: shared_ptr like every node; the data stays alive as long as the figure, even when its
// file is removed from the registry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/Bone.hpp"
#include "engine/core/Node.hpp"

namespace stage {

class Armature : public Node {
  public:
    using Ptr = std::shared_ptr<Armature>;

    // Builds the armature of that name; a name the registry does not hold, a nested armature that is
    // not loaded or that contains its own figure are programming errors (stage::Error).
    static Ptr create(const std::string& name);
    static Ptr create(std::shared_ptr<const ArmatureData> data);
    explicit Armature(const std::string& name);
    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    const std::string& getArmatureName() const { return data_->name; }
    const ArmatureData& getArmatureData() const { return *data_; }
    ArmatureAnimation* getAnimation() { return animation_.get(); }
    const ArmatureAnimation* getAnimation() const { return animation_.get(); }

    // --- bones ------------------------------------------------------------------------------
    // The bone of that name, null when there is none.
    Bone* getBone(const std::string& name) const;
    // Every bone, in bone-list order (data bones first, then those added at run time).
    const std::vector<Bone::Ptr>& getBones() const { return bones_; }
    // Adds a bone under the named parent bone ("" = a root bone). Its node z order is its drawing z.
    // A name already taken or an unknown parent is a programming error.
    void addBone(const Bone::Ptr& bone, const std::string& parentName);

    // --- bounds -----------------------------------------------------------------------------
    // The union of every bone's display bounds (getDisplayBounds) in armature units; an empty box at
    // the origin when no bone has one.
    Rect getLocalBounds() const;
    // getLocalBounds() carried into the parent's space by the node transform (hides Node's
    // content-rectangle version, which does not know where the figure lies).
    Rect getBoundingBox() const;
    // The world box of the named bone's current display (as drawn: rotated rectangles give their
    // exact extent); nothing for an unknown bone or one without displays.
    std::optional<Rect> getBoneWorldRect(const std::string& boneName) const;
    // Armature space → world points, also for an armature shown as another one's display.
    AffineTransform getArmatureToWorldTransform() const;
    // The parent armature's bone whose display this figure is; null for a figure on its own.
    Bone* getParentBone() const { return parentBone_; }

    Rect getOwnWorldBox() const override;
    Rect getCascadeBoundingBox() const override;
    bool hitTest(Vec2 worldPoint) const override;
    // The content size follows the pose; setting it has no effect.
    void setContentSize(Size) override {}

    // --- frame loop -------------------------------------------------------------------------
    // Advances the animation by dt seconds, poses the bones, delivers the events found and then runs
    // the owner's per-frame handler.
    virtual void update(float dt);
    // The owner's per-frame handler (one; a new one replaces the old), called with dt in seconds after
    // each animation step. Hides Node's, which would replace the animation step itself.
    void scheduleUpdate(std::function<void(float dt)> update) { ownerUpdate_ = std::move(update); }
    void unscheduleUpdate() { ownerUpdate_ = nullptr; }
    void onEnter() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Called by the animation controller when it changed the pose outside update().
    void onPoseChanged();
    // Brings bone transforms, bounds and content size up to date with the animation and the bone
    // nodes. Every query above does it first.
    void refreshPose() const;
    // Brings every bone's drawn opacity and colour up to date.
    void refreshAppearance() const;

  private:
    friend class Bone;

    void build();
    void buildDisplay(Bone& bone, std::size_t slotIndex, const DisplayData& display);
    void attachAsDisplayOf(Bone* bone, const AffineTransform& placement);
    void drawBone(Renderer& renderer, const Bone& bone, const AffineTransform& toWorld) const;

    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::vector<Bone::Ptr> bones_;
    bool updateScheduled_ = false;
    std::function<void(float)> ownerUpdate_;

    // When this figure is another one's display.
    Bone* parentBone_ = nullptr;
    AffineTransform placementInBone_;
    float inheritedOpacity_ = 1;  // 0–1, set by the parent armature before drawing us
    Color3B inheritedColor_;

    mutable Rect localBounds_;
    mutable bool hasBounds_ = false;
};

}  // namespace stage
