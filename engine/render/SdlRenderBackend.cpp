#include "engine/render/SdlRenderBackend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Director.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScaledRectPart.hpp"
#include "engine/render/SurfaceQuadBlend.hpp"
#include "engine/render/Texture.hpp"

namespace stage {
namespace {

SDL_BlendMode toSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::ADDITIVE:
            return SDL_BLENDMODE_ADD;
        case BlendMode::REPLACE:
            return SDL_BLENDMODE_NONE;
        case BlendMode::NORMAL:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

void SdlRenderBackend::refreshWindowSurface() {
    // A window drawn in software: SDL's renderer draws on the window's surface, which a resize
    // replaces, so it is asked for again before it is used.
    if (window_ && software_) surface_ = SDL_GetWindowSurface(window_);
}

bool SdlRenderBackend::drawsDirectly() {
    refreshWindowSurface();
    if (!surface_ || drawingToTarget_) return false;
    // Ours, or the window's with the same channels and no alpha (which nothing shown reads).
    const Uint32 format = surface_->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

float SdlRenderBackend::snapToCentre(float edge) {
    return std::ceil(edge - 0.5f);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : ownsSurface_(surface != nullptr), renderer_(renderer), surface_(surface), window_(window) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (window_ && known && std::string_view(info.name).substr(0, 6) == "opengl")
        glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (window_ && software_) SDL_AddEventWatch(watchWindow, this);
}

int SdlRenderBackend::watchWindow(void* backend, SDL_Event* event) {
    auto* self = static_cast<SdlRenderBackend*>(backend);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->window_)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                self->frameLost_ = true;
                break;
            default:
                break;
        }
    }
    return 0;
}

bool SdlRenderBackend::keepsFrame() {
    if (!software_ || drawingToTarget_) return false;
    if (!window_) return surface_ != nullptr;
    refreshWindowSurface();
    return surface_ && !frameLost_ && surface_ == shownSurface_ && surface_->w == shownW_ &&
           surface_->h == shownH_;
}

