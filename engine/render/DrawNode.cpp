/*
 * Turns shapes into coloured triangles and keeps them in node space until they are cleared. The
 * shape methods append to vertices_ and indices_, where an index is an absolute position in
 * vertices_, so the two lists grow and are emptied together. draw() leaves them untouched: it
 * writes a transformed and tinted copy to scratch_ and submits that with the same indices, so
 * moving or fading the node needs no rebuilding. Shapes appear in the order they were added, later
 * ones on top.
 */
#include "engine/render/DrawNode.hpp"

#include <cmath>
#include <numbers>

namespace stage {
namespace {

// Each segment spans 15 degrees, so the rim's flat sides fall short of a true circle by at most
// about 0.9% of the radius: 0.86 points at radius 100.
constexpr int DOT_SEGMENTS = 24;

}  // namespace

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({a, {}, color});
    vertices_.push_back({b, {}, color});
    vertices_.push_back({c, {}, color});
    for (int i = 0; i < 3; ++i)
        indices_.push_back(base + i);
}

// The corners must follow the outline in order, either way round; the two triangles share the
// diagonal a–c. ImageRenderBackend::fillUprightRect recognises this index pattern when the quad is
// an upright rectangle of one colour.
void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color) {
    int base = static_cast<int>(vertices_.size());
    for (Vec2 p : {a, b, c, d})
        vertices_.push_back({p, {}, color});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

// The two points may be any opposite corners; swapping them changes only the winding.
void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill) {
    addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y}, fill);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B borderColor, float borderWidth) {
    // A fill with zero alpha makes drawPolygon skip the fan, leaving just the border.
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, {0, 0, 0, 0},
                borderWidth, borderColor);
}

void DrawNode::drawFilledRect(Vec2 origin, Vec2 destination, Color4B fill, float borderWidth,
                              Color4B borderColor) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, fill,
                borderWidth, borderColor);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                           Color4B borderColor) {
    if (points.size() < 3) return;
    // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4). The fill reaches the outline
    // itself, so the inner half of a border is painted over it.
    if (fill.a > 0)
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            addTriangle(points[0], points[i], points[i + 1], fill);
    if (borderWidth <= 0 || borderColor.a == 0) return;
    // The border is a band of borderWidth centred on the outline, with mitred corners, built as one
    // quad per edge that meet without overlapping (a translucent border stays even at corners).
    std::size_t n = points.size();
    // Sum of cross products along the closed outline; its sign tells the direction in which the
    // points run.
    float twiceArea = 0;
    for (std::size_t i = 0; i < n; ++i)
        twiceArea += points[i].cross(points[(i + 1) % n]);
    float outward =
        twiceArea >= 0 ? 1.0f : -1.0f;  // counter-clockwise outlines have outward right-hand normals
    // Half of the band lies on each side: a 10 × 10 rectangle at the origin with a border of 2
    // covers -1 to 11 outside and leaves 1 to 9 open inside.
    float h = borderWidth / 2;
    std::vector<Vec2> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        // Unit normal of an edge. A repeated point makes a zero-length edge, which gets a zero
        // vector instead of a division by zero.
        auto normal = [&](Vec2 a, Vec2 b) {
            Vec2 d = b - a;
            float len = d.length();
            return len > 0 ? Vec2(d.y, -d.x) * (outward / len) : Vec2();
        };
        Vec2 n0 = normal(prev, cur), n1 = normal(cur, next);
        Vec2 miter = n0 + n1;
        float len = miter.length();
        Vec2 offset;
        if (len < 1e-4f) {
            offset = n1 * h;  // a fold back: no sensible miter
        } else {
            miter = miter / len;
            // The offset must lie at distance h from both edges, so it grows by 1/cosHalf along
            // the miter. At corner (0,0) of an upright square with h = 1 the normals are (-1,0)
            // and (0,-1), cosHalf is 0.707 and the offset is (-1,-1). The floor of 0.25 limits a
            // spike to 4h.
            float cosHalf = std::max(miter.dot(n1), 0.25f);  // very sharp corners are capped
            offset = miter * (h / cosHalf);
        }
        outer[i] = cur + offset;
        inner[i] = cur - offset;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t k = (i + 1) % n;
        // Neighbouring edges share the outer and inner points of their corner, so the quads leave
        // no gap.
        addQuad(outer[i], outer[k], inner[k], inner[i], borderColor);
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color, float width) {
    Vec2 d = to - from;
    float len = d.length();
    // The length test also protects the division below.
    if (len <= 0 || width <= 0) return;
    // The edge normal scaled to half the width: from (0,0) to (10,0) with width 4 it is (0,2), so
    // the band runs from y = -2 to 2.
    Vec2 n = Vec2(-d.y, d.x) * (width / 2 / len);
    addQuad(from - n, to - n, to + n, from + n, color);
}

// With equal end points drawLine adds nothing, and the dots still leave a disc.
void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    drawLine(from, to, color, radius * 2);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawDot(Vec2 position, float radius, Color4B color) {
    if (radius <= 0) return;
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({position, {}, color});
    for (int i = 0; i < DOT_SEGMENTS; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / DOT_SEGMENTS;
        vertices_.push_back(
            {{position.x + radius * std::cos(a), position.y + radius * std::sin(a)}, {}, color});
    }
    for (int i = 0; i < DOT_SEGMENTS; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        // The modulo closes the fan: the last segment ends at the first rim vertex.
        indices_.push_back(base + 1 + (i + 1) % DOT_SEGMENTS);
    }
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (indices_.empty()) return;
    // Shape colours are multiplied by the node's displayed colour and opacity.
    Color3B tint = getDisplayedColor();
    int opacity = getDisplayedOpacity();
    // Every slot is overwritten below, so nothing from an earlier draw remains.
    scratch_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        Color4B c = v.color;
        // The product is computed as int and rounded down: 200 under a tint of 128 becomes 100,
        // and a tint of 255 leaves it unchanged.
        c.r = static_cast<std::uint8_t>(c.r * tint.r / 255);
        c.g = static_cast<std::uint8_t>(c.g * tint.g / 255);
        c.b = static_cast<std::uint8_t>(c.b * tint.b / 255);
        c.a = static_cast<std::uint8_t>(c.a * opacity / 255);
        scratch_[i] = {nodeToWorld.apply(v.position), {}, c};
    }
    renderer.drawTriangles(nullptr, scratch_.data(), scratch_.size(), indices_.data(), indices_.size(),
                           blend_);
}

}  // namespace stage
