// SpriteWrapper: how the game shows every picture. A plain centred node holds the picture sprite at
// the art scale (SCALE_FACTOR, 0.75) and is sized to what is seen, so positions, touch areas and
// layout work in on-screen points while the node's own scale stays 1. Opacity and colour cascade to
// the picture; a horizontal flip mirrors the picture about the wrapper's centre (the node itself
// never gets a negative scale, so its touch rectangle stays put).
//
// Made by the sprite factory (app/common/Sprites.hpp); the wrapper owns the picture as its child.
#pragma once

#include <memory>

#include "engine/core/Node.hpp"
#include "engine/render/Sprite.hpp"

namespace orv {

class SpriteWrapper : public stage::Node {
  public:
    using Ptr = std::shared_ptr<SpriteWrapper>;

    // Wraps picture (an empty sprite when null): the wrapper is picture size × SCALE_FACTOR.
    static Ptr create(stage::Sprite::Ptr picture);

    // The picture; the wrapper's only child, at its centre, z-order 0, scale SCALE_FACTOR.
    stage::Sprite::Ptr sprite;

    // Flips the picture, not the node. There is no vertical counterpart: flip sprite itself.
    void setFlippedX(bool flipped);
    bool isFlippedX() const;
};

}  // namespace orv