SDL_Rect SdlRenderBackend::drawArea() const {
    if (clipped_) return clip_;
    return {0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
}

void SdlRenderBackend::setDrawClip(const PixelRect* clip) {
    SDL_RenderFlush(renderer_);
    clipped_ = clip != nullptr;
    if (clip) clip_ = {clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, clip ? &clip_ : nullptr);
    // Our own fillers write the surface directly, within its clip.
    refreshWindowSurface();
    if (surface_) SDL_SetClipRect(surface_, clip ? &clip_ : nullptr);
}

bool SdlRenderBackend::takeInexactCut() {
    const bool cut = inexactCut_;
    inexactCut_ = false;
    return cut;
}

void SdlRenderBackend::noteSdlCut(float x0, float y0, float x1, float y1) {
    if (!clipped_) return;
    const auto left = static_cast<float>(clip_.x), top = static_cast<float>(clip_.y),
               right = static_cast<float>(clip_.x + clip_.w), bottom = static_cast<float>(clip_.y + clip_.h);
    const bool misses = x1 <= left || x0 >= right || y1 <= top || y0 >= bottom;
    const bool inside = x0 >= left && x1 <= right && y0 >= top && y1 <= bottom;
    if (!misses && !inside) inexactCut_ = true;
}

SdlRenderBackend::~SdlRenderBackend() {
    if (window_ && software_) SDL_DelEventWatch(watchWindow, this);
    Texture::dropGpuCopies(renderer_);
    if (white_) SDL_DestroyTexture(white_);
    if (scratch_) SDL_FreeSurface(scratch_);
    if (captureStandIn_) SDL_DestroyTexture(captureStandIn_);
    SDL_DestroyRenderer(renderer_);
    if (surface_ && ownsSurface_) SDL_FreeSurface(surface_);
}

int SdlRenderBackend::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float SdlRenderBackend::pointScale() const {
    return static_cast<float>(pixelHeight()) / Director::DESIGN_HEIGHT;
}

void SdlRenderBackend::clear(Color4B color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // SDL's clear ignores the clip; a fill of the output keeps to it.
    if (clipped_)
        SDL_RenderFillRect(renderer_, nullptr);
    else
        SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderBackend::whiteFor(int width, int height) {
    if (white_ && whiteW_ == width && whiteH_ == height) return white_;
    if (white_) SDL_DestroyTexture(white_);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    whiteW_ = width;
    whiteH_ = height;
    if (!white_) return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xffffffffu);
    SDL_UpdateTexture(white_, nullptr, pixels.data(), width * 4);
    return white_;
}

void SdlRenderBackend::drawGeometry(Texture* texture, BlendMode blend, const Vertex* vertices,
                                    std::size_t vertexCount, const int* indices, std::size_t indexCount) {
    SDL_Texture* sdlTexture = nullptr;
    bool solidFromWhite = false;
    if (texture) {
        sdlTexture = texture->getSdlTexture(renderer_);
        if (!sdlTexture) return;
        if (sdlTexture == standingFor_) {
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(sdlTexture, &mode);
            SDL_SetTextureBlendMode(captureStandIn_, mode);
            sdlTexture = captureStandIn_;
        }
    } else if (blend != BlendMode::NORMAL) {
        sdlTexture = whiteFor(std::max(pixelWidth(), 1), std::max(pixelHeight(), 1));
        solidFromWhite = sdlTexture != nullptr;
    }
    // An opaque picture drawn untinted and unfaded looks the same copied as blended, and SDL's
    // software renderer copies (and scales, for the 0.75 art) several times faster than it blends.
    bool copyOpaque =
        software_ && sdlTexture && !solidFromWhite && texture->isOpaque() && blend == BlendMode::NORMAL;
    for (std::size_t i = 0; copyOpaque && i < vertexCount; ++i)
        copyOpaque = vertices[i].color == Color4B{255, 255, 255, 255};
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, copyOpaque ? SDL_BLENDMODE_NONE : toSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
    sdlVertices_.resize(vertexCount);
    float invW = 1.0f / static_cast<float>(std::max(whiteW_, 1)),
          invH = 1.0f / static_cast<float>(std::max(whiteH_, 1));
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_FPoint uv{v.texCoord.x, v.texCoord.y};
        if (solidFromWhite)
            uv = {std::clamp(v.position.x * invW, 0.0f, 1.0f), std::clamp(v.position.y * invH, 0.0f, 1.0f)};
        sdlVertices_[i] = {{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, uv};
    }
    if (!software_) {
        SDL_RenderGeometry(renderer_, sdlTexture, sdlVertices_.data(), static_cast<int>(vertexCount), indices,
                           static_cast<int>(indexCount));
        return;
    }
    direct_ = drawsDirectly();
    // Software: turned rectangles as copies, upright ones to SDL's rectangle path, the rest as
    // triangles cut to sizes SDL's filler can take, in submission order.
    int textureW = 0, textureH = 0;
    if (sdlTexture) SDL_QueryTexture(sdlTexture, nullptr, nullptr, &textureW, &textureH);
    targetW_ = static_cast<float>(pixelWidth());
    targetH_ = static_cast<float>(pixelHeight());
    const bool copies = sdlTexture && !solidFromWhite;
    safeVertices_.clear();
    safeIndices_.clear();
    auto flushPending = [&] {
        if (safeIndices_.empty()) return;
        SDL_RenderGeometry(renderer_, sdlTexture, safeVertices_.data(),
                           static_cast<int>(safeVertices_.size()), safeIndices_.data(),
                           static_cast<int>(safeIndices_.size()));
        safeVertices_.clear();
        safeIndices_.clear();
    };
    for (std::size_t i = 0; i + 2 < indexCount;) {
        int b = indices[i];
        bool quadLayout = i + 5 < indexCount && b >= 0 && static_cast<std::size_t>(b) + 3 < vertexCount &&
                          indices[i + 1] == b + 1 && indices[i + 2] == b + 2 && indices[i + 3] == b &&
                          indices[i + 4] == b + 2 && indices[i + 5] == b + 3;
        if (quadLayout) {
            const SDL_Vertex* q = &sdlVertices_[static_cast<std::size_t>(b)];
            // Upright with the first corner at the top-left: SDL's own rectangle path takes it.
            bool sdlRectangle = q[0].position.y == q[1].position.y && q[0].position.x == q[3].position.x &&
                                q[0].position.x < q[1].position.x && q[0].position.y < q[3].position.y;
            if (sdlRectangle) {
                // SDL truncates the rectangle's corner and size to whole pixels, which loses the last
                // row of a picture ending at 639.875 (the 0.75 art): edges go to the first pixel
                // centre at or after them, so the rectangle covers exactly the centres it contains.
                SDL_Vertex* v = &sdlVertices_[static_cast<std::size_t>(b)];
                for (int k = 0; k < 4; ++k) {
                    v[k].position.x = snapToCentre(v[k].position.x);
                    v[k].position.y = snapToCentre(v[k].position.y);
                }
                if (!sdlTexture && blend == BlendMode::NORMAL) {
                    flushPending();
                    if (fillSolidRect(v)) {
                        i += 6;
                        continue;
                    }
                }
                SDL_Rect src, dst;
                if (copies && uprightRectOf(sdlTexture, v, src, dst)) {
                    flushPending();
                    if (blitScaledRect(sdlTexture, v, src, dst)) {
                        i += 6;
                        continue;
                    }
                }
                if (copies) {
                    // SDL scales a rectangle it cuts from the cut's corner, a texel off the whole
                    // picture's in places; unscaled, it cuts exactly.
                    sdlRectsOf(v, textureW, textureH, src, dst);
                    if (src.w != dst.w || src.h != dst.h)
                        noteSdlCut(v[0].position.x, v[0].position.y, v[2].position.x, v[2].position.y);
                }
                addRectangle(v);
                i += 6;
                continue;
            }
            if (copies) {
                // Copies go after what was gathered before them.
                flushPending();
                if ((blend == BlendMode::NORMAL && blendTurnedQuad(sdlTexture, q)) ||
                    copyTurnedQuad(sdlTexture, q)) {
                    i += 6;
                    continue;
                }
            }
        }
        auto corner = [&](std::size_t k) -> const SDL_Vertex& {
            return sdlVertices_[static_cast<std::size_t>(indices[k])];
        };
        if (indices[i] >= 0 && indices[i + 1] >= 0 && indices[i + 2] >= 0 &&
            static_cast<std::size_t>(std::max({indices[i], indices[i + 1], indices[i + 2]})) < vertexCount)
            addSafeTriangle(corner(i), corner(i + 1), corner(i + 2), textureW, textureH, 0);
        i += 3;
    }
    flushPending();
}

void SdlRenderBackend::addRectangle(const SDL_Vertex* q) {
    if (q[2].position.x < 0 || q[2].position.y < 0 || q[0].position.x > targetW_ ||
        q[0].position.y > targetH_)
        return;
    const int first = static_cast<int>(safeVertices_.size());
    safeVertices_.insert(safeVertices_.end(), q, q + 4);
    for (int k : {0, 1, 2, 0, 2, 3})
        safeIndices_.push_back(first + k);
}

void SdlRenderBackend::addSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                       int textureW, int textureH, int depth) {
    const SDL_Vertex* v[3] = {&a, &b, &c};
    float minX = a.position.x, maxX = minX, minY = a.position.y, maxY = minY;
    for (const SDL_Vertex* p : v) {
        if (!std::isfinite(p->position.x) || !std::isfinite(p->position.y)) return;
        minX = std::min(minX, p->position.x), maxX = std::max(maxX, p->position.x);
        minY = std::min(minY, p->position.y), maxY = std::max(maxY, p->position.y);
    }
    // Nothing of it on the target: SDL need not see it at all.
    if (maxX < 0 || maxY < 0 || minX > targetW_ || minY > targetH_) return;
    // SDL works in 32-bit integers on twice the pixel coordinates. It multiplies the last corner's
    // texel position by eight times the triangle's area, so the corner with the smallest texel
    // position goes last (turning the order keeps the triangle's winding); and its edge products
    // grow with a corner's distance from the target. A triangle still past either is cut at the
    // middle of its longest edge.
    auto texelOf = [&](const SDL_Vertex& p) {
        return std::max(std::fabs(double{p.tex_coord.x}) * textureW,
                        std::fabs(double{p.tex_coord.y}) * textureH);
    };
    int last = 2;
    for (int k = 0; k < 2; ++k)
        if (texelOf(*v[k]) < texelOf(*v[last])) last = k;
    double longest = 0, farthest = 0;
    int edge = 0;
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint &p = v[k]->position, &q = v[(k + 1) % 3]->position;
        double length = std::hypot(double{q.x} - p.x, double{q.y} - p.y);
        if (length > longest) longest = length, edge = k;
        farthest = std::max({farthest, std::fabs(double{p.x}), std::fabs(double{p.y})});
    }
    const double area8 =
        8 *
        std::fabs((double{b.position.x} - a.position.x) * (double{c.position.y} - a.position.y) -
                  (double{b.position.y} - a.position.y) * (double{c.position.x} - a.position.x)) /
        2;
    constexpr double LIMIT = 1 << 30;  // half of what fits, for SDL's own rounding
    const bool fits = area8 * (texelOf(*v[last]) + 1) <= LIMIT &&
                      4 * (longest + 2) * (farthest + std::max(targetW_, targetH_) + 2) <= LIMIT;
    if (!fits && depth < 40) {
        const SDL_Vertex &p = *v[edge], &q = *v[(edge + 1) % 3], &r = *v[(edge + 2) % 3];
        auto mix = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
        SDL_Vertex middle{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                          {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b),
                           mix(p.color.a, q.color.a)},
                          {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
        addSafeTriangle(p, middle, r, textureW, textureH, depth + 1);
        addSafeTriangle(middle, q, r, textureW, textureH, depth + 1);
        return;
    }
    const int first = static_cast<int>(safeVertices_.size());
    safeVertices_.insert(safeVertices_.end(), {*v[(last + 1) % 3], *v[(last + 2) % 3], *v[last]});
    for (int k = 0; k < 3; ++k)
        safeIndices_.push_back(first + k);
}

