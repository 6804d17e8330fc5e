/*
 * Builds a node around a picture sprite, keeping the art scale on the picture alone, and hands
 * horizontal flips on to that picture.
 */
#include "app/common/SpriteWrapper.hpp"

#include "app/config/DisplayConfig.hpp"

namespace orv {

SpriteWrapper::Ptr SpriteWrapper::create(stage::Sprite::Ptr picture) {
    auto wrapper = std::make_shared<SpriteWrapper>();
    if (!picture) picture = stage::Sprite::create();
    // A 200 × 100 picture gives a 150 × 75 wrapper, with the picture placed at (75, 37.5).
    stage::Size size = picture->getContentSize() * SCALE_FACTOR;
    wrapper->setAnchorPoint({0.5f, 0.5f});
    wrapper->setContentSize(size);
    wrapper->setCascadeOpacityEnabled(true);
    wrapper->setCascadeColorEnabled(true);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setScale(SCALE_FACTOR);
    picture->setPosition(size.width / 2, size.height / 2);
    wrapper->addChild(picture, 0);
    wrapper->sprite = std::move(picture);
    return wrapper;
}

void SpriteWrapper::setFlippedX(bool flipped) {
    sprite->setFlippedX(flipped);
}

bool SpriteWrapper::isFlippedX() const {
    return sprite->isFlippedX();
}

}  // namespace orv
