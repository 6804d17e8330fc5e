#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/render/PictureFile.hpp"
#include "engine/render/RenderLog.hpp"

namespace stage {
namespace {

std::atomic<std::int64_t> live{0};
std::atomic<bool> drawingOnGpu{false};
double uploadSeconds = 0;     // UI thread only
std::size_t drawReloads = 0;  // UI thread only

// Every texture alive, so a renderer going away can take back the GPU copies it made.
std::unordered_set<Texture*>& registry() {
    static auto* textures = new std::unordered_set<Texture*>();
    return *textures;
}

// Smooth sampling on a GPU; nearest texels in SDL's software renderer, whose smooth scaling and
// turning are several times slower (headless runs draw thousands of frames).
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_ScaleMode scaleModeFor(SDL_Renderer* renderer) {
    return isSoftware(renderer) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// SDL's software renderer blends a picture onto its ARGB8888 surfaces several times faster when
// the picture has that format too (its same-format blitters), so pictures go there as ARGB8888.
constexpr Uint32 SOFTWARE_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 MEMORY_FORMAT = SDL_PIXELFORMAT_RGBA32;

// Every pixel fully opaque (4-byte pixels, alpha where the format says).
bool allOpaque(const SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (surface->format->BytesPerPixel != 4) return false;
    const Uint32 mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

bool allOpaque(const Image& image) {
    const std::uint8_t* p = image.data();
    for (std::size_t i = 3; i < image.byteSize(); i += 4)
        if (p[i] != 255) return false;
    return true;
}

}  // namespace

Texture::Texture() : revision_(nextRevision()) {
    ++live;
    registry().insert(this);
}

Texture::~Texture() {
    registry().erase(this);
    --live;
    if (gpu_) SDL_DestroyTexture(gpu_);
    if (pending_) freePicture(pending_);
}

std::int64_t Texture::liveCount() {
    return live.load();
}

double Texture::secondsUploading() {
    return uploadSeconds;
}

std::int64_t Texture::pixelBytesHeld() {
    std::int64_t bytes = 0;
    for (const Texture* t : registry()) {
        std::int64_t one = std::int64_t{4} * t->width_ * t->height_;
        bytes += one * ((t->cpu_ ? 1 : 0) + (t->gpu_ ? 1 : 0));
        if (t->pending_) bytes += std::int64_t{t->pending_->pitch} * t->pending_->h;
    }
    return bytes;
}

Texture::Ptr Texture::createWithImage(Image image, const std::string& key) {
    auto t = std::make_shared<Texture>();
    t->width_ = image.getWidth();
    t->height_ = image.getHeight();
    t->path_ = key;
    t->cpu_ = std::make_unique<Image>(std::move(image));
    return t;
}

void Texture::setDrawingOnGpu(bool gpu) {
    drawingOnGpu = gpu;
}

std::uint32_t Texture::drawingFormat() {
    return drawingOnGpu ? MEMORY_FORMAT : SOFTWARE_FORMAT;
}

SDL_Surface* Texture::inDrawingFormat(SDL_Surface* surface) {
    const Uint32 format = drawingFormat();
    if (!surface || surface->format->format == format) return surface;
    // The worker's picture is converted in place where it can be, so no second copy is made.
    return pictureInFormat(surface, format);
}

Texture::Ptr Texture::createWithSurface(SDL_Surface* surface, const std::string& path) {
    auto t = std::make_shared<Texture>();
    t->path_ = path;
    if (surface) {
        t->width_ = surface->w;
        t->height_ = surface->h;
        t->pending_ = surface;
        t->opaque_ = allOpaque(surface);
    }
    return t;
}

Texture::Ptr Texture::createUnloaded(const std::string& path, int pixelsWide, int pixelsHigh,
                                     bool onlyWhenHeld) {
    auto t = std::make_shared<Texture>();
    t->path_ = path;
    t->width_ = pixelsWide;
    t->height_ = pixelsHigh;
    t->onlyWhenHeld_ = onlyWhenHeld;
    return t;
}

void Texture::fill(SDL_Surface* surface) {
    if (!surface) return;
    if (hasPixels() || renderTarget_ || surface->w != width_ || surface->h != height_) {
        freePicture(surface);
        return;
    }
    pending_ = surface;
    opaque_ = allOpaque(surface);
    revision_ = nextRevision();
}

void Texture::letGo() {
    if (holds_ > 0) --holds_;
    if (holds_ > 0 || !onlyWhenHeld_) return;
    if (pending_) freePicture(pending_);
    pending_ = nullptr;
    cpu_.reset();
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

std::size_t Texture::drawReloadCount() {
    return drawReloads;
}

Texture::Ptr Texture::createRenderTarget(SDL_Renderer* renderer, int pixelsWide, int pixelsHigh) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            pixelsWide, pixelsHigh);
    if (!target) {
        renderError(std::string("cannot make an off-screen target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    auto t = std::make_shared<Texture>();
    t->width_ = pixelsWide;
    t->height_ = pixelsHigh;
    t->path_ = "(capture)";
    t->gpu_ = target;
    t->gpuOwner_ = renderer;
    t->renderTarget_ = true;
    return t;
}

const Image* Texture::getCpuImage() {
    if (cpu_) return cpu_.get();
    if (renderTarget_) return nullptr;
    if (pending_) {
        cpu_ = std::make_unique<Image>(Image::fromSurface(pending_));
        freePicture(pending_);
        pending_ = nullptr;
        return cpu_.get();
    }
    std::string reason;
    SDL_Surface* s = loadPictureFile(path_, reason);
    if (!s) {
        renderError("cannot read the pixels of \"" + path_ + "\" again: " + reason);
        return nullptr;
    }
    cpu_ = std::make_unique<Image>(Image::fromSurface(s));
    freePicture(s);
    return cpu_.get();
}

void Texture::updateImage(const Image& image) {
    if (renderTarget_) return;
    if (pending_) {
        freePicture(pending_);
        pending_ = nullptr;
    }
    if (cpu_ && cpu_->getWidth() == image.getWidth() && cpu_->getHeight() == image.getHeight())
        std::copy(image.data(), image.data() + image.byteSize(), cpu_->data());
    else
        cpu_ = std::make_unique<Image>(image);
    if (width_ != image.getWidth() || height_ != image.getHeight()) dropGpuCopy();
    width_ = image.getWidth();
    height_ = image.getHeight();
    gpuStale_ = true;
    revision_ = nextRevision();
}

std::uint64_t Texture::nextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

SDL_Texture* Texture::getSdlTexture(SDL_Renderer* renderer) {
    if (renderTarget_) return renderer == gpuOwner_ ? gpu_ : nullptr;
    if (gpu_ && gpuOwner_ != renderer) {
        SDL_DestroyTexture(gpu_);
        gpu_ = nullptr;
    }
    if (!gpu_ || gpuStale_) {
        auto start = std::chrono::steady_clock::now();
        bool uploaded = upload(renderer);
        uploadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!uploaded) return nullptr;
    }
    return gpu_;
}

bool Texture::upload(SDL_Renderer* renderer) {
    if (width_ <= 0 || height_ <= 0 || !renderer) return false;
    if (cpu_) {
        // Memory pictures (and render textures) keep their CPU copy: refresh in place when possible.
        const bool software = isSoftware(renderer);
        if (!gpu_) {
            gpu_ = SDL_CreateTexture(renderer, software ? SOFTWARE_FORMAT : MEMORY_FORMAT,
                                     software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                     width_, height_);
            if (!gpu_) {
                renderError("cannot upload \"" + path_ + "\": " + SDL_GetError());
                return false;
            }
            SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(gpu_, scaleModeFor(renderer));
            gpuOwner_ = renderer;
        }
        if (software) {
            std::vector<std::uint8_t> converted(cpu_->byteSize());
            SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, cpu_->data(), width_ * 4,
                              SOFTWARE_FORMAT, converted.data(), width_ * 4);
            SDL_UpdateTexture(gpu_, nullptr, converted.data(), width_ * 4);
        } else {
            SDL_UpdateTexture(gpu_, nullptr, cpu_->data(), width_ * 4);
        }
        opaque_ = allOpaque(*cpu_);
        gpuStale_ = false;
        return true;
    }
    SDL_Surface* source = pending_;
    bool reloaded = false;
    if (!source) {
        // A file picture not decoded yet, or whose decoded pixels were let go after an earlier
        // upload (another renderer).
        std::string reason;
        source = loadPictureFile(path_, reason, isSoftware(renderer) ? SOFTWARE_FORMAT : MEMORY_FORMAT);
        reloaded = true;
        ++drawReloads;
        if (!source) {
            renderError("cannot read \"" + path_ + "\" again for drawing: " + reason);
            return false;
        }
    }
    if (gpu_) SDL_DestroyTexture(gpu_);
    SDL_Surface* converted = nullptr;
    if (isSoftware(renderer) && source->format->format != SOFTWARE_FORMAT)
        converted = SDL_ConvertSurfaceFormat(source, SOFTWARE_FORMAT, 0);
    SDL_Surface* uploaded = converted ? converted : source;
    if (reloaded || converted) opaque_ = allOpaque(uploaded);
    if (isSoftware(renderer)) {
        // Streaming, so the software backend can read the texels to blend turned pictures itself.
        gpu_ = SDL_CreateTexture(renderer, SOFTWARE_FORMAT, SDL_TEXTUREACCESS_STREAMING, uploaded->w,
                                 uploaded->h);
        if (gpu_ && SDL_UpdateTexture(gpu_, nullptr, uploaded->pixels, uploaded->pitch) != 0) {
            SDL_DestroyTexture(gpu_);
            gpu_ = nullptr;
        }
    } else {
        // Made in the picture's own format where the renderer has it (RGBA on GL), so nothing
        // converts the pixels on the way.
        gpu_ = SDL_CreateTextureFromSurface(renderer, uploaded);
    }
    if (converted) freePicture(converted);
    if (reloaded) freePicture(source);
    if (!gpu_) {
        renderError("cannot upload \"" + path_ + "\": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, scaleModeFor(renderer));
    gpuOwner_ = renderer;
    gpuStale_ = false;
    if (pending_) {
        // The GPU has the pixels now; the CPU copy is made again only if someone asks for it.
        freePicture(pending_);
        pending_ = nullptr;
    }
    return true;
}

void Texture::dropGpuCopy() {
    if (renderTarget_) {
        // SDL frees it with its renderer; it is of no use without that renderer.
        gpu_ = nullptr;
        gpuOwner_ = nullptr;
        width_ = height_ = 0;
        return;
    }
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

void Texture::dropGpuCopies(SDL_Renderer* renderer) {
    for (Texture* t : registry())
        if (t->gpuOwner_ == renderer) t->dropGpuCopy();
}

}  // namespace stage