bool SdlRenderBackend::oneColour(const SDL_Vertex* q) {
    auto same = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    return same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
}

bool SdlRenderBackend::ownFillerTakes(SDL_Texture* texture, const SDL_Vertex* q, int& tw, int& th) const {
    if (!direct_ || !oneColour(q)) return false;
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(texture, &format, &access, &tw, &th) == 0 &&
           access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_ARGB8888;
}

void SdlRenderBackend::sdlRectsOf(const SDL_Vertex* q, int tw, int th, SDL_Rect& src, SDL_Rect& dst) {
    // Texel edges truncated from the texture coordinates, in float, as SDL computes them.
    src = {static_cast<int>(q[0].tex_coord.x * static_cast<float>(tw)),
           static_cast<int>(q[0].tex_coord.y * static_cast<float>(th)), 0, 0};
    src.w = static_cast<int>(q[2].tex_coord.x * static_cast<float>(tw) - static_cast<float>(src.x));
    src.h = static_cast<int>(q[2].tex_coord.y * static_cast<float>(th) - static_cast<float>(src.y));
    dst = {static_cast<int>(q[0].position.x), static_cast<int>(q[0].position.y),
           static_cast<int>(q[2].position.x - q[0].position.x),
           static_cast<int>(q[2].position.y - q[0].position.y)};
}

