/*
 * Draws nodes into a CPU image through a renderer of its own, and shows that image as a node.
 * begin(), visit() and end() run in that order, with drawing_ as the state their assertions check.
 * Geometry waits in canvas_ until it is submitted, so image_ holds all that was drawn only after
 * end(). Calls that can change pixels set dirty_, and getTexture() answers that flag with one
 * upload.
 */
#include "engine/render/RenderTexture.hpp"

#include <algorithm>

#include "engine/core/ErrorGuard.hpp"

namespace stage {

// image_ is declared before canvas_, so it exists when the canvas takes its reference and is
// destroyed after it.
RenderTexture::RenderTexture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1)), canvas_(Renderer::createForImage(image_)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(image_.getWidth()), static_cast<float>(image_.getHeight())});
}

RenderTexture::~RenderTexture() = default;

RenderTexture::Ptr RenderTexture::create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

void RenderTexture::begin(std::optional<BlendMode> blend) {
    STAGE_ASSERT(!drawing_, "RenderTexture::begin: already drawing (missing end())");
    drawing_ = true;
    // The canvas gets no beginFrame(), so no clear is pending and new drawing adds to what the
    // picture already holds.
    canvas_->setBlendOverride(blend);
}

void RenderTexture::visit(Node& node) {
    STAGE_ASSERT(drawing_, "RenderTexture::visit: call begin() first");
    node.visit(*canvas_, AffineTransform::identity());
    dirty_ = true;
}

void RenderTexture::end() {
    STAGE_ASSERT(drawing_, "RenderTexture::end: begin() was not called");
    canvas_->endFrame();
    canvas_->setBlendOverride(std::nullopt);
    drawing_ = false;
}

Renderer& RenderTexture::getRenderer() {
    STAGE_ASSERT(drawing_, "RenderTexture::getRenderer: call begin() first");
    // The caller draws through the reference unseen, so the picture counts as changed from here.
    dirty_ = true;
    return *canvas_;
}

void RenderTexture::stamp(Node& node, std::optional<BlendMode> blend) {
    begin(blend);
    visit(node);
    end();
}

void RenderTexture::clear(Color4B color) {
    if (drawing_) canvas_->endFrame();  // what was batched belongs before the clear
    image_.fill(color);
    dirty_ = true;
}

Image& RenderTexture::editImage() {
    dirty_ = true;
    return image_;
}

Texture::Ptr RenderTexture::getTexture() {
    if (!texture_) {
        texture_ = Texture::createWithImage(image_, "(render texture)");
        dirty_ = false;
    } else if (dirty_) {
        texture_->updateImage(image_);
        dirty_ = false;
    }
    return texture_;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (&renderer == canvas_.get()) return;  // a picture cannot be drawn into itself
    Texture::Ptr texture = getTexture();
    Color3B c = getDisplayedColor();
    float w = static_cast<float>(image_.getWidth()), h = static_cast<float>(image_.getHeight());
    renderer.drawTexturedQuad(*texture, Rect(0, 0, w, h), Rect(0, 0, w, h), nodeToWorld,
                              {c.r, c.g, c.b, getDisplayedOpacity()}, blend_);
}

}  // namespace stage
