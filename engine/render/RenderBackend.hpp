// RenderBackend: where the Renderer's batches end up — an SDL renderer (window or off-screen
// software surface) or a CPU image. Internal to the render module.
//
// Vertices reach the backend in target pixels (origin top-left, y down); the Renderer has already
// mapped design points and picked the batch's texture and blend mode.
#pragma once

#include <cstddef>

#include "engine/core/Color.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/Image.hpp"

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
    virtual void present() {}
    virtual Image readPixels() = 0;

    // Draws into target (a render target of this backend) instead; null goes back to the output.
    virtual bool setTarget(Texture* target) = 0;
    virtual SDL_Renderer* sdlRenderer() const { return nullptr; }
    // Upright opaque rectangles fill exactly the pixels whose centres they contain (no partial
    // pixels at their edges), so one over the whole output hides everything beneath it.
    virtual bool snapsUprightQuads() const { return false; }
};

}  // namespace stage