bool SdlRenderBackend::uprightRectOf(SDL_Texture* texture, const SDL_Vertex* q, SDL_Rect& src,
                                     SDL_Rect& dst) const {
    int tw = 0, th = 0;
    if (!ownFillerTakes(texture, q, tw, th)) return false;
    // The rectangles exactly as SDL reads the quad, the source kept inside the picture.
    sdlRectsOf(q, tw, th, src, dst);
    const SDL_Rect picture{0, 0, tw, th};
    if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&src, &picture, &src)) return false;
    // Unscaled, SDL blits just the part that shows, with its fast blitters.
    return dst.w > 0 && dst.h > 0 && (src.w != dst.w || src.h != dst.h);
}

bool SdlRenderBackend::blitScaledRect(SDL_Texture* texture, const SDL_Vertex* q, const SDL_Rect& src,
                                      const SDL_Rect& dst) {
    SDL_Rect part;
    const SDL_Rect area = drawArea();
    if (!SDL_IntersectRect(&dst, &area, &part)) return true;
    const bool overhangs =
        dst.x < 0 || dst.y < 0 || dst.x + dst.w > surface_->w || dst.y + dst.h > surface_->h;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    const QuadTint mod{q[0].color.r, q[0].color.g, q[0].color.b, q[0].color.a};
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)
        return false;
    // What SDL still holds must land first: this writes the surface directly.
    SDL_RenderFlush(renderer_);
    void* texels = nullptr;
    int texPitch = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (SDL_LockTexture(texture, nullptr, &texels, &texPitch) != 0) return false;
    const ArgbPixels picture{static_cast<std::uint32_t*>(texels), tw, th, texPitch};
    const PixelRect from{src.x, src.y, src.w, src.h}, whole{dst.x, dst.y, dst.w, dst.h},
        shown{part.x, part.y, part.w, part.h};
    bool drawn = true;
    if (overhangs && blend == SDL_BLENDMODE_BLEND && !modulated) {
        // SDL blends its scaled temporary with its own fast blitter here, whose rounding differs
        // from the generic one's: scale the part into a kept surface, a band of rows at a time, and
        // let SDL blend that.
        constexpr int BAND = 32;
        if (!scratch_ || scratch_->w < part.w) {
            if (scratch_) SDL_FreeSurface(scratch_);
            scratch_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(part.w, surface_->w), BAND, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
        }
        drawn = scratch_ != nullptr;
        if (drawn) SDL_SetSurfaceBlendMode(scratch_, blend);
        for (int y = 0; drawn && y < part.h; y += BAND) {
            const PixelRect band{part.x, part.y + y, part.w, std::min(BAND, part.h - y)};
            scaleRectPart(picture, from, whole, band, static_cast<std::uint32_t*>(scratch_->pixels),
                          scratch_->pitch);
            SDL_Rect at{0, 0, band.w, band.h}, to{band.x, band.y, band.w, band.h};
            drawn = SDL_BlitSurface(scratch_, &at, surface_, &to) == 0;
        }
    } else {
        // Everything else SDL draws through its generic blitters, whose arithmetic this repeats.
        blendRectPart(
            {static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch},
            picture, from, whole, shown,
            blend == SDL_BLENDMODE_NONE    ? PartBlend::COPY
            : blend == SDL_BLENDMODE_BLEND ? PartBlend::OVER
                                           : PartBlend::ADD,
            mod);
    }
    SDL_UnlockTexture(texture);
    return drawn;
}

