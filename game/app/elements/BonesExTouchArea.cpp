#include "app/elements/BonesExTouchArea.hpp"

#include <utility>

#include "engine/armature/Armature.hpp"

namespace {

constexpr stage::Color4B OUTLINE_BORDER{0, 0, 0, 255};
constexpr stage::Color4B OUTLINE_FILL{255, 255, 255, 0};

}  // namespace

BonesExTouchArea::BonesExTouchArea(stage::Armature& figure, std::string boneName, bool debugOutline)
    : figure_(&figure), boneName_(std::move(boneName)), debugOutline_(debugOutline) {
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    // The placeholder claims nothing, so a fresh area lets every press through to what lies below.
    setTouchHandler([](const stage::TouchEvent&) { return false; });
    scheduleTracking();
}

void BonesExTouchArea::scheduleTracking() {
    // Registered after the figure's own animation step (the figure exists first, and re-registers
    // before its children on re-entry), so the area meets the pose of the same frame.
    scheduleUpdate([this](float) { place(); });
    tracking_ = true;
}

void BonesExTouchArea::onEnter() {
    if (!tracking_) scheduleTracking();
    stage::DrawNode::onEnter();
}

void BonesExTouchArea::cleanup() {
    stage::DrawNode::cleanup();
    tracking_ = false;
}

void BonesExTouchArea::place() {
    if (getParent() != figure_) return;
    if (isWholeFigure())
        placeWholeFigure();
    else
        placeOverBone();
    if (debugOutline_) {
        clear();
        stage::Size size = getContentSize();
        drawFilledRect({0, 0}, {size.width, size.height}, OUTLINE_FILL, 1, OUTLINE_BORDER);
    }
}

void BonesExTouchArea::placeWholeFigure() {
    const float sx = figure_->getNodeScaleX();
    const float sy = figure_->getNodeScaleY();
    if (sx == 0 || sy == 0) {
        collapsed_ = true;
        setContentSize({0, 0});
        return;
    }
    collapsed_ = false;
    // Dividing by the signed scale both in the position and in the area's own scale puts the area
    // exactly over the on-screen box, also for a mirrored figure.
    setNodeScale(1 / sx, 1 / sy);
    stage::Rect box = figure_->getBoundingBox();
    stage::Vec2 origin = figure_->getNodeToParentTransform().apply({0, 0});
    setPosition((box.origin.x - origin.x) / sx, (box.origin.y - origin.y) / sy);
    setContentSize(box.size);
}

void BonesExTouchArea::placeOverBone() {
    const stage::Bone* bone = figure_->getBone(boneName_);
    auto bounds = bone ? bone->getDisplayBounds() : std::nullopt;
    if (!bounds) {
        setContentSize({0, 0});
        return;
    }
    setPosition(bounds->origin);
    setContentSize(bounds->size);
}

bool BonesExTouchArea::hitTest(stage::Vec2 worldPoint) const {
    const_cast<BonesExTouchArea*>(this)->place();
    if (collapsed_) return false;
    return stage::DrawNode::hitTest(worldPoint);
}
