#include "engine/render/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>

#if defined(__GLIBC__)
#endif

#include "engine/core/BackgroundWork.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureFile.hpp"
#include "engine/render/PictureSet.hpp"
#include "engine/render/RenderLog.hpp"

namespace stage {
namespace {

// A few workers decode a scene's pictures in a fraction of the time of one (a headless run that
// draws waits for them every frame), while leaving cores to the UI thread and the audio and
// armature workers. Big pictures have mappings of their own, so a worker keeps little memory.
std::size_t workerCount() {
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores > 2 ? cores / 2 : 1, 1, 4);
}

}  // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed, like the Director: sprites released by other statics at exit still find it.
    static auto* cache = new TextureCache();
    return *cache;
}

struct TextureCache::Delivery {
    Delivery(std::string file, SDL_Surface* s, bool fromCache)
        : fileName(std::move(file)), surface(s), cached(fromCache) {}
    ~Delivery() {
        if (surface) freePicture(surface);
        if (!delivered) TextureCache::instance().abandon(fileName, cached);
    }
    std::string fileName;
    SDL_Surface* surface;
    bool cached;
    bool delivered = false;
};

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
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

Texture::Ptr TextureCache::revive(const std::string& fileName) {
    auto it = alive_.find(fileName);
    if (it == alive_.end()) return nullptr;
    Texture::Ptr texture = it->second.lock();
    if (texture)
        textures_[fileName] = texture;
    else
        alive_.erase(it);
    return texture;
}

Texture::Ptr TextureCache::addImage(const std::string& fileName) {
    if (auto it = textures_.find(fileName); it != textures_.end()) return it->second;
    if (auto texture = revive(fileName)) return texture;
    std::string reason;
    ++syncDecodes_;
    SDL_Surface* s = loadPictureFile(fileName, reason, Texture::drawingFormat());
    if (!s) {
        renderError("cannot load picture \"" + fileName + "\": " + reason);
        return nullptr;
    }
    auto texture = Texture::createWithSurface(Texture::inDrawingFormat(s), fileName);
    textures_[fileName] = texture;
    alive_[fileName] = texture;
    return texture;
}

Texture::Ptr TextureCache::addImageUnloaded(const std::string& fileName, int pixelsWide, int pixelsHigh) {
    if (auto it = textures_.find(fileName); it != textures_.end()) return it->second;
    if (auto texture = revive(fileName)) return texture;
    auto texture = Texture::createUnloaded(fileName, pixelsWide, pixelsHigh, true);
    textures_[fileName] = texture;
    alive_[fileName] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& fileName, Callback done) {
    ++pendingAsync_;
    revive(fileName);
    // A picture whose pixels are let go while no set holds it decodes again like a new one.
    if (auto it = textures_.find(fileName); it != textures_.end() && it->second->hasPixels()) {
        auto delivery = std::make_shared<Delivery>(fileName, nullptr, true);
        MainQueue::instance().post(
            [this, delivery = std::move(delivery), texture = it->second, done = std::move(done)] {
                delivery->delivered = true;
                --pendingAsync_;
                if (done) done(texture);
            });
        return;
    }
    auto& callbacks = waiting_[fileName];
    callbacks.push_back(std::move(done));
    if (callbacks.size() > 1) return;  // already being decoded
    const bool threaded = BackgroundWork::instance().isThreaded();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({fileName, FileUtils::instance().fullPathForFilename(fileName), nextJob_++});
        if (threaded &&
            workers_.size() < std::min(workerCount(), jobs_.size() + static_cast<std::size_t>(busy_)))
            workers_.emplace_back([this] { workerLoop(); });
    }
    if (threaded)
        wake_.notify_one();
    else
        BackgroundWork::instance().enqueueSteps(
            [this, slices = std::make_shared<Slices>()] { return decodeSlice(*slices); });
}

void TextureCache::workerLoop() {
    bool decoded = false;
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (decoded) --busy_;
            if (jobs_.empty() && busy_ == 0) idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++busy_;
            decoded = true;
        }
        decode(std::move(job));
    }
    // SDL keeps a per-thread error buffer; free it before the thread goes.
    SDL_TLSCleanup();
}

namespace {

// Pixels a slice decodes: a full-screen background (1387 x 640) takes some fourteen, each a small
// part of a frame's budget.
constexpr std::uint64_t SLICE_PIXELS = 65536;

}  // namespace

struct TextureCache::Slices {
    std::optional<Job> job;
    std::unique_ptr<PictureDecoder> decoder;
};

bool TextureCache::decodeSlice(Slices& slices) {
    if (!slices.job) {
        std::lock_guard lock(mutex_);
        if (jobs_.empty()) return true;  // a worker of an earlier threaded time took it
        slices.job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
    }
    const Job& job = *slices.job;
    std::string reason = "file not found";
    SDL_Surface* surface = nullptr;
    if (!slices.decoder && !job.fullPath.empty()) {
        slices.decoder = openPictureFile(job.fullPath, reason, Texture::drawingFormat());
        if (slices.decoder) return false;  // read and checked: the rows come in the next slices
    } else if (slices.decoder) {
        if (!slices.decoder->step(SLICE_PIXELS)) return false;
        surface = Texture::inDrawingFormat(slices.decoder->take(reason));
    }
    deliver(job, surface, reason);
    std::lock_guard lock(mutex_);
    --busy_;
    if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    return true;
}

