// PoseMath: the small transform helpers the armature runs for every bone on every frame, inline so
// the per-frame pose pass stays cheap (see bench/armature_figures.cpp).
#pragma once

#include <cmath>
#include <numbers>

#include "engine/armature/ArmatureData.hpp"
#include "engine/core/AffineTransform.hpp"

namespace stage::pose {

// T(x, y) · R(rotation, clockwise) · S(scaleX, scaleY), as AffineTransform composes it.
inline AffineTransform placement(const BoneTransform& t) {
    float cs = 1, sn = 0;
    if (t.rotation != 0) {
        float radians = -t.rotation * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(radians);
        sn = std::sin(radians);
    }
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

// t1 first, then t2 (the same as stage::concat).
inline AffineTransform then(const AffineTransform& t1, const AffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

// The axis-aligned box around a transformed rectangle, from its centre and half extents.
inline Rect boxOf(const AffineTransform& t, const Rect& r) {
    float hw = r.size.width / 2, hh = r.size.height / 2;
    float cx = r.origin.x + hw, cy = r.origin.y + hh;
    float x = t.a * cx + t.c * cy + t.tx, y = t.b * cx + t.d * cy + t.ty;
    float ex = std::abs(t.a) * hw + std::abs(t.c) * hh, ey = std::abs(t.b) * hw + std::abs(t.d) * hh;
    return {x - ex, y - ey, 2 * ex, 2 * ey};
}

inline Rect unite(const Rect& l, const Rect& r) {
    float minX = l.origin.x < r.origin.x ? l.origin.x : r.origin.x;
    float minY = l.origin.y < r.origin.y ? l.origin.y : r.origin.y;
    float lx = l.origin.x + l.size.width, rx = r.origin.x + r.size.width;
    float ly = l.origin.y + l.size.height, ry = r.origin.y + r.size.height;
    float maxX = lx > rx ? lx : rx, maxY = ly > ry ? ly : ry;
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace stage::pose
