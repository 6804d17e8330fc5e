// Scene transitions drawn by the render module, registered with TransitionScene by name:
//   "FADEDOWN" — the old scene vanishes in tiles that fade out from the top row downwards,
//                uncovering the new scene beneath;
//   "MOVEINB"  — the new scene slides in from the bottom edge over the old one.
// Creating any SDL-backed Renderer registers them; registerTransitionStyles() may be called again
// safely.
#pragma once

#include <memory>

#include "engine/core/TransitionScene.hpp"
#include "engine/render/Texture.hpp"

namespace stage {

void registerTransitionStyles();

class TransitionFadeDown : public TransitionScene {
  public:
    // Tiles across the height; the width gets as many as keep them square.
    static constexpr int ROWS = 10;
    TransitionFadeDown(float duration, std::shared_ptr<Scene> in);
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    // Opacity 0–1 of the old scene's tile row (0 = top) at progress 0–1.
    static float rowOpacity(int row, int rows, float progress);

  private:
    Texture::Ptr capture_;
};

class TransitionMoveInB : public TransitionScene {
  public:
    TransitionMoveInB(float duration, std::shared_ptr<Scene> in);
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
};

}  // namespace stage