bool SdlRenderBackend::fillSolidRect(const SDL_Vertex* q) {
    if (!direct_ || !oneColour(q)) return false;
    // SDL's reading of the rectangle: whole pixels, at least one wide and high.
    SDL_Rect rect{static_cast<int>(q[0].position.x), static_cast<int>(q[0].position.y),
                  std::max(static_cast<int>(q[2].position.x - q[0].position.x), 1),
                  std::max(static_cast<int>(q[2].position.y - q[0].position.y), 1)};
    const SDL_Color c = q[0].color;
    // Opaque fills are SDL's plain fills, fast already.
    if (c.a == 255) return false;
    // What SDL still holds must land first: this writes the surface directly.
    SDL_RenderFlush(renderer_);
    SDL_Rect part;
    const SDL_Rect area = drawArea();
    if (c.a == 0 || !SDL_IntersectRect(&rect, &area, &part)) return true;
    fillRectPart({static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch},
                 {part.x, part.y, part.w, part.h}, {c.r, c.g, c.b, c.a});
    return true;
}

bool SdlRenderBackend::blendTurnedQuad(SDL_Texture* texture, const SDL_Vertex* q) {
    int tw = 0, th = 0;
    if (!ownFillerTakes(texture, q, tw, th)) return false;
    // What SDL still holds must land first: this writes the surface directly.
    SDL_RenderFlush(renderer_);
    void* texels = nullptr;
    int texPitch = 0;
    if (SDL_LockTexture(texture, nullptr, &texels, &texPitch) != 0) return false;
    QuadCorner corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = {q[k].position.x, q[k].position.y, q[k].tex_coord.x * static_cast<float>(tw),
                      q[k].tex_coord.y * static_cast<float>(th)};
    const SDL_Rect area = drawArea();
    const PixelRect clip{area.x, area.y, area.w, area.h};
    bool drawn = blendParallelogram(
        {static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch},
        {static_cast<std::uint32_t*>(texels), tw, th, texPitch}, corners,
        {q[0].color.r, q[0].color.g, q[0].color.b, q[0].color.a}, &clip);
    SDL_UnlockTexture(texture);
    return drawn;
}

