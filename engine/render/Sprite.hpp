// Sprite: a node that shows one picture, a texture or a frame of a sprite sheet.
//
// The content size is the frame's original size (points at scale 1) and the anchor is the centre.
// Colour tints the picture, opacity fades it (both as displayed, so cascading parents count), the
// blend mode says how it goes over what is beneath, and flips mirror it inside its rectangle.
// A sprite whose picture is missing or damaged is empty: size 0 × 0, draws nothing (the loader
// already printed the error naming the file).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/SpriteFrame.hpp"

namespace stage {

class Sprite : public Node {
  public:
    using Ptr = std::shared_ptr<Sprite>;

    // An empty sprite (no picture).
    static Ptr create();
    // The picture file, through the TextureCache (and FileUtils search paths).
    static Ptr create(const std::string& fileName);
    // A frame from the SpriteFrameCache; an unknown name gives an empty sprite and a console error.
    static Ptr createWithSpriteFrameName(const std::string& frameName);
    static Ptr createWithSpriteFrame(SpriteFrame::Ptr frame);
    static Ptr createWithTexture(Texture::Ptr texture);

    Sprite();

    // Shows another frame; the content size follows it (null empties the sprite).
    void setSpriteFrame(SpriteFrame::Ptr frame);
    // By name from the SpriteFrameCache; an unknown name prints a console error and keeps the frame.
    void setSpriteFrame(const std::string& frameName);
    // Shows the whole texture (null empties the sprite).
    void setTexture(Texture::Ptr texture);
    const SpriteFrame::Ptr& getSpriteFrame() const { return frame_; }
    Texture::Ptr getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    bool isEmpty() const { return !frame_; }

    void setFlippedX(bool flipped) { flipX_ = flipped; }
    void setFlippedY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // Draws only part (0–1 of the content rectangle, y up) of the picture: progress bars.
    void drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& part);

  private:
    SpriteFrame::Ptr frame_;
    BlendMode blend_ = BlendMode::NORMAL;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace stage
