#include "engine/render/SdlRenderBackend.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Director.hpp"
#include "engine/render/Renderer.hpp"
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

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {}

SdlRenderBackend::~SdlRenderBackend() {
    Texture::dropGpuCopies(renderer_);
    if (white_) SDL_DestroyTexture(white_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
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
    } else if (blend != BlendMode::NORMAL) {
        sdlTexture = whiteFor(std::max(pixelWidth(), 1), std::max(pixelHeight(), 1));
        solidFromWhite = sdlTexture != nullptr;
    }
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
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
    SDL_RenderGeometry(renderer_, sdlTexture, sdlVertices_.data(), static_cast<int>(vertexCount), indices,
                       static_cast<int>(indexCount));
}

void SdlRenderBackend::present() {
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);  // the surface holds the finished frame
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

bool SdlRenderBackend::setTarget(Texture* target) {
    SDL_Texture* t = target ? target->getSdlTexture(renderer_) : nullptr;
    if (target && !t) return false;
    return SDL_SetRenderTarget(renderer_, t) == 0;
}

}  // namespace stage
