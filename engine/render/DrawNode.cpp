#include "engine/render/DrawNode.hpp"

#include <cmath>
#include <numbers>

namespace stage {
namespace {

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

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color) {
    int base = static_cast<int>(vertices_.size());
    for (Vec2 p : {a, b, c, d})
        vertices_.push_back({p, {}, color});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill) {
    addQuad(origin, {destination.x, origin.y}, destination, {origin.x, destination.y}, fill);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B borderColor, float borderWidth) {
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
    if (fill.a > 0)
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            addTriangle(points[0], points[i], points[i + 1], fill);
    if (borderWidth <= 0 || borderColor.a == 0) return;
    // The border is a band of borderWidth centred on each edge; corners get a square patch so the
    // band has no notches.
    for (std::size_t i = 0; i < points.size(); ++i) {
        drawLine(points[i], points[(i + 1) % points.size()], borderColor, borderWidth);
        float h = borderWidth / 2;
        Vec2 p = points[i];
        addQuad({p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}, borderColor);
    }
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color, float width) {
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0 || width <= 0) return;
    Vec2 n = Vec2(-d.y, d.x) * (width / 2 / len);
    addQuad(from - n, to - n, to + n, from + n, color);
}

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
    scratch_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        Color4B c = v.color;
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
