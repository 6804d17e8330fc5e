#include "engine/render/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureFile.hpp"
#include "engine/render/RenderLog.hpp"

namespace stage {
namespace {

struct SurfaceBox {
    explicit SurfaceBox(SDL_Surface* s) : surface(s) {}
    ~SurfaceBox() {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
};

}  // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed, like the Director: sprites released by other statics at exit still find it.
    static auto* cache = new TextureCache();
    return *cache;
}

TextureCache::TextureCache() {
    // IMG_Init is not safe to call from two threads at once: do it here, before any worker runs.
    IMG_Init(IMG_INIT_PNG);
    MainQueue::instance().addBackgroundWaiter([this] { waitForWorker(); });
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

Texture::Ptr TextureCache::addImage(const std::string& fileName) {
    if (auto it = textures_.find(fileName); it != textures_.end()) return it->second;
    std::string reason;
    SDL_Surface* s = loadPictureFile(fileName, reason);
    if (!s) {
        renderError("cannot load picture \"" + fileName + "\": " + reason);
        return nullptr;
    }
    auto texture = Texture::createWithSurface(s, fileName);
    textures_[fileName] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& fileName, Callback done) {
    ++pendingAsync_;
    if (auto it = textures_.find(fileName); it != textures_.end()) {
        Texture::Ptr texture = it->second;
        MainQueue::instance().post([this, texture, done = std::move(done)] {
            --pendingAsync_;
            if (done) done(texture);
        });
        return;
    }
    auto& callbacks = waiting_[fileName];
    callbacks.push_back(std::move(done));
    if (callbacks.size() > 1) return;  // already being decoded
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({fileName, FileUtils::instance().fullPathForFilename(fileName)});
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void TextureCache::workerLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        std::string reason;
        SDL_Surface* s = job.fullPath.empty() ? nullptr : loadPictureFile(job.fullPath, reason);
        if (job.fullPath.empty()) reason = "file not found";
        // The surface travels with the task; a task dropped unrun frees it with the box.
        auto box = std::make_shared<SurfaceBox>(s);
        MainQueue::instance().post([this, name = job.fileName, box, reason] {
            if (!box->surface) renderError("cannot load picture \"" + name + "\": " + reason);
            finishAsync(name, std::exchange(box->surface, nullptr), reason);
        });
    }
    // SDL keeps a per-thread error buffer; free it before the thread goes.
    SDL_TLSCleanup();
}

void TextureCache::finishAsync(const std::string& fileName, SDL_Surface* surface, const std::string&) {
    Texture::Ptr texture;
    if (auto it = textures_.find(fileName); it != textures_.end()) {
        // Loaded synchronously meanwhile: keep the one already handed out.
        texture = it->second;
        if (surface) SDL_FreeSurface(surface);
    } else if (surface) {
        texture = Texture::createWithSurface(surface, fileName);
        textures_[fileName] = texture;
    }
    auto node = waiting_.extract(fileName);
    if (node.empty()) return;
    for (auto& done : node.mapped()) {
        --pendingAsync_;
        if (done) runGuarded([&] { done(texture); });
    }
}

void TextureCache::waitForWorker() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void TextureCache::addTexture(const std::string& key, Texture::Ptr texture) {
    if (texture) textures_[key] = std::move(texture);
}

Texture::Ptr TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeTexture(const Texture::Ptr& texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture)
            it = textures_.erase(it);
        else
            ++it;
    }
}

std::size_t TextureCache::removeUnusedTextures() {
    std::size_t dropped = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1) {
            it = textures_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace stage