bool SdlRenderBackend::copyTurnedQuad(SDL_Texture* texture, const SDL_Vertex* q) {
    if (!oneColour(q)) return false;
    // Edges in pixels: e along the picture's rows (left to right), f down its columns.
    float ex = q[1].position.x - q[0].position.x, ey = q[1].position.y - q[0].position.y;
    float fx = q[3].position.x - q[0].position.x, fy = q[3].position.y - q[0].position.y;
    float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
    if (w < 1 || h < 1) return false;
    // A rectangle: right angles, and the fourth corner where the other three say.
    if (std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;
    float cx = q[0].position.x + ex + fx - q[2].position.x, cy = q[0].position.y + ey + fy - q[2].position.y;
    // The slack grows with the size: a big turned picture on a tall screen misses by a few hundredths
    // of a pixel after its transforms, and would otherwise go to the much slower triangle filler.
    const float slack = 0.01f + 1e-4f * (w + h);
    if (std::fabs(cx) > slack || std::fabs(cy) > slack) return false;
    // Turning e a quarter clockwise (y down) gives f's direction unless the picture is mirrored.
    bool mirrored = (-ey * fx + ex * fy) < 0;

    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    float u0 = q[0].tex_coord.x * static_cast<float>(tw), u1 = q[1].tex_coord.x * static_cast<float>(tw);
    float v0 = q[0].tex_coord.y * static_cast<float>(th), v3 = q[3].tex_coord.y * static_cast<float>(th);
    // The quad must show whole texels, the same along each edge.
    if (q[3].tex_coord.x != q[0].tex_coord.x || q[1].tex_coord.y != q[0].tex_coord.y) return false;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v3) || u0 == u1 || v0 == v3) return false;
    SDL_Rect src{
        static_cast<int>(std::round(std::min(u0, u1))), static_cast<int>(std::round(std::min(v0, v3))),
        static_cast<int>(std::round(std::fabs(u1 - u0))), static_cast<int>(std::round(std::fabs(v3 - v0)))};
    int flip = SDL_FLIP_NONE;
    if (u0 > u1) flip |= SDL_FLIP_HORIZONTAL;
    if ((v0 > v3) != mirrored) flip |= SDL_FLIP_VERTICAL;
    float midX = (q[0].position.x + q[2].position.x) / 2, midY = (q[0].position.y + q[2].position.y) / 2;
    SDL_FRect dst{midX - w / 2, midY - h / 2, w, h};
    double angle = std::atan2(ey, ex) * 180.0 / M_PI;
    noteSdlCut(std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x}) - 1,
               std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y}) - 1,
               std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x}) + 1,
               std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y}) + 1);
    SDL_SetTextureColorMod(texture, q[0].color.r, q[0].color.g, q[0].color.b);
    SDL_SetTextureAlphaMod(texture, q[0].color.a);
    bool ok = SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                                static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return ok;
}

void SdlRenderBackend::present(const std::vector<PixelRect>& changed) {
    // A frame that drew no capture on the output surface: the stand-in, the output's size, goes
    // until the next one (a transition's frames each draw one).
    if (!standingFor_ && !captureOnSurface_ && captureStandIn_) {
        SDL_DestroyTexture(captureStandIn_);
        captureStandIn_ = nullptr;
    }
    standingFor_ = nullptr;
    if (!window_) {
        SDL_RenderFlush(renderer_);  // the surface holds the finished frame
        return;
    }
    if (software_) {
        // The window's surface goes to the screen where it changed, and not at all when nothing did.
        SDL_RenderFlush(renderer_);
        refreshWindowSurface();
        if (!surface_) return;
        shownRects_.clear();
        for (const PixelRect& r : changed)
            shownRects_.push_back({r.x, r.y, r.w, r.h});
        const bool whole = shownRects_.size() == 1 && shownRects_[0].x <= 0 && shownRects_[0].y <= 0 &&
                           shownRects_[0].w >= surface_->w && shownRects_[0].h >= surface_->h;
        if (whole || frameLost_)
            SDL_UpdateWindowSurface(window_);
        else if (!shownRects_.empty())
            SDL_UpdateWindowSurfaceRects(window_, shownRects_.data(), static_cast<int>(shownRects_.size()));
        shownSurface_ = surface_;
        shownW_ = surface_->w;
        shownH_ = surface_->h;
        frameLost_ = false;
        return;
    }
    SDL_RenderPresent(renderer_);
    // A swap that shows nothing (an off-screen window's pbuffer) does not hand the frame to the
    // driver; Mesa's software rasteriser then keeps gathering frames and draws a second of them
    // at once, in whichever frame next changes target: the lobby's first frame took 50-70 ms.
    // After a swap that did hand it over, the flush costs nothing.
    if (glFlush_) glFlush_();
}

