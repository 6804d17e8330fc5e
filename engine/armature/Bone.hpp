// Bone: one joint of an Armature, with the pictures (displays) it can show. Every bone is a direct
// child node of its armature, whatever its place in the bone tree, so actions run on bones like on
// any node (a fade on every child of a figure fades each bone).
//
// Pose. A bone's local transform is its rest pose combined with the current movement's offsets and
// with the bone node's own position, rotation and scale: positions and rotations add, scales
// multiply. A movement-driven bone therefore keeps the node's transform at identity; a bone added at
// run time (Armature::addBone) usually ignores the movement data and is placed by these node
// setters alone. The anchor point of a bone node means nothing.
//
// Appearance. A display is drawn when the bone node is visible, the movement shows it and the display
// index is not -1. Its opacity is the movement's keyframe opacity × the display opacity × the bone
// node's opacity × that of each ancestor bone that passes its opacity on × the armature's displayed
// opacity (0–255 each). A bone passes its opacity (colour) to its child bones while cascading opacity
// (colour) is enabled on its node, the default; setCascadeOpacityEnabled(false) keeps it to itself.
// A node added as a display (addDisplay) other than an armature draws with the node tree's own
// cascading instead: its opacity × the bone node's (while the bone cascades) × the armature's.
//
// Lifetime: owned by its armature; a Bone* stays valid as long as the armature lives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/BonePose.hpp"
#include "engine/core/Node.hpp"

namespace stage {

class Armature;
class SpriteFrame;

class Bone : public Node {
  public:
    using Ptr = std::shared_ptr<Bone>;

    // A bone for Armature::addBone, with no displays; it follows no movement data until told
    // otherwise (setIgnoreMovementBoneData(false) lets a movement track of the same name drive it).
    static Ptr create(const std::string& name);
    explicit Bone(const std::string& name);
    ~Bone() override;

    Armature* getArmature() const { return armature_; }
    Bone* getParentBone() const { return parentBone_; }
    const std::vector<Bone*>& getChildBones() const { return childBones_; }
    // The bone's entry in the armature data; null for a bone added at run time.
    const BoneData* getBoneData() const { return data_; }

    // --- displays ---------------------------------------------------------------------------
    // Adds a node (a Sprite, an Armature, any node) as display number index, replacing the one
    // there; index -1 or the display count appends. The node is placed in bone space by its own
    // position, anchor, rotation and scale, and becomes a child of this bone (so it runs: a nested
    // armature plays its movements, actions run on it). Returns the index used.
    int addDisplay(const Node::Ptr& display, int index = -1);
    // Switches to display index (-1 shows nothing). With force (the default) the movement stops
    // switching this bone's display until changeDisplayWithIndex(…, false) hands it back.
    // An index outside -1..count-1 is a programming error.
    void changeDisplayWithIndex(int index, bool force = true);
    int getDisplayIndex() const { return displayIndex_; }
    int getDisplayCount() const { return static_cast<int>(slots_.size()); }
    bool isDisplayForced() const { return forceDisplay_; }
    // The node of the current display (a nested armature or an added node); null for a sheet frame
    // or when nothing is shown.
    Node* getDisplayRenderNode() const;
    // The current display as an armature, or null.
    Armature* getChildArmature() const;
    // The sprite frame of the current display (resolved when the armature was built), or null.
    const std::shared_ptr<SpriteFrame>& getDisplayFrame() const;

    // When set, movements no longer pose this bone, switch its display or change its z: only the node
    // setters and changeDisplayWithIndex do.
    void setIgnoreMovementBoneData(bool ignore);
    bool isIgnoreMovementBoneData() const { return ignoreMovement_; }

    // Extra opacity and tint of this bone's own display (not passed to child bones), on top of the
    // movement's keyframe opacity; 255 and white by default.
    void setDisplayOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayOpacity() const { return displayOpacity_; }
    void setDisplayColor(Color3B color);
    Color3B getDisplayColor() const { return displayColor_; }

    // --- current pose (armature space) ------------------------------------------------------
    // Bone space → armature space as currently posed.
    const AffineTransform& getWorldTransform() const;
    // The movement's sampled state for this bone (the rest state when no movement drives it).
    const BonePose& getPose() const { return pose_; }
    // Whether the display is drawn now (see the class note).
    bool isDisplayShown() const;
    // The display opacity as drawn, 0–255: keyframe × display opacity × bone chain × armature.
    std::uint8_t getDrawnOpacity() const;
    // The axis-aligned box, in armature units, of the current display's rectangle as posed; a hidden
    // display keeps its box (index -1 uses display 0). Nothing for a bone with no displays.
    std::optional<Rect> getDisplayBounds() const;
    // The current display's rectangle (display 0 when hidden) in its own space and the transform from
    // there to armature space; false for a bone with no displays or a missing picture.
    bool getDisplayQuad(Rect& rect, AffineTransform& toArmature) const;

  private:
    friend class Armature;

    struct Slot {
        const DisplayData* data = nullptr;  // null for a display added at run time
        std::shared_ptr<SpriteFrame> frame;
        Size frameSize;             // the frame's source size
        AffineTransform placement;  // display space → bone space (frames: from the content rectangle)
        Node::Ptr node;             // nested armature or added node
        Armature* armature = nullptr;
    };

    const Slot* boundsSlot() const;
    // The same as the public queries, on the pose as it stands (the armature refreshes it).
    std::optional<Rect> boundsNow() const;
    bool quadNow(Rect& rect, AffineTransform& toArmature) const;
    void attach(Armature* armature, Bone* parent, const BoneData* data, std::size_t order);
    void setSlotCount(std::size_t count) { slots_.resize(count); }
    Slot& slot(std::size_t i) { return slots_[i]; }

    Armature* armature_ = nullptr;
    Bone* parentBone_ = nullptr;
    std::vector<Bone*> childBones_;
    const BoneData* data_ = nullptr;
    std::size_t order_ = 0;  // place in the armature's bone list (draw order among equal z)

    std::vector<Slot> slots_;
    int displayIndex_ = -1;
    bool forceDisplay_ = false;
    bool ignoreMovement_ = false;
    std::uint8_t displayOpacity_ = 255;
    Color3B displayColor_;

    // Refreshed by the armature.
    BonePose pose_;
    AffineTransform world_;
    float chainOpacity_ = 1;  // bone node opacity × passing ancestors, 0–1
    float drawnOpacity_ = 1;  // everything, 0–1
    Color3B chainColor_;
    Color3B drawnColor_;
};

}  // namespace stage
