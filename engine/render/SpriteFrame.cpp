/*
 * Holds one frame's texture, rectangle and placement, set once at construction with no setters, so
 * sprites can share a frame.
 */
#include "engine/render/SpriteFrame.hpp"

namespace stage {

SpriteFrame::SpriteFrame(Texture::Ptr texture, const Rect& rect, Size originalSize, Vec2 offset,
                         std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      originalSize_(originalSize),
      offset_(offset),
      name_(std::move(name)) {}

SpriteFrame::Ptr SpriteFrame::create(Texture::Ptr texture, const Rect& rect, Size originalSize, Vec2 offset,
                                     const std::string& name) {
    return std::make_shared<SpriteFrame>(std::move(texture), rect, originalSize, offset, name);
}

SpriteFrame::Ptr SpriteFrame::createWithTexture(Texture::Ptr texture, const std::string& name) {
    // Read while the pointer is still held, since the next statement moves it away; a null texture
    // gives size 0 × 0.
    Size size = texture ? texture->getContentSize() : Size{};
    return create(std::move(texture), Rect({0, 0}, size), size, {},
                  name.empty() && texture ? texture->getPath() : name);
}

// Centres the rect in the untrimmed size, then shifts it by the offset: a 60 × 40 rect in 100 × 80
// with offset (5, -10) lands at (25, 10).
Rect SpriteFrame::getDrawRect() const {
    float w = rect_.size.width, h = rect_.size.height;
    return {(originalSize_.width - w) / 2 + offset_.x, (originalSize_.height - h) / 2 + offset_.y, w, h};
}

}  // namespace stage
