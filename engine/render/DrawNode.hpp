// DrawNode: vector shapes drawn in the node's own space — filled and outlined rectangles, polygons,
// lines, dots. Shapes accumulate until clear(); they are kept as triangles and drawn in one batch.
//
// Units: points in node space (y up); widths and radii in points.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/Renderer.hpp"

namespace stage {

class DrawNode : public Node {
  public:
    using Ptr = std::shared_ptr<DrawNode>;
    static Ptr create() { return std::make_shared<DrawNode>(); }

    // A rectangle between two corners: filled with fill, with a border of borderWidth (0 = none).
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill);
    void drawRect(Vec2 origin, Vec2 destination, Color4B borderColor, float borderWidth = 1);
    void drawFilledRect(Vec2 origin, Vec2 destination, Color4B fill, float borderWidth, Color4B borderColor);
    // A convex polygon (or any polygon fanning from its first point without folds), filled, with an
    // optional border around its edges.
    void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B borderColor);
    // A segment with round-ish ends: a band of width 2·radius.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    // A line of the given width (square ends).
    void drawLine(Vec2 from, Vec2 to, Color4B color, float width = 1);
    // A filled disc.
    void drawDot(Vec2 position, float radius, Color4B color);
    void clear();
    bool isEmpty() const { return indices_.empty(); }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color);

    std::vector<Vertex> vertices_;  // node space
    std::vector<int> indices_;
    std::vector<Vertex> scratch_;  // world-space copy made while drawing
    BlendMode blend_ = BlendMode::NORMAL;
};

}  // namespace stage
