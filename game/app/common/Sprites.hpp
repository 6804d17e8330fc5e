// The sprite factory of the orv toolkit: every picture, background and design frame the scenes show
// comes from here, wrapped at the art scale (see SpriteWrapper). Picture names are looked up in the
// language's picture folder (getPicPath). A picture found in neither folder gives an empty wrapper
// (0 × 0) and the engine's console error; nothing stops.
//
// All functions return a new node owned by the caller (or by the parent it was added to).
#pragma once

#include <memory>
#include <string>

#include "app/common/SpriteWrapper.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/LayerColor.hpp"

namespace orv {

// The wrapper around the picture file name (picture path applied), optionally placed at (x, y).
SpriteWrapper::Ptr sprite(const std::string& name);
SpriteWrapper::Ptr sprite(const std::string& name, float x, float y);
// The same as sprite (the scenes use all three names).
SpriteWrapper::Ptr getPackSprite(const std::string& name);
SpriteWrapper::Ptr getPackSprite(const std::string& name, float x, float y);
SpriteWrapper::Ptr getUnPackSprite(const std::string& name);
SpriteWrapper::Ptr getUnPackSprite(const std::string& name, float x, float y);
// The wrapper around the frame name of a sprite sheet already in the SpriteFrameCache.
SpriteWrapper::Ptr getPlistSprite(const std::string& name);
SpriteWrapper::Ptr getPlistSprite(const std::string& name, float x, float y);
// Like sprite, with the picture tinted grey (166, 166, 166).
SpriteWrapper::Ptr graySprite(const std::string& name);
SpriteWrapper::Ptr graySprite(const std::string& name, float x, float y);
// A wrapper around an empty picture of width × height (so the wrapper is 0.75 × that).
SpriteWrapper::Ptr getNode(float width, float height);

// A plain width × height frame, anchor at its centre, at the screen centre, cascading opacity and
// colour: the frame for full-screen backgrounds.
stage::Node::Ptr newDesignNode(float width = MAX_PIC_WIDTH, float height = MAX_PIC_HEIGHT);

// The picture's wrapper at the screen centre, added to parent at z-order z.
SpriteWrapper::Ptr initbg(stage::Node* parent, const std::string& name, int z = 0);
// A design node of width × height (added to parent at z when parent is not null) holding the
// picture at its centre stretched to exactly width × height.
stage::Node::Ptr initbg1(stage::Node* parent, const std::string& name, int z = 0, float width = MAX_PIC_WIDTH,
                         float height = MAX_PIC_HEIGHT);
// The same, but only the picture's width is stretched; its height keeps the art scale.
stage::Node::Ptr initbg2(stage::Node* parent, const std::string& name, int z = 0, float width = MAX_PIC_WIDTH,
                         float height = MAX_PIC_HEIGHT);

// A layer filled with colour (red, green, blue, alpha, each 0–255), as large as the screen until its
// content size is set.
stage::LayerColor::Ptr newColorLayer(stage::Color4B colour);

// Sets the node's drawn scale (Node::setNodeScale) to s × SCALE_FACTOR.
void setScale(stage::Node* node, float s);
// SCALE_FACTOR.
float getScaleFactor();

// The screen centre in design points (CONFIG_SCREEN_WIDTH / 2, CONFIG_SCREEN_HEIGHT / 2).
stage::Vec2 screenCenter();

}  // namespace orv
