// ProgressTimer: shows a share of a sprite as a growing bar (the bar type only).
//
// The midpoint (0–1 of the sprite's rectangle) is where the bar starts growing from; the change
// rate says which axes grow: (1, 0) grows horizontally only (full height always shown), (0, 1)
// vertically, (1, 1) both. Midpoint (0, y) with rate (1, 0) is a bar filling from left to right.
// Percentage 0–100 is how much is shown.
//
// It wraps (holds) the sprite and takes its content size; the sprite is not a child, it is drawn
// through this node with this node's colour and opacity.
#pragma once

#include <memory>

#include "engine/actions/Action.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/Sprite.hpp"

namespace stage {

class ProgressTimer : public Node {
  public:
    using Ptr = std::shared_ptr<ProgressTimer>;

    enum class Type { BAR };

    static Ptr create(Sprite::Ptr sprite);
    explicit ProgressTimer(Sprite::Ptr sprite);

    Type getType() const { return Type::BAR; }
    void setType(Type) {}

    void setSprite(Sprite::Ptr sprite);
    const Sprite::Ptr& getSprite() const { return sprite_; }

    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return rate_; }

    // 0–100 (clamped).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // The shown share of the sprite's rectangle, 0–1 in x and y (y up).
    Rect getShownPart() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    Sprite::Ptr sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

// Moves a ProgressTimer's percentage from one value to another over a duration in seconds.
// Running it on any other node is a programming error.
class ProgressFromTo : public ActionInterval {
  public:
    static std::shared_ptr<ProgressFromTo> create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float from_, to_;
};

}  // namespace stage
