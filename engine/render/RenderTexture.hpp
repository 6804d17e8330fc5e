// RenderTexture: an off-screen RGBA picture that nodes are drawn into, shown as a node itself.
//
// The pixels live in memory (a CPU RGBA buffer, straight alpha, one pixel per point): drawing into
// it, stamping, clearing and reading back are plain memory work, with no GPU round trip. The GPU
// copy used to show it on screen is refreshed lazily, only when it is drawn after a change.
//
// Drawing into it: begin(), then visit nodes through visit() (a node is placed by its own
// transform in the picture's space: (0, 0) is the lower-left pixel, y up), then end(). Between
// begin and end, getRenderer() is the renderer to hand to Node::visit directly. Nodes keep their
// own blend modes unless a blend is given to begin(); BlendMode::REPLACE copies source pixels,
// alpha included (a transparent sprite erases).
//
// As a node: content size = picture size, anchor (0.5, 0.5) like a sprite; colour, opacity and
// blend mode apply when it is shown.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Node.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace stage {

class RenderTexture : public Node {
  public:
    using Ptr = std::shared_ptr<RenderTexture>;

    // A transparent picture of width × height pixels (= points at scale 1); sizes are clamped to
    // at least 1.
    static Ptr create(int width, int height);
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // Starts drawing into the picture; blend, when given, replaces every node's own blend.
    void begin(std::optional<BlendMode> blend = std::nullopt);
    // Draws node and its subtree into the picture (between begin and end).
    void visit(Node& node);
    void end();
    bool isDrawing() const { return drawing_; }
    // The renderer drawing into the picture (valid between begin and end).
    Renderer& getRenderer();

    // begin + visit + end for one node.
    void stamp(Node& node, std::optional<BlendMode> blend = std::nullopt);

    // Fills the whole picture with one colour (transparent by default).
    void clear(Color4B color = {0, 0, 0, 0});

    // The pixels (rows from the top: pixel (x, y) of the picture is at row height − 1 − y).
    const Image& getImage() const { return image_; }
    // A copy for callers that keep it.
    Image newImage() const { return image_; }
    bool saveToFile(const std::string& path) const { return image_.savePng(path); }
    // Marks the pixels changed after a caller wrote into them through editImage().
    Image& editImage();

    // The texture that shows the picture on screen (refreshed when the pixels changed).
    Texture::Ptr getTexture();

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    // Shows the picture (a node's visit()).
    using Node::visit;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    Image image_;
    std::unique_ptr<Renderer> canvas_;
    Texture::Ptr texture_;
    bool dirty_ = true;
    bool drawing_ = false;
    BlendMode blend_ = BlendMode::NORMAL;
};

}  // namespace stage
