// RenderBackend: where the Renderer's batches end up — an SDL renderer (window or off-screen
// software surface) or a CPU image. Internal to the render module.
//
// Vertices reach the backend in target pixels (origin top-left, y down); the Renderer has already
// mapped design points and picked the batch's texture and blend mode.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SurfaceQuadBlend.hpp"

struct SDL_Renderer;

namespace stage {

class Texture;
struct Vertex;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Pixels per design point.
    virtual float pointScale() const = 0;

    virtual void clear(Color4B color) = 0;
    // One batch: indexCount / 3 triangles, all with texture (or none) and blend.
    virtual void drawGeometry(Texture* texture, BlendMode blend, const Vertex* vertices,
                              std::size_t vertexCount, const int* indices, std::size_t indexCount) = 0;
    // Shows the frame; changed holds the rectangles where it differs from the frame shown before
    // (one of the whole output, or none when nothing did).
    virtual void present(const std::vector<PixelRect>& changed) { (void)changed; }
    virtual Image readPixels() = 0;

    // Draws into target (a render target of this backend) instead; null goes back to the output.
    virtual bool setTarget(Texture* target) = 0;
    virtual SDL_Renderer* sdlRenderer() const { return nullptr; }
    // Upright opaque rectangles fill exactly the pixels whose centres they contain (no partial
    // pixels at their edges), so one over the whole output hides everything beneath it.
    virtual bool snapsUprightQuads() const { return false; }

    // Whether a capture target no longer used is kept for the next transition: making one costs a
    // GL driver tens of milliseconds, a software renderer only its memory (the output's size).
    virtual bool keepsSpareCapture() const { return true; }
    // Whether the output still holds the last frame presented, pixel for pixel, so that a frame
    // can be drawn by drawing again only what changed.
    virtual bool keepsFrame() { return false; }
    // Limits drawing, clears included, to clip (inside the output); null lifts the limit.
    virtual void setDrawClip(const PixelRect* clip) { (void)clip; }
    // Whether, since the last call, a picture crossing the clip's edge was drawn by a path that
    // cannot cut it exactly where the whole picture would have been drawn (its pixels inside the
    // clip may differ from the whole frame's): the frame is then drawn again whole.
    virtual bool takeInexactCut() { return false; }
};

}  // namespace stage