void TextureCache::decode(Job job) {
    std::string reason = "file not found";
    if (onDemand_ && !job.fullPath.empty()) {
        int width = 0, height = 0;
        if (readPictureSize(job.fullPath, width, height, reason))
            deliver(job, nullptr, "", width, height);
        else
            deliver(job, nullptr, reason);
        return;
    }
    SDL_Surface* s =
        job.fullPath.empty()
            ? nullptr
            : Texture::inDrawingFormat(loadPictureFile(job.fullPath, reason, Texture::drawingFormat()));
    deliver(job, s, reason);
}

void TextureCache::deliver(const Job& job, SDL_Surface* s, const std::string& reason, int width, int height) {
    // The queue holds the only reference, so the delivery ends on the UI thread, run or dropped.
    auto delivery = std::make_shared<Delivery>(job.fileName, s, false);
    std::function<void()> task = [this, delivery = std::move(delivery), reason, width, height] {
        delivery->delivered = true;
        if (!delivery->surface && width == 0)
            renderError("cannot load picture \"" + delivery->fileName + "\": " + reason);
        finishAsync(delivery->fileName, std::exchange(delivery->surface, nullptr), width, height);
    };
    // Deliveries keep the order of the requests whichever worker finishes first, so a run
    // completes its loads in the same order every time.
    std::lock_guard lock(mutex_);
    decodedJobs_.emplace(job.sequence, std::move(task));
    for (auto next = decodedJobs_.find(nextDelivery_); next != decodedJobs_.end();
         next = decodedJobs_.find(nextDelivery_)) {
        MainQueue::instance().post(std::move(next->second));
        decodedJobs_.erase(next);
        ++nextDelivery_;
    }
}

void TextureCache::finishAsync(const std::string& fileName, SDL_Surface* surface, int width, int height) {
    Texture::Ptr texture;
    if (auto it = textures_.find(fileName); it != textures_.end()) {
        // Loaded synchronously meanwhile: keep the one already handed out. One whose pixels were
        // let go takes these.
        texture = it->second;
        if (surface && !texture->hasPixels()) {
            texture->fill(surface);
            fresh_.push_back(texture);
        } else if (surface) {
            freePicture(surface);
        }
    } else if (surface || width > 0) {
        texture = surface ? Texture::createWithSurface(surface, fileName)
                          : Texture::createUnloaded(fileName, width, height, false);
        textures_[fileName] = texture;
        alive_[fileName] = texture;
        fresh_.push_back(texture);
    }
    auto node = waiting_.extract(fileName);
    if (node.empty()) return;
    for (auto& done : node.mapped()) {
        --pendingAsync_;
        if (done) runGuarded([&] { done(texture); });
    }
}

void TextureCache::abandon(const std::string& fileName, bool cached) {
    if (cached) {
        --pendingAsync_;
        return;
    }
    auto node = waiting_.extract(fileName);
    if (!node.empty()) pendingAsync_ -= node.mapped().size();
}

void TextureCache::waitForWorker() {
    BackgroundWork::instance().runAll();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

Texture::Ptr TextureCache::takeFreshTexture() {
    while (!fresh_.empty()) {
        Texture::Ptr texture = fresh_.front().lock();
        fresh_.pop_front();
        if (texture) return texture;
    }
    return nullptr;
}

void TextureCache::afterUploads(std::function<void()> then, int maxFrames) {
    bool waiting = false;
    for (const auto& texture : fresh_)
        waiting |= !texture.expired();
    if (!waiting || maxFrames <= 0 || Director::instance().isDeterministicLoading()) {
        then();
        return;
    }
    MainQueue::instance().post([this, then = std::move(then), maxFrames]() mutable {
        afterUploads(std::move(then), maxFrames - 1);
    });
}

std::size_t TextureCache::getTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_)
        bytes += static_cast<std::size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
    return bytes;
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

std::size_t TextureCache::getTextureInUseCount(const PictureSet* besides) const {
    std::size_t count = 0;
    for (const auto& entry : textures_) {
        long holders = 1 + (besides && besides->holds(entry.second.get()) ? 1 : 0);
        count += entry.second.use_count() > holders;
    }
    return count;
}

std::size_t TextureCache::removeUnusedTextures() {
    std::erase_if(alive_, [](const auto& entry) { return entry.second.expired(); });
    // Runs that draw only now and then (headless) take few fresh textures: forget the gone ones.
    std::erase_if(fresh_, [](const auto& texture) { return texture.expired(); });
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
    alive_.clear();
    fresh_.clear();
}

}  // namespace stage
