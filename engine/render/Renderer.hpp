// Renderer: the one place where nodes turn into pixels.
//
// Nodes submit textured, tinted triangles (quads are two) in world design points from their
// draw(); the renderer maps them to the target's pixels (640 points to the pixel height, y up to y
// down), batches consecutive submissions that share a texture and a blend mode, and hands every
// batch to SDL_RenderGeometry in one call. The same code draws into a window, into an off-screen
// software surface (headless runs, screenshots) or, for render textures, into a CPU image with a
// small software rasteriser of our own.
//
// Colours are straight alpha (see BlendMode.hpp): a vertex colour is the tint (r, g, b) and the
// opacity (a); the texel is multiplied by it.
//
// Ownership: the game owns the Renderer (unique_ptr). installAsDrawHandler() makes the Director
// draw through it; the destructor takes the handler back. Textures outlive renderers freely: their
// GPU copies are dropped when the renderer that made them goes. Threads: UI thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace stage {

class Node;
class Scene;
class SpriteFrame;
class RenderBackend;

// One corner of a submitted triangle.
struct Vertex {
    Vec2 position;  // world design points (y up)
    Vec2 texCoord;  // 0–1 across the texture, origin at its top-left; ignored without a texture
    Color4B color;  // tint and opacity (straight alpha)
};

