// ImageRenderBackend: a small software rasteriser that draws the Renderer's batches straight into
// a CPU RGBA image (render textures). Internal to the render module.
//
// Triangles are filled by pixel centres with the top-left rule (shared edges are drawn once),
// textures are sampled nearest-texel from their CPU copy, colours are straight alpha. NORMAL is a
// true "over" for a translucent destination (the picture is shown again later with its alpha);
// ADDITIVE adds rgb·alpha and keeps the destination alpha (as SDL does); REPLACE writes the
// modulated texel, alpha included.
//
// An upright untextured rectangle of one colour given as two triangles (what brushes and solid
// rectangles are) is filled span by span, covering exactly the pixels the two triangles would.
#pragma once

#include "engine/render/RenderBackend.hpp"

namespace stage {

class ImageRenderBackend : public RenderBackend {
  public:
    // image is borrowed and must outlive the backend.
    explicit ImageRenderBackend(Image& image) : image_(image) {}

    int pixelWidth() const override { return image_.getWidth(); }
    int pixelHeight() const override { return image_.getHeight(); }
    float pointScale() const override { return 1; }
    void clear(Color4B color) override { image_.fill(color); }
    void drawGeometry(Texture* texture, BlendMode blend, const Vertex* vertices, std::size_t vertexCount,
                      const int* indices, std::size_t indexCount) override;
    Image readPixels() override { return image_; }
    bool setTarget(Texture*) override { return false; }

  private:
    // Fills the quad of the six indices at quad if it is an upright rectangle of one colour;
    // false (nothing drawn) when it is anything else.
    bool fillUprightRect(BlendMode blend, const Vertex* vertices, std::size_t vertexCount, const int* quad);
    void fillTriangle(const Image* texels, BlendMode blend, const Vertex& a, const Vertex& b,
                      const Vertex& c);

    Image& image_;
};

}  // namespace stage
