// Eraser: lets a tool wipe a picture away. The picture (the overlay) is drawn once into a render
// texture shown in the patient layer; every move of the dragged tool stamps the brush rectangle
// into that texture with the replacing blend, which makes the covered pixels fully transparent, and
// every release counts the pixels left: 30 or fewer and the picture is clean (on-complete runs,
// once). The desktop Windows build completes at any release.
//
// The brush follows the finger at a fixed offset: it is placed at the finger expressed in the
// texture node's coordinates (origin at the texture's centre) and drawn in the texture's own space
// (origin at its lower-left corner), so on screen the erased rectangle is finger + (x - Tw/2,
// y - Th/2), w × h, with eraserRect (x, y, w, h) and the texture Tw × Th.
//
// The Eraser node holds nothing visible: it sits in the patient layer, and its tool and texture live
// there beside it. Callbacks belong to the game that owns the patient layer.
#pragma once

#include <functional>
#include <memory>

#include "app/common/SpriteWrapper.hpp"
#include "app/common/Touch.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/RenderTexture.hpp"

struct EraserConfig {
    std::string eraserSkin;    // the tool's picture
    std::string eraserSprite;  // the overlay
    float skinScale = 1;
    float spriteScale = 1;    // the overlay's scale inside its texture
    stage::Rect eraserRect;   // the brush: offset x, y and size w, h
    stage::Vec2 rTexturePos;  // the texture's centre in the patient layer
};

class Eraser : public stage::Node {
  public:
    using Ptr = std::shared_ptr<Eraser>;
    using EventCallback = std::function<void(const orv::TouchEvent& event)>;

    // Builds the hidden tool (z 20, off the right edge) and the hidden texture (z 0) in fatherNode,
    // and adds itself there. onToolBuilt, when given, receives the tool at once.
    static Ptr create(stage::Node* fatherNode, EraserConfig config, std::function<void()> eraserCall,
                      EventCallback moveCall = {},
                      std::function<void(orv::SpriteWrapper* tool)> onToolBuilt = {});
    Eraser(stage::Node* fatherNode, EraserConfig config, std::function<void()> eraserCall,
           EventCallback moveCall, const std::function<void(orv::SpriteWrapper* tool)>& onToolBuilt);

    // Shows the texture.
    void showRenderTexture();
    // Shows the tool and the texture; the tool slides in (0.3 s, slight overshoot) and then pulses,
    // when onReady (if given) is called.
    void ShowEraserSkin(std::function<void()> onReady = {});
    // Fades the tool out in 0.5 s and removes it.
    void delEraserSkin();
    // The tool's touch handler (every touch is claimed).
    bool touch(const orv::TouchEvent& event);

    // Non-transparent pixels left in the texture.
    int remainingPixels() const;
    bool isComplete() const { return complete_; }
    // Where the tool waits for the finger.
    stage::Vec2 readyPosition() const;

    EraserConfig config;
    stage::Node* fatherNode;
    std::function<void()> eraserCall;
    EventCallback moveCall;
    orv::SpriteWrapper::Ptr cottonBud;
    stage::DrawNode::Ptr eraser;
    orv::SpriteWrapper::Ptr water2;
    stage::RenderTexture::Ptr rtex;

  private:
    void cleanTest();

    bool complete_ = false;
};
