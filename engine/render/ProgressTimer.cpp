/*
 * Shows part of a sprite according to a percentage. The setters clamp their input, getShownPart
 * turns percentage, midpoint and rate into a rectangle in 0–1 units, and draw passes it to the
 * renderer with the sprite's frame. ProgressFromTo animates the bar by calling setPercentage.
 */
#include "engine/render/ProgressTimer.hpp"

#include <algorithm>

#include "engine/core/ErrorGuard.hpp"
#include "engine/render/Renderer.hpp"

namespace stage {

ProgressTimer::ProgressTimer(Sprite::Ptr sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

ProgressTimer::Ptr ProgressTimer::create(Sprite::Ptr sprite) {
    return std::make_shared<ProgressTimer>(std::move(sprite));
}

void ProgressTimer::setSprite(Sprite::Ptr sprite) {
    sprite_ = std::move(sprite);
    // Taken once: a later change of the sprite's size is not followed until setSprite is called
    // again.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::getShownPart() const {
    float alpha = percentage_ / 100;
    // Half the shown extent on each axis: an axis that does not change is always shown whole.
    float hx = ((1 - rate_.x) + alpha * rate_.x) / 2;
    float hy = ((1 - rate_.y) + alpha * rate_.y) / 2;
    // With midpoint x 0, rate x 1 and 25 percent, hx is 0.125 and the span -0.125 to 0.125 is
    // moved to 0 to 0.25. The span is at most 1 wide, so moving it off one edge cannot push it
    // past the other.
    float minX = midpoint_.x - hx, maxX = midpoint_.x + hx;
    float minY = midpoint_.y - hy, maxY = midpoint_.y + hy;
    // Pushed back inside the rectangle, so a bar growing from an edge grows one way only.
    if (minX < 0) maxX -= minX, minX = 0;
    if (maxX > 1) minX -= maxX - 1, maxX = 1;
    if (minY < 0) maxY -= minY, minY = 0;
    if (maxY > 1) minY -= maxY - 1, maxY = 1;
    return {minX, minY, maxX - minX, maxY - minY};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // At 0 percent an axis with rate 0 would still be whole, so nothing is drawn instead.
    if (!sprite_ || !sprite_->getSpriteFrame() || percentage_ <= 0) return;
    Color3B mine = getDisplayedColor(), theirs = sprite_->getColor();
    // Channels are multiplied as ints and scaled back: 200 with 128 gives 25600 / 255 = 100.
    Color4B color{static_cast<std::uint8_t>(mine.r * theirs.r / 255),
                  static_cast<std::uint8_t>(mine.g * theirs.g / 255),
                  static_cast<std::uint8_t>(mine.b * theirs.b / 255),
                  static_cast<std::uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255)};
    renderer.drawFrame(*sprite_->getSpriteFrame(), nodeToWorld, color, sprite_->getBlendMode(),
                       sprite_->isFlippedX(), sprite_->isFlippedY(), getShownPart());
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercentage,
                                                       float toPercentage) {
    return std::make_shared<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
    STAGE_ASSERT(dynamic_cast<ProgressTimer*>(target) != nullptr,
                 "ProgressFromTo runs only on a ProgressTimer");
    ActionInterval::startWithTarget(target);
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.5 gives 50; setPercentage clamps a result outside 0–100.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace stage
