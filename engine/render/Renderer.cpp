#include "engine/render/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ImageRenderBackend.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/RenderLog.hpp"
#include "engine/render/SdlRenderBackend.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/Transitions.hpp"

namespace stage {
namespace {

// Not an owner: the two SDL factories set it, createForImage() leaves it alone, and the destructor
// clears it if it still points at the renderer being destroyed.
Renderer* currentRenderer = nullptr;
// The renderer whose drawScene the Director calls, so only that one takes the handler back.
Renderer* drawingRenderer = nullptr;

}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend, Image* imageTarget)
    : backend_(std::move(backend)), imageTarget_(imageTarget) {
    // Needed here as well as in beginFrame(): a render texture's canvas draws without ever
    // beginning a frame, and toPixels() needs the scale and height.
    refreshOutputSize();
}

Renderer::~Renderer() {
    // Both handlers capture this, so they must be gone before the object is.
    if (drawHandlerInstalled_ && drawingRenderer == this) {
        Director::instance().setDrawHandler(nullptr);
        Director::instance().setBeforeDrawHandler(nullptr);
        drawingRenderer = nullptr;
    }
    if (currentRenderer == this) currentRenderer = nullptr;
    // The textures held here are released while the backend, whose SDL renderer made the capture
    // targets, still exists.
    dropFrame();
    batchTexture_.reset();
    captureTarget_.reset();
    spareCapture_.reset();
    backend_.reset();
}