Image SdlRenderBackend::readPixels() {
    SDL_RenderFlush(renderer_);
    Image image(pixelWidth(), pixelHeight());
    if (image.isEmpty()) return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                             image.getWidth() * 4) != 0)
        return {};
    return image;
}

bool SdlRenderBackend::standInFor(int width, int height) {
    if (captureStandIn_) {
        int w = 0, h = 0;
        SDL_QueryTexture(captureStandIn_, nullptr, nullptr, &w, &h);
        if (w == width && h == height) return true;
        SDL_DestroyTexture(captureStandIn_);
    }
    captureStandIn_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (captureStandIn_) SDL_SetTextureScaleMode(captureStandIn_, SDL_ScaleModeNearest);
    return captureStandIn_ != nullptr;
}

bool SdlRenderBackend::setTarget(Texture* target) {
    SDL_Texture* t = target ? target->getSdlTexture(renderer_) : nullptr;
    if (target && !t) return false;
    if (captureOnSurface_) {
        // The capture is drawn: it goes to its texture, and the frame it was drawn over, set aside in
        // the stand-in, changes places with it.
        SDL_RenderFlush(renderer_);
        const bool copied =
            SDL_UpdateTexture(captureOnSurface_, nullptr, surface_->pixels, surface_->pitch) == 0;
        void* kept = nullptr;
        int keptPitch = 0;
        if (SDL_LockTexture(captureStandIn_, nullptr, &kept, &keptPitch) == 0) {
            auto* a = static_cast<std::uint8_t*>(surface_->pixels);
            auto* b = static_cast<std::uint8_t*>(kept);
            const std::size_t rowBytes = static_cast<std::size_t>(surface_->w) * 4;
            swapRow_.resize(rowBytes);
            for (int y = 0; y < surface_->h; ++y) {
                std::uint8_t* shown = a + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
                std::uint8_t* set = b + static_cast<std::ptrdiff_t>(y) * keptPitch;
                std::memcpy(swapRow_.data(), shown, rowBytes);
                std::memcpy(shown, set, rowBytes);
                std::memcpy(set, swapRow_.data(), rowBytes);
            }
            SDL_UnlockTexture(captureStandIn_);
            // Until the frame ends the stand-in, whose texels can be read, is drawn in the capture's
            // place, so that the capture drawn back takes the fast paths too.
            standingFor_ = captureOnSurface_;
        }
        captureOnSurface_ = nullptr;
        if (!copied) return false;
    }
    int tw = 0, th = 0;
    if (t && surface_ && ownsSurface_ && !drawingToTarget_ &&
        surface_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 && tw == surface_->w && th == surface_->h &&
        standInFor(tw, th)) {
        // A capture of the whole output is drawn on the output surface itself, its frame set aside
        // in the stand-in meanwhile, so that it takes the same fast paths as a frame (onto a target
        // SDL scaled each background into a new temporary, 3.5 MB a frame during a transition).
        SDL_RenderFlush(renderer_);
        void* kept = nullptr;
        int keptPitch = 0;
        if (SDL_LockTexture(captureStandIn_, nullptr, &kept, &keptPitch) == 0) {
            for (int y = 0; y < surface_->h; ++y)
                std::memcpy(static_cast<std::uint8_t*>(kept) + static_cast<std::ptrdiff_t>(y) * keptPitch,
                            static_cast<std::uint8_t*>(surface_->pixels) +
                                static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                            static_cast<std::size_t>(surface_->w) * 4);
            SDL_UnlockTexture(captureStandIn_);
            standingFor_ = nullptr;
            captureOnSurface_ = t;
            return true;
        }
    }
    if (SDL_SetRenderTarget(renderer_, t) != 0) return false;
    drawingToTarget_ = t != nullptr;
    return true;
}

}  // namespace stage
