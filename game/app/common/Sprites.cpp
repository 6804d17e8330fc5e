/*
 * Builds the wrapped pictures and the background frames. The overloads that take a position make
 * the same wrapper as those without one and then move it through placed(). File pictures have
 * their name resolved by getPicPath(), while sheet frames are looked up by the frame name as
 * given. The two stretched backgrounds share designBackground() and differ in the function they
 * hand it, which turns the picture's size into its two scales.
 */
#include "app/common/Sprites.hpp"

#include <utility>

#include "app/common/Paths.hpp"
#include "engine/render/Sprite.hpp"

namespace orv {
namespace {

SpriteWrapper::Ptr placed(SpriteWrapper::Ptr wrapper, float x, float y) {
    wrapper->setPosition(x, y);
    return wrapper;
}

SpriteWrapper::Ptr pictureWrapper(const std::string& name) {
    return SpriteWrapper::create(stage::Sprite::create(getPicPath(name)));
}

// A design node holding the picture at its centre, scaled by sx and sy computed from its size.
template <typename Scales>
stage::Node::Ptr designBackground(stage::Node* parent, const std::string& name, int z, float width,
                                  float height, Scales scales) {
    auto frame = newDesignNode(width, height);
    auto picture = stage::Sprite::create(getPicPath(name));
    stage::Size size = picture->getContentSize();
    // The scales depend on the size of the loaded picture, which is known only here, so callers
    // pass a function instead of two numbers.
    auto [sx, sy] = scales(size);
    picture->setScale(sx, sy);
    picture->setPosition(width / 2, height / 2);
    frame->addChild(picture);
    if (parent) parent->addChild(frame, z);
    return frame;
}

// An empty picture has no size to stretch; it stays at scale 1.
float stretch(float target, float have) {
    // A target of 960 over a picture 640 wide gives 1.5.
    return have > 0 ? target / have : 1.0f;
}

}  // namespace

SpriteWrapper::Ptr sprite(const std::string& name) {
    return pictureWrapper(name);
}
SpriteWrapper::Ptr sprite(const std::string& name, float x, float y) {
    return placed(pictureWrapper(name), x, y);
}
SpriteWrapper::Ptr getPackSprite(const std::string& name) {
    return sprite(name);
}
SpriteWrapper::Ptr getPackSprite(const std::string& name, float x, float y) {
    return sprite(name, x, y);
}
SpriteWrapper::Ptr getUnPackSprite(const std::string& name) {
    return sprite(name);
}
SpriteWrapper::Ptr getUnPackSprite(const std::string& name, float x, float y) {
    return sprite(name, x, y);
}

SpriteWrapper::Ptr getPlistSprite(const std::string& name) {
    return SpriteWrapper::create(stage::Sprite::createWithSpriteFrameName(name));
}
SpriteWrapper::Ptr getPlistSprite(const std::string& name, float x, float y) {
    return placed(getPlistSprite(name), x, y);
}

SpriteWrapper::Ptr graySprite(const std::string& name) {
    auto wrapper = sprite(name);
    // The tint goes on the inner picture, so the wrapper's own colour is left for the caller to
    // set.
    wrapper->sprite->setColor({166, 166, 166});
    return wrapper;
}
SpriteWrapper::Ptr graySprite(const std::string& name, float x, float y) {
    return placed(graySprite(name), x, y);
}

SpriteWrapper::Ptr getNode(float width, float height) {
    auto empty = stage::Sprite::create();
    // The size has to be set before wrapping, because create() reads it once to size the wrapper:
    // 100 × 40 here becomes 75 × 30.
    empty->setContentSize({width, height});
    return SpriteWrapper::create(std::move(empty));
}

stage::Node::Ptr newDesignNode(float width, float height) {
    auto node = stage::Node::create();
    node->setContentSize({width, height});
    node->setAnchorPoint({0.5f, 0.5f});
    // The position counts in the parent's space, so the frame sits at the screen's centre only
    // under a parent whose origin is the screen's corner.
    node->setPosition(screenCenter());
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    return node;
}

SpriteWrapper::Ptr initbg(stage::Node* parent, const std::string& name, int z) {
    auto bg = sprite(name);
    bg->setPosition(screenCenter());
    if (parent) parent->addChild(bg, z);
    return bg;
}

stage::Node::Ptr initbg1(stage::Node* parent, const std::string& name, int z, float width, float height) {
    return designBackground(parent, name, z, width, height, [&](stage::Size size) {
        // Each axis gets its own factor, so proportions may change: a 480 × 640 picture in a 960 ×
        // 640 frame is scaled by 2 and 1.
        return std::pair{stretch(width, size.width), stretch(height, size.height)};
    });
}

stage::Node::Ptr initbg2(stage::Node* parent, const std::string& name, int z, float width, float height) {
    return designBackground(parent, name, z, width, height, [&](stage::Size size) {
        // A picture 400 high is drawn 300 high whatever height says; height still sizes the frame
        // and so decides where the picture's centre lies.
        return std::pair{stretch(width, size.width), SCALE_FACTOR};
    });
}

stage::LayerColor::Ptr newColorLayer(stage::Color4B colour) {
    return stage::LayerColor::create(colour);
}

void setScale(stage::Node* node, float s) {
    node->setNodeScale(s * SCALE_FACTOR, s * SCALE_FACTOR);
}

float getScaleFactor() {
    return SCALE_FACTOR;
}

stage::Vec2 screenCenter() {
    return {cx(), cy()};
}

}  // namespace orv
