// BonesExTouchArea: an invisible rectangle on an armature figure that follows either the whole
// figure's bounding box or one bone's drawn picture, re-placed every frame, so a tap handler attached
// to it (app/common/Touch.hpp) hits what the child sees even while the figure animates, flips or
// scales. BonesEx makes them (addTouchNode, addTouchNodeWithBoneName); game code only attaches
// handlers and switches touch on and off.
//
// Geometry: a child of the figure at local z 99999, anchor (0, 0); its position is its lower-left
// corner in the figure's armature space and its content size the area's extent. A whole-figure area
// carries the inverse of the figure's scale so that its content size is in the parent's points; a
// bone area has scale 1 and turns, flips and scales with the figure.
//
// Lifetime: owned by its figure; removing the figure (or the area) ends its per-frame placement.
#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawNode.hpp"

namespace stage {
class Armature;
}

class BonesExTouchArea : public stage::DrawNode {
  public:
    using Ptr = std::shared_ptr<BonesExTouchArea>;
    // Above every bone of any figure.
    static constexpr int AREA_Z = 99999;

    // A whole-figure area when boneName is empty, else an area over that bone (which must exist).
    // Not yet attached: the figure adds it as its child and calls place().
    BonesExTouchArea(stage::Armature& figure, std::string boneName, bool debugOutline);

    bool isWholeFigure() const { return boneName_.empty(); }
    const std::string& getBoneName() const { return boneName_; }

    // Puts the area over what it follows, as the figure stands now. Does nothing once the area has
    // left its figure.
    void place();

    // Placement first, so a press between two frames meets the pose and scale of that moment.
    bool hitTest(stage::Vec2 worldPoint) const override;
    void onEnter() override;
    void cleanup() override;

  private:
    void placeWholeFigure();
    void placeOverBone();
    void scheduleTracking();

    stage::Armature* figure_;
    std::string boneName_;
    bool debugOutline_;
    bool tracking_ = false;
    // A figure squashed to scale 0 on an axis has no area to offer (the placement divides by it).
    bool collapsed_ = false;
};
