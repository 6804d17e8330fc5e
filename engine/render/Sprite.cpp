/*
 * Draws one sprite frame as a node. Every way of giving it a picture ends in the setSpriteFrame
 * that takes a pointer, which keeps the frame and the content size in step; a texture is first
 * wrapped in a frame of its own. Drawing passes that frame to the renderer with the node's
 * displayed colour and opacity.
 */
#include "engine/render/Sprite.hpp"

#include "engine/render/RenderLog.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace stage {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Ptr Sprite::create() {
    return std::make_shared<Sprite>();
}

Sprite::Ptr Sprite::create(const std::string& fileName) {
    auto sprite = create();
    sprite->setTexture(TextureCache::instance().addImage(fileName));
    return sprite;
}

// An unknown name is reported and still yields a sprite, one without a frame, not a null pointer.
Sprite::Ptr Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto sprite = create();
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) renderError("no sprite frame named \"" + frameName + "\"");
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Ptr Sprite::createWithSpriteFrame(SpriteFrame::Ptr frame) {
    auto sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

Sprite::Ptr Sprite::createWithTexture(Texture::Ptr texture) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

// A null frame empties the sprite and resets its content size.
void Sprite::setSpriteFrame(SpriteFrame::Ptr frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->getOriginalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        renderError("no sprite frame named \"" + frameName + "\"");
        // Unlike the factory, an unknown name here leaves the current frame and size alone.
        return;
    }
    setSpriteFrame(std::move(frame));
}

void Sprite::setTexture(Texture::Ptr texture) {
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        // The typed null picks the pointer overload; a bare nullptr could also convert to the
        // string one.
        setSpriteFrame(SpriteFrame::Ptr());
        return;
    }
    setSpriteFrame(SpriteFrame::createWithTexture(std::move(texture)));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The part is in fractions of the frame, so the unit rectangle is all of it.
    drawPart(renderer, nodeToWorld, Rect(0, 0, 1, 1));
}

void Sprite::drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& part) {
    if (!frame_) return;
    Color3B c = getDisplayedColor();
    renderer.drawFrame(*frame_, nodeToWorld, {c.r, c.g, c.b, getDisplayedOpacity()}, blend_, flipX_, flipY_,
                       part);
}

}  // namespace stage