bool Renderer::rasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl")
        return false;
    // The renderer's GL context is current: ask the driver who draws.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string_view who(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (who.find(software) != std::string_view::npos) return true;
    return false;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, WindowDrawing drawing) {
    STAGE_ASSERT(window != nullptr, "Renderer::createForWindow: no window");
    SDL_Renderer* r = nullptr;
    if (drawing != WindowDrawing::SOFTWARE) {
        // Vsync where the driver offers it: frames come when the screen can show them.
        r = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // GL drawn by the processor (Mesa's llvmpipe) costs four times the processor time of our own
        // software drawing and drops frames under load: without a GPU the window is drawn like the
        // off-screen surface, on the window's own surface.
        if (r && drawing == WindowDrawing::AUTO && rasterisesInSoftware(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    const bool software = !r;
    if (!r) {
        // The window's surface straight from the system (SDL would otherwise show it through GL).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        // Pictures decoded from now on go straight to the software renderer's format.
        if (r) Texture::setDrawingOnGpu(false);
    }
    if (!r) throw Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    registerTransitionStyles();
    std::unique_ptr<Renderer> renderer(
        new Renderer(std::make_unique<SdlRenderBackend>(r, nullptr, window), nullptr));
    // In software each frame costs its pixels: the window's surface keeps the last frame, so only
    // what changed is drawn again.
    renderer->setDrawingChangesOnly(software);
    currentRenderer = renderer.get();
    return renderer;
}

std::unique_ptr<Renderer> Renderer::createHeadless(int pixelWidth, int pixelHeight) {
    STAGE_ASSERT(pixelWidth > 0 && pixelHeight > 0,
                 "Renderer::createHeadless: the surface must not be empty");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw Error(std::string("cannot make the off-screen surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        // SDL_CreateSoftwareRenderer() does not take over the surface, so a failure must free it
        // here.
        SDL_FreeSurface(surface);
        throw Error(std::string("cannot make the software renderer: ") + SDL_GetError());
    }
    registerTransitionStyles();
    std::unique_ptr<Renderer> renderer(
        new Renderer(std::make_unique<SdlRenderBackend>(r, surface, nullptr), nullptr));
    currentRenderer = renderer.get();
    return renderer;
}

// Leaves currentRenderer untouched, so making a render texture does not change where textures go
// to the GPU.
std::unique_ptr<Renderer> Renderer::createForImage(Image& image) {
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<ImageRenderBackend>(image), &image));
}

Renderer* Renderer::current() {
    return currentRenderer;
}

SDL_Renderer* Renderer::getSdlRenderer() const {
    return backend_->sdlRenderer();
}

int Renderer::getPixelWidth() const {
    return backend_->pixelWidth();
}
int Renderer::getPixelHeight() const {
    return backend_->pixelHeight();
}
float Renderer::getPointScale() const {
    return backend_->pointScale();
}

void Renderer::refreshOutputSize() {
    // An output of the Director's frame shows its fitting, bars and all; any other (a CPU image, a
    // picture of another size) is 640 points high.
    const auto& director = Director::instance();
    const Size frame = director.getFrameSize();
    const bool fitted = !imageTarget_ && frame.width == static_cast<float>(backend_->pixelWidth()) &&
                        frame.height == static_cast<float>(backend_->pixelHeight());
    scale_ = fitted ? director.getContentScale() : backend_->pointScale();
    pixelHeight_ = static_cast<float>(backend_->pixelHeight());
    leftBar_ = imageTarget_ ? 0 : director.getLeftBar();
    bottomBar_ = fitted ? director.getBottomBar() : 0;
}

// --- frame ---------------------------------------------------------------------------------------

void Renderer::installAsDrawHandler() {
    drawHandlerInstalled_ = true;
    drawingRenderer = this;
    Director::instance().setDrawHandler([this](Scene& scene) {
        // The Director hears of a new size before drawScene(), so that beginFrame() reads the
        // scale and bar that belong to it. An empty output is not passed on.
        int w = getPixelWidth(), h = getPixelHeight();
        Size frame = Director::instance().getFrameSize();
        if (w > 0 && h > 0 && (frame.width != static_cast<float>(w) || frame.height != static_cast<float>(h)))
            Director::instance().setFrameSize(w, h);
        drawScene(scene);
    });
    Director::instance().setBeforeDrawHandler([this] {
        if (!Director::instance().isDrawOnDemand()) {
            uploadFreshTextures();
            return;
        }
        // Drawn on demand (headless), a picture goes to the renderer when a frame first draws it;
        // the queue of fresh ones is still emptied, or it would grow for the whole run.
        while (TextureCache::instance().takeFreshTexture()) {
        }
    });
}

void Renderer::uploadFreshTextures() {
    SDL_Renderer* sdl = getSdlRenderer();
    if (!sdl) return;
    // A few milliseconds a frame: a scene's pictures arrive while its loading screen shows, and
    // the first frame that draws them finds them on the GPU already. Before the first scene there
    // is no frame to keep smooth: all at once, so the title shows a frame sooner.
    constexpr auto BUDGET = std::chrono::milliseconds(8);
    const bool showing = Director::instance().getRunningScene() != nullptr;
    const auto start = std::chrono::steady_clock::now();
    // The clock is read only between textures, so one upload can overrun the budget: with uploads
    // of 5 ms each, the second starts at 5 ms and the loop stops at 10. Without a running scene,
    // only an empty queue ends it.
    while (!showing || std::chrono::steady_clock::now() - start < BUDGET) {
        Texture::Ptr texture = TextureCache::instance().takeFreshTexture();
        if (!texture) break;
        texture->getSdlTexture(sdl);
    }
}

void Renderer::drawScene(Scene& scene) {
    const double uploadedBefore = Texture::secondsUploading();
    beginFrame();
    scene.visit(*this, AffineTransform::identity());
    drawBars();
    endFrame();
    // secondsUploading() is a running total, so the difference belongs to this frame. It is taken
    // after endFrame() because the gathered geometry reaches the backend only there.
    lastDrawUploadSeconds_ = Texture::secondsUploading() - uploadedBefore;
}

void Renderer::drawBars() {
    if (leftBar_ <= 0 && bottomBar_ <= 0) return;
    // Backgrounds end at the widest design width, and scenes are laid out for their own shape:
    // beyond the design area the frame is black, not bare edges.
    const Size shown = Director::instance().getVisibleSize();
    const float width = shown.width + 2 * leftBar_ + 1, height = shown.height + 2 * bottomBar_ + 1;
    const Color4B black{0, 0, 0, 255};
    if (leftBar_ > 0) {
        drawSolidRect(Rect(-leftBar_, -bottomBar_, leftBar_, height), AffineTransform::identity(), black);
        drawSolidRect(Rect(shown.width, -bottomBar_, leftBar_ + 1, height), AffineTransform::identity(),
                      black);
    }
    if (bottomBar_ > 0) {
        drawSolidRect(Rect(-leftBar_, -bottomBar_, width, bottomBar_), AffineTransform::identity(), black);
        drawSolidRect(Rect(-leftBar_, shown.height, width, bottomBar_ + 1), AffineTransform::identity(),
                      black);
    }
}

void Renderer::setDrawingChangesOnly(bool on) {
    changesOnly_ = on;
    damage_.forget();
}

void Renderer::beginFrame() {
    frameSplit_ = false;
    refreshOutputSize();
    batches_ = 0;
    triangles_ = 0;
    batchList_.clear();
    dropFrame();
    clearPending_ = true;
}

void Renderer::endFrame() {
    submit(true);
    lastBatches_ = batches_;
    lastTriangles_ = triangles_;
    if (recordBatches_) lastBatchList_.swap(batchList_);
    backend_->present(lastDrawn_);
    // Between transitions a software renderer holds no capture of the output's size.
    if (spareCapture_ && spareCapture_.use_count() == 1 && !backend_->keepsSpareCapture())
        spareCapture_.reset();
}

// --- batching ------------------------------------------------------------------------------------

void Renderer::useBatch(Texture* texture, BlendMode blend) {
    BlendMode b = blendOverride_.value_or(blend);
    // Only a batch that already holds indices needs closing. Null counts as a texture of its own,
    // so a solid rectangle between two quads of one picture makes three batches.
    if (indices_.size() > batchFirstIndex_ && (batchTexture_.get() != texture || batchBlend_ != b)) flush();
    // The batch shares ownership, because drawing happens later and the node may have let its
    // texture go by then. The texture must therefore be held by a shared_ptr already.
    if (batchTexture_.get() != texture) batchTexture_ = texture ? texture->shared_from_this() : nullptr;
    batchBlend_ = b;
}

void Renderer::flush() {
    if (indices_.size() == batchFirstIndex_) return;
    frameBatches_.push_back({batchTexture_, batchBlend_, batchFirstVertex_,
                             vertices_.size() - batchFirstVertex_, batchFirstIndex_,
                             indices_.size() - batchFirstIndex_});
    // The next batch starts where the arrays end: after two quads, at vertex 8 and index 12. Its
    // own indices count from 0 again.
    batchFirstVertex_ = vertices_.size();
    batchFirstIndex_ = indices_.size();
}

void Renderer::submit(bool closing) {
    flush();
    const int w = backend_->pixelWidth(), h = backend_->pixelHeight();
    const bool sends = clearPending_ || !frameBatches_.empty();
    // Only a frame sent whole, at its end, onto an output that still shows the last one can be
    // drawn as what changed; anything else drawn leaves the output showing no frame remembered.
    // Such a frame, however drawn, is what the output shows next.
    const bool wholeFrame = closing && changesOnly_ && !frameSplit_;
    FrameDamage::Change change = FrameDamage::Change::WHOLE;
    if (wholeFrame) {
        pieces_.clear();
        for (const Batch& b : frameBatches_)
            pieces_.push_back(
                {b.texture.get(), b.blend, b.firstVertex, b.vertexCount, b.firstIndex, b.indexCount});
        const FrameDamage::Frame frame{pieces_, vertices_, indices_, clearPending_, clearColor_, w, h};
        if (backend_->keepsFrame()) change = damage_.compare(frame, lastDrawn_);
        damage_.remember(frame);
    } else {
        if (sends) damage_.forget();
        if (!closing) frameSplit_ = frameSplit_ || sends;
    }
    if (change == FrameDamage::Change::PART) {
        bool counted = true;
        for (const PixelRect& part : lastDrawn_) {
            backend_->setDrawClip(&part);
            send(clearPending_, counted, &part);
            counted = false;
        }
        backend_->setDrawClip(nullptr);
        // A picture that could not be cut exactly at a rectangle's edge: the frame whole, as it
        // would be drawn.
        if (backend_->takeInexactCut()) {
            change = FrameDamage::Change::WHOLE;
            send(clearPending_, false);
        }
    } else if (change == FrameDamage::Change::WHOLE) {
        send(clearPending_);
    }
    if (change == FrameDamage::Change::WHOLE && (sends || closing))
        lastDrawn_.assign(1, PixelRect{0, 0, w, h});
    clearPending_ = false;
    dropFrame();
}

void Renderer::send(bool clear, bool counted, const PixelRect* only) {
    if (clear) backend_->clear(clearColor_);
    for (const Batch& b : frameBatches_) {
        if (only && !FrameDamage::reaches(vertices_.data() + b.firstVertex, b.vertexCount, *only)) continue;
        backend_->drawGeometry(b.texture.get(), b.blend, vertices_.data() + b.firstVertex, b.vertexCount,
                               indices_.data() + b.firstIndex, b.indexCount);
        if (!counted) continue;
        ++batches_;
        triangles_ += static_cast<int>(b.indexCount / 3);
        if (recordBatches_)
            batchList_.push_back(
                {b.texture ? b.texture->getPath() : "", b.blend, static_cast<int>(b.indexCount / 3)});
    }
}

// The vectors keep their capacity, so later frames reuse the memory. batchTexture_ and batchBlend_
// may stay as they are: with no indices gathered, useBatch() replaces them without a flush.
void Renderer::dropFrame() {
    frameBatches_.clear();
    vertices_.clear();
    indices_.clear();
    batchFirstVertex_ = 0;
    batchFirstIndex_ = 0;
}

// Answers true only when nothing beneath could show through. False is the cautious answer: the
// quad is then simply drawn over the rest.
bool Renderer::coversOutputOpaquely(const Texture* texture, const Vertex* quad, Color4B color,
                                    BlendMode blend) const {
    if (!texture || !texture->isOpaque() || color.a != 255 || captureTarget_ ||
        !backend_->snapsUprightQuads())
        return false;
    // Additive drawing lets what lies beneath shine through, even where the picture is opaque.
    if (blend == BlendMode::ADDITIVE) return false;
    // Upright, corners in drawing order (top-left, top-right, bottom-right, bottom-left).
    if (quad[0].position.y != quad[1].position.y || quad[2].position.y != quad[3].position.y ||
        quad[0].position.x != quad[3].position.x || quad[1].position.x != quad[2].position.x)
        return false;
    // A mirroring transform can swap left and right or top and bottom, so the edges are sorted
    // before they are compared.
    float x0 = std::min(quad[0].position.x, quad[1].position.x),
          x1 = std::max(quad[0].position.x, quad[1].position.x);
    float y0 = std::min(quad[0].position.y, quad[3].position.y),
          y1 = std::max(quad[0].position.y, quad[3].position.y);
    // Pixel centres covered, as the backend fills them.
    auto first = [](float edge) { return std::ceil(edge - 0.5f); };
    // Pixel i has its centre at i + 0.5, so a left edge at 0.4 gives 0 and still covers pixel 0,
    // while 0.6 gives 1 and leaves it bare. On a width of 1280, a right edge at 1279.6 gives 1280
    // and passes; 1279.4 gives 1279 and fails.
    return first(x0) <= 0 && first(y0) <= 0 && first(x1) >= static_cast<float>(getPixelWidth()) &&
           first(y1) >= pixelHeight_;
}

void Renderer::pushQuad(Texture* texture, const Rect& local, float u0, float u1, float vTop, float vBottom,
                        const AffineTransform& toWorld, Color4B color, BlendMode blend) {
    if (local.size.width <= 0 || local.size.height <= 0) return;
    float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
    // Top-left, top-right, bottom-right, bottom-left, split along the top-left/bottom-right
    // diagonal: SDL's software renderer recognises upright quads laid out this way and draws them
    // with its fast rectangle blitters instead of its per-pixel triangle filler.
    const Vertex quad[4] = {{toPixels(toWorld.apply({x0, y1})), {u0, vTop}, color},
                            {toPixels(toWorld.apply({x1, y1})), {u1, vTop}, color},
                            {toPixels(toWorld.apply({x1, y0})), {u1, vBottom}, color},
                            {toPixels(toWorld.apply({x0, y0})), {u0, vBottom}, color}};
    // An opaque picture over the whole output hides everything drawn before it in this frame (the
    // lobby under a treatment's background, the clear under a scene's): none of that is sent.
    if (coversOutputOpaquely(texture, quad, color, blendOverride_.value_or(blend))) {
        // This has to come before useBatch() and base: it empties the arrays and resets the batch
        // start, so the covering quad becomes vertices 0 to 3 of a fresh batch.
        dropFrame();
        clearPending_ = false;
    }
    useBatch(texture, blend);
    // Indices are relative to the batch, not to the whole array: the second quad of a batch has
    // base 4 and adds 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(vertices_.size() - batchFirstVertex_);
    vertices_.insert(vertices_.end(), quad, quad + 4);
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void Renderer::drawTexturedQuad(Texture& texture, const Rect& sourcePixels, const Rect& localRect,
                                const AffineTransform& toWorld, Color4B color, BlendMode blend, bool flipX,
                                bool flipY) {
    float tw = static_cast<float>(texture.getPixelsWide()), th = static_cast<float>(texture.getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    // Pixels become shares of the texture: columns 50 to 100 of a picture 200 wide give u from
    // 0.25 to 0.5. A flip only swaps the two ends; the rectangle stays where it is.
    float u0 = sourcePixels.getMinX() / tw, u1 = sourcePixels.getMaxX() / tw;
    float vTop = sourcePixels.getMinY() / th, vBottom = sourcePixels.getMaxY() / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    pushQuad(&texture, localRect, u0, u1, vTop, vBottom, toWorld, color, blend);
}

void Renderer::drawFrame(const SpriteFrame& frame, const AffineTransform& toWorld, Color4B color,
                         BlendMode blend, bool flipX, bool flipY, const Rect& part) {
    Texture* texture = frame.getTexture().get();
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    Size orig = frame.getOriginalSize();
    Rect d = frame.getDrawRect();
    // A flip mirrors the picture inside the content rectangle, offset included.
    if (flipX) d.origin.x = orig.width - d.getMaxX();
    // In a content height of 100, a draw rectangle from 10 to 40 moves to 60 to 90.
    if (flipY) d.origin.y = orig.height - d.getMaxY();
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    const Rect& src = frame.getRect();
    float uL = src.getMinX() / tw, uR = src.getMaxX() / tw;
    float vT = src.getMinY() / th, vB = src.getMaxY() / th;
    if (flipX) std::swap(uL, uR);
    if (flipY) std::swap(vT, vB);
    // part scales with the content rectangle, not with the drawn picture: a width of 0.3 on a
    // frame 200 points wide keeps 0 to 60, transparent margins included.
    Rect keep(part.getMinX() * orig.width, part.getMinY() * orig.height, part.size.width * orig.width,
              part.size.height * orig.height);
    float x0 = std::max(d.getMinX(), keep.getMinX()), x1 = std::min(d.getMaxX(), keep.getMaxX());
    float y0 = std::max(d.getMinY(), keep.getMinY()), y1 = std::min(d.getMaxY(), keep.getMaxY());
    // Nothing is left when the kept share misses the picture. The size checks also protect the
    // divisions below.
    if (x1 <= x0 || y1 <= y0 || d.size.width <= 0 || d.size.height <= 0) return;
    // Texture coordinates are read at the cut edges, so the picture is cropped and not squeezed.
    // If it spans 0 to 100 with u from 0.2 to 0.6, a cut at 50 gives 0.4; after a flip the same
    // formula runs backwards.
    auto lerpU = [&](float x) { return uL + (uR - uL) * (x - d.getMinX()) / d.size.width; };
    // Node space has y up and the texture has v down, so the bottom edge starts from vB.
    auto lerpV = [&](float y) { return vB + (vT - vB) * (y - d.getMinY()) / d.size.height; };
    pushQuad(texture, Rect(x0, y0, x1 - x0, y1 - y0), lerpU(x0), lerpU(x1), lerpV(y1), lerpV(y0), toWorld,
             color, blend);
}

// Without a texture the quad never counts as covering the output, so even a full black rectangle
// leaves the earlier drawing in the frame.
void Renderer::drawSolidRect(const Rect& localRect, const AffineTransform& toWorld, Color4B color,
                             BlendMode blend) {
    pushQuad(nullptr, localRect, 0, 0, 0, 0, toWorld, color, blend);
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                             const int* indices, std::size_t indexCount, BlendMode blend) {
    STAGE_ASSERT(indexCount % 3 == 0, "Renderer::drawTriangles: index count is not a multiple of 3");
    if (indexCount == 0 || vertexCount == 0) return;
    if (texture && (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)) return;
    // Indices are checked against this call's own vertices, before base is added; afterwards a
    // wrong one could point at another submission's corners.
    for (std::size_t i = 0; i < indexCount; ++i)
        STAGE_ASSERT(indices[i] >= 0 && static_cast<std::size_t>(indices[i]) < vertexCount,
                     "Renderer::drawTriangles: index out of range");
    useBatch(texture, blend);
    // With 6 vertices already in the batch, index 2 of this call is stored as 8.
    int base = static_cast<int>(vertices_.size() - batchFirstVertex_);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        // The caller's vertices stay in world points; only the copy is converted to pixels.
        Vertex v = vertices[i];
        v.position = toPixels(v.position);
        vertices_.push_back(v);
    }
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
}

// --- captures ------------------------------------------------------------------------------------

Texture::Ptr Renderer::createCaptureTarget() {
    SDL_Renderer* r = backend_->sdlRenderer();
    if (!r) return nullptr;
    // A use count of 1 means that only this field still holds the target. It must also match the
    // present output size, which a window resize changes, and have a texture on this renderer.
    if (spareCapture_ && spareCapture_.use_count() == 1 &&
        spareCapture_->getPixelsWide() == getPixelWidth() &&
        spareCapture_->getPixelsHigh() == getPixelHeight() && spareCapture_->getSdlTexture(r))
        return spareCapture_;
    // A target still in use elsewhere lives on through its user's pointer; only this reference to
    // it is replaced.
    spareCapture_ = Texture::createRenderTarget(r, getPixelWidth(), getPixelHeight());
    return spareCapture_;
}

void Renderer::beginCapture(const Texture::Ptr& target) {
    STAGE_ASSERT(!captureTarget_, "Renderer::beginCapture: a capture is already under way");
    if (!target) return;
    // What was gathered so far belongs to the previous target, so it is sent before the switch.
    submit();
    if (!backend_->setTarget(target.get())) {
        renderError(std::string("cannot draw off-screen: ") + SDL_GetError());
        // captureTarget_ stays empty, so drawing goes on into the output and the matching
        // endCapture() does nothing.
        return;
    }
    captureTarget_ = target;
    // Cleared directly, because clearPending_ and clearColor_ belong to the frame and not to the
    // capture.
    backend_->clear({0, 0, 0, 0});
}

void Renderer::endCapture() {
    if (!captureTarget_) return;
    // Must precede setTarget(nullptr), or the captured geometry would be drawn into the output.
    submit();
    backend_->setTarget(nullptr);
    captureTarget_.reset();
}

// --- output --------------------------------------------------------------------------------------

void Renderer::drawPendingFrame() {
    // Drawing on demand: the latest frame is drawn only now that its pixels are wanted.
    auto& director = Director::instance();
    if (drawHandlerInstalled_ && drawingRenderer == this && director.isDrawOnDemand()) director.drawNow();
}

Image Renderer::readPixels() {
    drawPendingFrame();
    // Geometry drawn since the last submit would be absent from the pixels otherwise. After a
    // finished frame nothing is waiting and this sends nothing.
    submit();
    return backend_->readPixels();
}

bool Renderer::saveScreenshot(const std::string& path, std::string* reason) {
    drawPendingFrame();
    auto* sdl = dynamic_cast<SdlRenderBackend*>(backend_.get());
    if (sdl && sdl->isWindow()) {
        // What was presented is gone from the back buffer: draw the frame again, without showing it.
        if (Scene* scene = Director::instance().getRunningScene()) {
            beginFrame();
            scene->visit(*this, AffineTransform::identity());
            submit();
        }
    }
    Image image = readPixels();
    if (image.isEmpty()) {
        std::string why = std::string("cannot read the frame: ") + SDL_GetError();
        if (reason)
            *reason = why;
        else
            renderError(why + " (for \"" + path + "\")");
        return false;
    }
    if (!reason) return image.savePng(path);
    return writePngFile(image, path, *reason);
}

}  // namespace stage
