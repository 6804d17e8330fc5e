// SpriteFrame: a rectangle of a texture that a sprite shows, with the untrimmed size it stands for.
//
// Made by SpriteFrameCache from sheets (docs/sheet-format.md) or in code from a whole texture. The
// frame holds its texture (shared), so a texture stays alive while a frame of it is used.
//
// Units: rect is in texture pixels with the origin at the texture's top-left (as the sheet writes
// it); originalSize and offset are in points at scale 1 (offset x right, y up: the displacement of
// the rect's centre from the centre of the untrimmed picture).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/render/Texture.hpp"

namespace stage {

class SpriteFrame {
  public:
    using Ptr = std::shared_ptr<SpriteFrame>;

    static Ptr create(Texture::Ptr texture, const Rect& rect, Size originalSize, Vec2 offset = {},
                      const std::string& name = "");
    // The whole texture as one frame.
    static Ptr createWithTexture(Texture::Ptr texture, const std::string& name = "");

    SpriteFrame(Texture::Ptr texture, const Rect& rect, Size originalSize, Vec2 offset, std::string name);

    const Texture::Ptr& getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    // The content size of a sprite showing this frame.
    Size getOriginalSize() const { return originalSize_; }
    Vec2 getOffset() const { return offset_; }
    const std::string& getName() const { return name_; }
    // Where the rect's pixels go inside (0, 0)–originalSize, in points, y up.
    Rect getDrawRect() const;

  private:
    Texture::Ptr texture_;
    Rect rect_;
    Size originalSize_;
    Vec2 offset_;
    std::string name_;
};

}  // namespace stage
