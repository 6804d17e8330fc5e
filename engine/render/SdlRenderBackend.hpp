// SdlRenderBackend: batches through SDL_RenderGeometry on an SDL renderer — the window's, or a
// software renderer on an off-screen surface for headless runs. In software its output keeps its
// pixels between frames, and drawing can be clipped to the part of a frame that changed.
// Internal to the render module.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.hpp"

namespace stage {

class SdlRenderBackend : public RenderBackend {
  public:
    // Owns renderer (and surface, for off-screen drawing); window is borrowed. A software renderer
    // of a window draws on the window's surface, with the same fast paths as off-screen.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    ~SdlRenderBackend() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    float pointScale() const override;
    void clear(Color4B color) override;
    void drawGeometry(Texture* texture, BlendMode blend, const Vertex* vertices, std::size_t vertexCount,
                      const int* indices, std::size_t indexCount) override;
    void present(const std::vector<PixelRect>& changed) override;
    Image readPixels() override;
    bool setTarget(Texture* target) override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    bool isWindow() const { return window_ != nullptr; }
    bool snapsUprightQuads() const override { return software_; }
    bool keepsSpareCapture() const override { return !software_; }
    bool keepsFrame() override;
    void setDrawClip(const PixelRect* clip) override;
    bool takeInexactCut() override;
    // The whole-pixel edge an upright rectangle's edge is drawn at in software.
    static float snapToCentre(float edge);

  private:
    // SDL's software renderer fills untextured upright quads with plain alpha blending whatever
    // blend is asked for; other blends of untextured geometry are drawn from this white picture of
    // the output's size instead (texture coordinates = pixel positions, so any quad maps exactly).
    SDL_Texture* whiteFor(int width, int height);
    // SDL's software renderer fills turned triangles pixel by pixel through a generic, slow path,
    // while it copies turned rectangles (SDL_RenderCopyEx) several times faster. A quad of four
    // vertices in order round it, indexed (0, 1, 2, 0, 2, 3), that is a turned or mirrored rectangle
    // of whole texels with one colour is drawn that way (any corner may come first, so particles'
    // bottom-left-first quads qualify); false leaves it to SDL_RenderGeometry.
    bool copyTurnedQuad(SDL_Texture* texture, const SDL_Vertex* quad);
    // Gathers an upright rectangle (four corners) for SDL's rectangle path.
    void addRectangle(const SDL_Vertex* quad);
    // Gathers a triangle for SDL's software filler: left out when it misses the target, cut in two
    // while it is too big for the filler's 32-bit arithmetic (a tall or huge screen, a far corner).
    void addSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureW,
                         int textureH, int depth);
    // Whether the four corners of a quad have one colour.
    static bool oneColour(const SDL_Vertex* quad);
    // Whether our own fillers may draw a quad of this texture onto the output surface: drawing
    // directly, one colour, and a streaming ARGB8888 texture (whose texels can be read); tw and th
    // then hold its size.
    bool ownFillerTakes(SDL_Texture* texture, const SDL_Vertex* quad, int& tw, int& th) const;
    // Off-screen, onto the output surface itself: a turned or mirrored picture rectangle of one
    // colour, from a texture whose pixels can be read, blended in one pass of our own; false leaves
    // it to the paths above.
    bool blendTurnedQuad(SDL_Texture* texture, const SDL_Vertex* quad);
    // Off-screen, onto the output surface itself: whether an upright rectangle (whole pixels) is a
    // scaled picture of one colour we can draw, and its source and destination as SDL reads them.
    bool uprightRectOf(SDL_Texture* texture, const SDL_Vertex* quad, SDL_Rect& src, SDL_Rect& dst) const;
    // An upright quad's source (in a texture tw x th) and destination rectangles as SDL reads them.
    static void sdlRectsOf(const SDL_Vertex* quad, int tw, int th, SDL_Rect& src, SDL_Rect& dst);
    // Off-screen, onto the output surface: a translucent upright rectangle of one colour, blended
    // with SDL's arithmetic four pixels at a time (SDL's fill goes pixel by pixel). False leaves it
    // to SDL.
    bool fillSolidRect(const SDL_Vertex* quad);
    // Makes captureStandIn_ of that size; false when it cannot be made.
    bool standInFor(int width, int height);
    // SDL's software renderer scales a picture rectangle that overhangs the output into a new
    // temporary surface of its whole size on every draw (a 3.5 MB mapping a frame for each
    // background), and blends scaled pictures through its slow generic blitter. This draws only the
    // part that shows, in one pass where it can, with exactly SDL's texels and arithmetic: the same
    // pixels. False leaves the rectangle to SDL.
    bool blitScaledRect(SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect& src,
                        const SDL_Rect& dst);

    // Whether the fast paths below may write the surface being drawn on (refreshed for a window).
    bool drawsDirectly();
    // surface_ from a software-drawn window (a resize replaces its surface).
    void refreshWindowSurface();
    // The pixels drawing may write: the clip, or the whole surface.
    SDL_Rect drawArea() const;
    // Notes a picture SDL cuts at the clip inexactly (scaled or turned) when its bounds
    // (x0, y0, x1, y1 in pixels) cross the clip's edge.
    void noteSdlCut(float x0, float y0, float x1, float y1);
    // A window event that leaves the window's surface without the frame shown (a resize, the
    // window uncovered).
    static int watchWindow(void* backend, SDL_Event* event);

    bool software_ = false;
    bool ownsSurface_;     // headless: the off-screen surface is ours
    bool direct_ = false;  // drawsDirectly() for the batch being drawn
    // glFlush, for an OpenGL renderer: called after each present (see present()).
    void (*glFlush_)() = nullptr;
    bool drawingToTarget_ = false;
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* captureOnSurface_ = nullptr;  // the capture being drawn on the output surface
    // A readable texture of the output's size: the frame set aside while a capture is drawn on the
    // output surface, then the capture itself, drawn instead of its target...
    SDL_Texture* captureStandIn_ = nullptr;
    SDL_Texture* standingFor_ = nullptr;  // ...until the frame ends
    std::vector<std::uint8_t> swapRow_;   // one row, for the frame and the capture to change places
    SDL_Surface* scratch_ = nullptr;      // scaled parts of overhanging rectangles, for SDL to blend
    int whiteW_ = 0, whiteH_ = 0;
    SDL_Window* window_;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    bool inexactCut_ = false;
    // The window surface the last frame was presented on, and whether it still shows that frame.
    SDL_Surface* shownSurface_ = nullptr;
    int shownW_ = 0, shownH_ = 0;
    bool frameLost_ = true;
    std::vector<SDL_Rect> shownRects_;
    std::vector<SDL_Vertex> sdlVertices_;
    float targetW_ = 0, targetH_ = 0;  // output pixels, for the batch being drawn
    std::vector<SDL_Vertex> safeVertices_;
    std::vector<int> safeIndices_;
};

}  // namespace stage