class Renderer {
  public:
    // How a window is drawn: AUTO draws through the GPU unless the GL driver draws on the processor
    // (then as SOFTWARE, with the off-screen surface's fast paths onto the window's surface).
    enum class WindowDrawing { AUTO, GPU, SOFTWARE };
    // Draws into the window through an accelerated SDL renderer (software when there is none, or
    // as asked). Throws stage::Error when SDL cannot make either.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window,
                                                     WindowDrawing drawing = WindowDrawing::AUTO);
    // Whether an SDL renderer's GL driver is a software rasteriser (Mesa's llvmpipe, softpipe).
    static bool rasterisesInSoftware(SDL_Renderer* renderer);
    // Draws into an off-screen RGBA software surface of that many pixels (headless runs, tests).
    static std::unique_ptr<Renderer> createHeadless(int pixelWidth, int pixelHeight);
    // Draws into image on the CPU, one pixel per point (render textures). image must outlive the
    // renderer and keep its size while it is used.
    static std::unique_ptr<Renderer> createForImage(Image& image);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The most recent SDL-backed renderer alive (null without one): where textures go to the GPU.
    static Renderer* current();

    // --- frame ------------------------------------------------------------------------------
    // Makes the Director's draw phase call drawScene() (and keeps the Director's frame size equal
    // to the output size, so a resized window refits the design area).
    void installAsDrawHandler();
    // Clear, visit the scene, flush, present. Before that, textures that background loads just
    // delivered go to the GPU, within a small time budget per frame.
    void drawScene(Scene& scene);
    void setClearColor(Color4B color) { clearColor_ = color; }
    // Starts a frame: clears the target and the batch count.
    void beginFrame();
    // Flushes what is batched and shows the frame (window renderers present; others keep pixels).
    void endFrame();

    // With this on (a window drawn in software has it from the start), an output that keeps its
    // pixels between frames draws only the rectangle where a frame's geometry differs from the
    // last one's, and presents only that; a frame that changed nothing is neither drawn nor
    // presented. The pixels are the same as drawing every frame whole.
    void setDrawingChangesOnly(bool on);
    bool isDrawingChangesOnly() const { return changesOnly_; }
    // The rectangles the last finished frame drew: all of the output, parts of it, or none.
    const std::vector<PixelRect>& getLastFrameDrawnArea() const { return lastDrawn_; }

    // --- submission (from Node::draw) -------------------------------------------------------
    // A rectangle of texture pixels (origin top-left) drawn over localRect (points, y up) carried
    // to the world by toWorld. Flips mirror the picture inside localRect.
    void drawTexturedQuad(Texture& texture, const Rect& sourcePixels, const Rect& localRect,
                          const AffineTransform& toWorld, Color4B color, BlendMode blend, bool flipX = false,
                          bool flipY = false);
    // A frame drawn in its content rectangle (0, 0)–originalSize of node space, honouring its
    // offset; part (0–1 of the content rectangle, y up) keeps only that share (progress bars).
    void drawFrame(const SpriteFrame& frame, const AffineTransform& toWorld, Color4B color, BlendMode blend,
                   bool flipX = false, bool flipY = false, const Rect& part = Rect(0, 0, 1, 1));
    void drawSolidRect(const Rect& localRect, const AffineTransform& toWorld, Color4B color,
                       BlendMode blend = BlendMode::NORMAL);
    // Triangles with world-point vertices; texture null draws the vertex colours alone. indices
    // count must be a multiple of 3 and index into vertices.
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t vertexCount, const int* indices,
                       std::size_t indexCount, BlendMode blend);

    // While set, every submission uses this blend instead of its own (render-texture drawing).
    void setBlendOverride(std::optional<BlendMode> blend) { blendOverride_ = blend; }
    std::optional<BlendMode> getBlendOverride() const { return blendOverride_; }

    // --- off-screen captures (transitions) --------------------------------------------------
    // A render target of the output's pixel size on this renderer (null for CPU renderers). On a GPU
    // the last one is kept and handed out again once its user lets it go: making a new one costs a
    // GL driver tens of milliseconds in the frame that first draws into it. In software it goes at
    // the end of the first frame nobody holds it (it costs only memory to make again).
    Texture::Ptr createCaptureTarget();
    // Sends the following submissions into target, cleared to transparent, until endCapture().
    void beginCapture(const Texture::Ptr& target);
    void endCapture();

    // --- output -----------------------------------------------------------------------------
    // The target size in pixels.
    int getPixelWidth() const;
    int getPixelHeight() const;
    // Pixels per design point.
    float getPointScale() const;
    // The current frame's pixels (what the last drawScene() produced). The renderer installed as
    // the draw handler first draws the latest frame if the Director skipped it (drawing on demand).
    Image readPixels();
    // The current frame as a PNG. Window renderers draw the running scene once more into the back
    // buffer for it (what was presented is gone). False when it fails: with a console error, or,
    // when reason is given, with the reason there and nothing said.
    bool saveScreenshot(const std::string& path, std::string* reason = nullptr);

    // --- statistics -------------------------------------------------------------------------
    // Batches (draw calls) and triangles of the last finished frame, and of the frame being drawn.
    int getLastFrameBatches() const { return lastBatches_; }
    int getLastFrameTriangles() const { return lastTriangles_; }
    int getBatches() const { return batches_; }
    // Seconds the last frame drawn spent sending pictures to the renderer at their first draw.
    double getLastDrawUploadSeconds() const { return lastDrawUploadSeconds_; }
    // With recording on, each finished frame keeps a list of its batches (frame statistics).
    struct BatchRecord {
        std::string texture;  // the texture's path or key; empty for untextured geometry
        BlendMode blend;
        int triangles;
    };
    void setBatchRecording(bool on) { recordBatches_ = on; }
    const std::vector<BatchRecord>& getLastFrameBatchList() const { return lastBatchList_; }

    SDL_Renderer* getSdlRenderer() const;
    bool isSoftwareImage() const { return imageTarget_ != nullptr; }

  private:
    explicit Renderer(std::unique_ptr<RenderBackend> backend, Image* imageTarget);
    // Closes the batch being gathered; the frame's batches wait for submit().
    void flush();
    // Sends the frame so far to the backend (the pending clear first), then forgets it. closing: the
    // frame ends here (only then can it be drawn as what changed since the last one).
    void submit(bool closing = false);
    // Sends the frame's batches, after the clear when clear; counted in the statistics unless they
    // are the same batches sent again. With only, just those that reach it.
    void send(bool clear, bool counted = true, const PixelRect* only = nullptr);
    // Forgets what the frame gathered so far, unsent.
    void dropFrame();
    // The quad (four pixel-space corners) is an opaque picture drawn over the whole output.
    bool coversOutputOpaquely(const Texture* texture, const Vertex* quad, Color4B color,
                              BlendMode blend) const;
    void uploadFreshTextures();
    // Starts or continues the batch for texture and blend (override applied), flushing on change.
    void useBatch(Texture* texture, BlendMode blend);
    // A rectangle in node space whose left/right edges show u0/u1 and top/bottom edges v0/v1.
    void pushQuad(Texture* texture, const Rect& local, float u0, float u1, float vTop, float vBottom,
                  const AffineTransform& toWorld, Color4B color, BlendMode blend);
    Vec2 toPixels(Vec2 world) const {
        return {(world.x + leftBar_) * scale_, pixelHeight_ - (world.y + bottomBar_) * scale_};
    }
    // Covers the frame beside a design area narrower than it.
    void drawBars();
    void refreshOutputSize();
    void drawPendingFrame();

    std::unique_ptr<RenderBackend> backend_;
    Image* imageTarget_ = nullptr;
    Color4B clearColor_{0, 0, 0, 255};
    std::optional<BlendMode> blendOverride_;
    bool drawHandlerInstalled_ = false;

    // The frame's geometry: closed batches, then the one being gathered (from batchFirst*). Indices
    // count from their batch's first vertex. A frame goes to the backend only when it ends or its
    // pixels are needed, so a picture that covers the output can drop what lies beneath it.
    struct Batch {
        Texture::Ptr texture;
        BlendMode blend;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<Batch> frameBatches_;
    Texture::Ptr batchTexture_;
    BlendMode batchBlend_ = BlendMode::NORMAL;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t batchFirstVertex_ = 0, batchFirstIndex_ = 0;
    bool clearPending_ = false;

    bool changesOnly_ = false;
    FrameDamage damage_;
    bool frameSplit_ = false;  // part of this frame was sent before it ended (a capture)
    std::vector<PixelRect> lastDrawn_;
    std::vector<FrameDamage::Piece> pieces_;

    Texture::Ptr captureTarget_;
    Texture::Ptr spareCapture_;  // the last capture target, for the next transition
    float scale_ = 1;
    float pixelHeight_ = 0;
    float leftBar_ = 0;  // points; the Director's, for the renderers that draw its scene
    float bottomBar_ = 0;
    int batches_ = 0, triangles_ = 0, lastBatches_ = 0, lastTriangles_ = 0;
    double lastDrawUploadSeconds_ = 0;
    bool recordBatches_ = false;
    std::vector<BatchRecord> batchList_, lastBatchList_;
};

}  // namespace stage
