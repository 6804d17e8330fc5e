/*
 * Draws the node as one flat rectangle; draw reads colour, opacity and content size afresh on each
 * call, so a later change to them needs no extra step here.
 */
#include "engine/render/LayerColor.hpp"

#include "engine/core/Director.hpp"
#include "engine/render/Renderer.hpp"

namespace stage {

LayerColor::LayerColor() {
    setContentSize(Director::instance().getVisibleSize());
}

LayerColor::Ptr LayerColor::create(Color4B color) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

LayerColor::Ptr LayerColor::create(Color4B color, float width, float height) {
    auto layer = create(color);
    // Replaces the visible size that the constructor set.
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Size size = getContentSize();
    Color3B c = getDisplayedColor();
    renderer.drawSolidRect(Rect({0, 0}, size), nodeToWorld, {c.r, c.g, c.b, getDisplayedOpacity()}, blend_);
}

}  // namespace stage
