// Anchor points of figures as the treatments' rectangles and holds are measured: a figure is drawn
// with its registration point at its position and its anchor left at (0, 0), so "the anchor point"
// of a tool is where its registration point lies in its box (0–1 of the box, from its lower left),
// and holding a tool by a point of its box means moving its anchor there.
#pragma once

#include "app/elements/BonesEx.hpp"

namespace treatment {

// Where the registration point lies in the figure's current box (0–1 each way).
inline stage::Vec2 registrationAnchor(const BonesEx& figure) {
    stage::Rect box = figure.getLocalBounds();
    if (box.size.width <= 0 || box.size.height <= 0) return {0, 0};
    return {-box.origin.x / box.size.width, -box.origin.y / box.size.height};
}

// Sets the figure's anchor so that the point `share` of its box (0–1 each way) stands at its position.
inline void holdByBoxPoint(BonesEx& figure, stage::Vec2 share) {
    stage::Vec2 reg = registrationAnchor(figure);
    figure.setAnchorPoint({share.x - reg.x, share.y - reg.y});
}

}  // namespace treatment
