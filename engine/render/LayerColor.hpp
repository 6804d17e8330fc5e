// LayerColor: a filled rectangle of its content size (by default the visible size), for
// backgrounds, dimming veils and flashes. Colour and opacity are the node's own.
#pragma once

#include <memory>

#include "engine/core/Node.hpp"
#include "engine/render/BlendMode.hpp"

namespace stage {

class LayerColor : public Node {
  public:
    using Ptr = std::shared_ptr<LayerColor>;

    // The visible size, filled with color (its alpha becomes the opacity).
    static Ptr create(Color4B color);
    // width × height points.
    static Ptr create(Color4B color, float width, float height);

    LayerColor();

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    BlendMode blend_ = BlendMode::NORMAL;
};

}  // namespace stage
