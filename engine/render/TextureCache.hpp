// TextureCache: loads each picture file once and hands out the shared Texture.
//
// Keys are the file names as asked for (resolved through FileUtils search paths). Synchronous
// loads decode on the calling (UI) thread, which stalls a frame: scenes load their pictures in the
// background before they are built, and getSyncDecodeCount() lets tests prove it. Background loads
// decode the PNG into an SDL surface on a small pool of worker threads and deliver the texture on
// the UI thread through MainQueue, so the completion runs at the start of a Director frame; every
// request gets exactly one completion, with null when the file is missing or damaged, unless a
// Director reset drops it first (its owner is gone). A missing or damaged file prints one console
// error naming it. The workers are registered with MainQueue::addBackgroundWaiter, so
// deterministic loading finishes a load by the next frame.
//
// Textures delivered by background loads wait in a queue for the renderer, which sends a few of
// them to the GPU each frame (takeFreshTexture), so a scene's pictures reach the GPU spread over the
// frames of its loading rather than all in the frame that first draws them.
//
// Ownership: the cache holds one reference per texture; sprites and frames hold more. Textures that
// only the cache still holds are dropped by removeUnusedTextures(). A file's texture removed from
// the cache while something still uses it comes back when the file is asked for again, rather
// than being decoded a second time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.hpp"

namespace stage {

class PictureSet;

class TextureCache {
  public:
    using Callback = std::function<void(Texture::Ptr texture)>;

    static TextureCache& instance();

    // The texture of that file, loading it now when it is not cached yet. Null (and one console
    // error naming the file) when it is missing or not a picture.
    Texture::Ptr addImage(const std::string& fileName);
    // Loads in the background; done runs on the UI thread (at the next drain of MainQueue), once,
    // with the texture or null. A cached file still completes through MainQueue, never inline.
    void addImageAsync(const std::string& fileName, Callback done);
    // The texture of that file without decoding it, when it is not cached yet: one made with
    // Texture::createUnloaded at the size given (the file's own), whose pixels a PictureSet holding
    // it decodes in the background and its release lets go. Frames can be cut from it at once.
    Texture::Ptr addImageUnloaded(const std::string& fileName, int pixelsWide, int pixelsHigh);
    // Registers a texture made in code under key (replacing what was there).
    void addTexture(const std::string& key, Texture::Ptr texture);

    // Null when the key is not cached.
    Texture::Ptr getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(const Texture::Ptr& texture);
    // Drops the textures nothing but the cache uses. Returns how many were dropped.
    std::size_t removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    // The textures something besides the cache holds (what removeUnusedTextures keeps); with
    // `besides`, something besides the cache and that set (pictures held ahead of their use).
    std::size_t getTextureInUseCount(const PictureSet* besides = nullptr) const;
    // Background requests whose completion has not run yet.
    std::size_t getPendingAsyncCount() const { return pendingAsync_; }
    // Pictures decoded on the calling thread since the start (tests of scene building): by addImage,
    // or drawn while their pixels were let go.
    std::size_t getSyncDecodeCount() const { return syncDecodes_ + Texture::drawReloadCount(); }
    // Bytes of decoded pixels the cached textures stand for (4 per pixel; GPU or CPU copy).
    std::size_t getTextureBytes() const;

    // The next texture a background load delivered that has not been handed out here yet, or null.
    // The renderer uploads them while a scene loads; textures dropped meanwhile are skipped.
    Texture::Ptr takeFreshTexture();
    // Runs then on the UI thread once the renderer has taken every fresh texture (checked at the
    // start of each frame, for at most maxFrames frames), so that a scene built then draws its first
    // frame without uploads. At once when none is waiting, and always at once with the Director's
    // deterministic loading, so headless runs keep their timing whatever has been drawn.
    void afterUploads(std::function<void()> then, int maxFrames = 30);

    // Background loads only check their files and deliver textures whose pixels are decoded when
    // they are first drawn or read (a run that never draws decodes nothing). Set before loading.
    void setDecodingOnDemand(bool onDemand) { onDemand_ = onDemand; }

    // Blocks until the worker has decoded everything asked for so far (their completions are
    // posted but not yet run). Tests and the loading screen's "finish now" use it.
    void waitForWorker();

    ~TextureCache();

  private:
    TextureCache();
    struct Job {
        std::string fileName;
        std::string fullPath;
        std::uint64_t sequence = 0;
    };
    // One completion travelling through MainQueue; dropped unrun (a Director reset), it forgets
    // its request so a later one for the same file starts afresh.
    struct Delivery;
    friend struct Delivery;
    void workerLoop();
    // Without threads: decodes the next queued job a slice at a time on the UI thread (a
    // BackgroundWork job of steps); true once it is handed on.
    struct Slices;
    bool decodeSlice(Slices& slices);
    void decode(Job job);
    // Hands a decoded picture (null: failed, for the reason) on to the UI thread in request order.
    // A picture checked but left undecoded comes as its size alone (no surface, no reason).
    void deliver(const Job& job, SDL_Surface* surface, const std::string& reason, int width = 0,
                 int height = 0);
    void finishAsync(const std::string& fileName, SDL_Surface* surface, int width, int height);
    void abandon(const std::string& fileName, bool cached);
    // A texture of that file that was taken out of the cache but is still in use somewhere (a
    // sprite, a held PictureSet) goes back in instead of being decoded again. Null when none is.
    Texture::Ptr revive(const std::string& fileName);

    std::unordered_map<std::string, Texture::Ptr> textures_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> alive_;  // every file texture made
    // Requests waiting for the same file: one decode, every callback completes.
    std::unordered_map<std::string, std::vector<Callback>> waiting_;
    std::size_t pendingAsync_ = 0;
    std::size_t syncDecodes_ = 0;
    std::atomic<bool> onDemand_{false};
    std::deque<std::weak_ptr<Texture>> fresh_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    int busy_ = 0;  // workers decoding now
    std::uint64_t nextJob_ = 0, nextDelivery_ = 0;
    std::map<std::uint64_t, std::function<void()>> decodedJobs_;  // waiting for an earlier job
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace stage
