/*
 * Supplies the transform operations that need trigonometry or a search over corners; both return
 * new values.
 */
#include "engine/core/AffineTransform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

AffineTransform AffineTransform::rotation(float degrees) {
    // The matrix below turns counter-clockwise for positive radians, hence the minus: 90 degrees
    // gives cs = 0 and sn = -1, so (1, 0) maps to (0, -1).
    float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Rect AffineTransform::applyRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace stage
