/*
 * Plays music and effects by name: each name is resolved to a path, the decoded clip is looked up
 * in a cache, and the sound either starts at once or waits for its file. A missing clip is decoded
 * on the worker or in place, and in both cases the result comes back through MainQueue to
 * finishLoad, which starts whatever still waits for that path. Stopping or replacing a waiting
 * sound just removes its request, so a late load is cached without playing. Tasks posted to the
 * queue hold the shared state weakly and do nothing to it once the engine is gone.
 */
#include "engine/audio/AudioEngine.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/audio/LoadWorker.hpp"
#include "engine/audio/MixerAudioBackend.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"

namespace stage {

namespace {

using ClipKey = std::pair<SoundKind, std::string>;

void complain(const std::string& line) {
    std::cerr << "audio: " << line << '\n';
}

float clamped(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

// Empty until shared() or setShared() fills it; both go through this one slot.
std::unique_ptr<AudioEngine>& sharedSlot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

// Everything the queued tasks need, kept apart from AudioEngine so they can hold it by weak_ptr. A
// clip entry goes from Loading to Ready or Failed. An effect may wait in waitingEffects only while
// its entry is Loading.
struct AudioEngine::State {
    enum class Status { Loading, Ready, Failed };
    struct Clip {
        Status status = Status::Loading;
        // Null while loading and after a failure, so a null clip alone does not tell the two
        // apart; status does.
        std::shared_ptr<AudioClip> clip;
        // Value of the uses counter at the last start or load; the smallest value is evicted
        // first.
        std::uint64_t lastUse = 0;
    };

    explicit State(std::unique_ptr<AudioBackend> b) : backend(std::move(b)) {}

    // Declared first, destroyed last: the cached clips go while the backend can still free them.
    std::unique_ptr<AudioBackend> backend;
    bool prepared = false;
    std::map<ClipKey, Clip> clips;
    std::map<int, SoundRequest> waitingEffects;  // handle -> request, in handle order
    std::optional<SoundRequest> waitingMusic;
    // Starts at 1 because 0 is what callers get when nothing will sound.
    int nextHandle = 1;
    std::vector<int> looping;  // handles of looping effects, pruned when counted
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    // Only reported by isPaused(). Sounds are passed to the backend even while this is set, and
    // the backend must hold them.
    bool paused = false;
    // Effects that lower the music while they sound, and the share of its volume it keeps then.
    std::set<int> duckers;
    float duckVolume = 0.5f;
    bool duckWatch = false;
    // The effects started and the file each plays, so that a clip sounding is never let go.
    std::map<int, ClipKey> started;
    std::uint64_t uses = 0;
    std::size_t effectCacheLimit = EFFECT_CACHE_LIMIT;

    bool sounding(int handle) const {
        return waitingEffects.count(handle) > 0 || backend->isEffectPlaying(handle);
    }
    // Lowers the music once however many duckers sound: with volume 0.8 and duck share 0.5 the
    // backend gets 0.4, for one voice or three. musicVolume itself stays 0.8, so the full level
    // can be restored.
    void applyMusicVolume() {
        backend->setMusicVolume(duckers.empty() ? musicVolume : musicVolume * duckVolume);
    }
    // Drops the duckers that ended; true when the music is still lowered.
    bool refreshDuck() {
        // A ducker whose file is still loading counts as sounding. One whose load failed is
        // neither waiting nor playing, so it drops out here and the music recovers.
        std::erase_if(duckers, [this](int handle) { return !sounding(handle); });
        applyMusicVolume();
        return !duckers.empty();
    }

    void startEffectNow(int handle, const SoundRequest& request, Clip& entry) {
        entry.lastUse = ++uses;
        // Handles that ended on their own are not reported back, so they are swept out once 64
        // have gathered. The map can still pass 64 if that many really sound.
        if (started.size() >= 64)
            std::erase_if(started, [this](const auto& entry) { return !sounding(entry.first); });
        started[handle] = {SoundKind::Effect, request.fullPath};
        backend->startEffect(handle, request, entry.clip);
    }

    // Lets the least recently used effects that are not sounding go until the rest fit the limit.
    void trimEffects() {
        // Counts sounding clips too, although they cannot be evicted below, so the total may stay
        // above the limit until they end and a later trim runs.
        std::size_t held = 0;
        std::vector<std::map<ClipKey, Clip>::iterator> idle;
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            // Skips music and entries without a clip. Failed entries therefore stay, which is how
            // later requests know not to decode the file again.
            if (it->first.first != SoundKind::Effect || !it->second.clip) continue;
            held += it->second.clip->bytes();
            idle.push_back(it);
        }
        if (held <= effectCacheLimit) return;
        std::erase_if(started, [this](const auto& entry) { return !sounding(entry.first); });
        std::set<ClipKey> busy;
        for (const auto& entry : started)
            busy.insert(entry.second);
        std::erase_if(idle, [&busy](const auto& it) { return busy.count(it->first) > 0; });
        std::sort(idle.begin(), idle.end(),
                  [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
        // Oldest first, stopping as soon as the total fits. With a limit of 8 MB and idle clips of
        // 3, 1 and 6 MB from oldest to newest, dropping the first brings 10 down to 7 and the
        // others stay. Erasing from a map leaves the remaining iterators valid.
        for (auto it : idle) {
            if (held <= effectCacheLimit) break;
            held -= it->second.clip->bytes();
            clips.erase(it);
        }
    }

    // Runs on the UI thread from the queue. Records the outcome first, then serves the requests
    // waiting for this path; after a failure they are removed without a sound.
    void finishLoad(const ClipKey& key, std::shared_ptr<AudioClip> clip, const std::string& error) {
        Clip& entry = clips[key];
        entry.status = clip ? Status::Ready : Status::Failed;
        entry.clip = std::move(clip);
        entry.lastUse = ++uses;
        if (!entry.clip) complain("cannot load \"" + key.second + "\": " + error);

        if (key.first == SoundKind::Music) {
            // Music asked for later wins: if A is loading when B is requested, waitingMusic names
            // B, so A's arrival only fills the cache.
            if (!waitingMusic || waitingMusic->fullPath != key.second) return;
            SoundRequest request = std::move(*waitingMusic);
            waitingMusic.reset();
            if (entry.clip) backend->startMusic(request, entry.clip);
            return;
        }
        for (auto it = waitingEffects.begin(); it != waitingEffects.end();) {
            if (it->second.fullPath != key.second) {
                ++it;
                continue;
            }
            int handle = it->first;
            SoundRequest request = std::move(it->second);
            it = waitingEffects.erase(it);
            if (entry.clip) startEffectNow(handle, request, entry);
        }
        // Must come after the loop: trimming may erase this very entry, which the loop still
        // refers to, and the effects just started have to be in the started map to be spared.
        trimEffects();
    }
};

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend)
    : state_(std::make_shared<State>(std::move(backend))) {
    AudioBackend* raw = state_->backend.get();
    // The raw pointer stays valid because the destructor joins the worker before the state that
    // owns the backend is released.
    worker_ = std::make_unique<LoadWorker>([raw] { raw->loadingThreadEnds(); });
    state_->backend->setMusicVolume(state_->musicVolume);
    state_->backend->setEffectsVolume(state_->effectsVolume);
}

AudioEngine::~AudioEngine() {
    // A decode under way gives up first, so the worker's join does not wait for a long file.
    state_->backend->abandonLoads();
    // Joining here, not in member destruction, keeps the order explicit: no decode can be running
    // when the backend is destroyed.
    worker_.reset();
}

void AudioEngine::watchDuckers(const std::weak_ptr<State>& weak) {
    // Checked at the start of every frame while an effect holds the music down.
    MainQueue::instance().post([weak] {
        auto state = weak.lock();
        // The engine is gone, so the chain of checks ends here. Otherwise each check posts the
        // next one until no ducker is left.
        if (!state) return;
        if (state->refreshDuck())
            watchDuckers(weak);
        else
            state->duckWatch = false;
    });
}

std::unique_ptr<AudioEngine> AudioEngine::createDesktop(bool mute) {
    if (mute) return std::make_unique<AudioEngine>(std::make_unique<NullAudioBackend>());
    return std::make_unique<AudioEngine>(std::make_unique<MixerAudioBackend>());
}

void AudioEngine::startLoad(SoundKind kind, const std::string& fullPath) {
    State& state = *state_;
    if (!state.prepared) {
        state.backend->prepare();
        state.prepared = true;
    }
    ClipKey key{kind, fullPath};
    // Marks the path as Loading before any decode, so further requests for it wait for this load
    // instead of starting a second one.
    state.clips[key] = State::Clip{};

    AudioBackend* backend = state.backend.get();
    std::weak_ptr<State> weak = state_;
    auto decodeAndHandOver = [backend, weak, key] {
        std::string error;
        std::shared_ptr<AudioClip> clip;
        std::exception_ptr failure;
        try {
            clip = backend->decode(key.first, key.second, error);
            if (!clip && error.empty()) error = "the backend gave no reason";
        } catch (...) {
            failure = std::current_exception();
            error = "the decoder failed";
        }
        // Posted even when the decode ran on the UI thread, so finishLoad never runs inside the
        // call that asked for the sound. It also runs before the rethrow, so the entry is marked
        // Failed and its waiting requests are cleared.
        MainQueue::instance().post([weak, key, clip, error, failure] {
            if (auto live = weak.lock()) live->finishLoad(key, clip, error);
            // A throwing decoder is a programming error: report it where errors are reported.
            if (failure) std::rethrow_exception(failure);
        });
    };
    if (backend->decodesInBackground())
        worker_->post(std::move(decodeAndHandOver));
    else
        decodeAndHandOver();
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    State& state = *state_;
    // The old music ends before the new name is resolved, so a name with no file leaves silence
    // rather than the previous piece.
    state.waitingMusic.reset();
    state.backend->stopMusic();

    std::string fullPath = FileUtils::instance().fullPathForFilename(name);
    if (fullPath.empty()) {
        complain("no music file \"" + name + "\"");
        return;
    }
    SoundRequest request{name, fullPath, loop};
    auto found = state.clips.find({SoundKind::Music, fullPath});
    if (found == state.clips.end()) {
        state.waitingMusic = std::move(request);
        startLoad(SoundKind::Music, fullPath);
    } else if (found->second.status == State::Status::Loading) {
        // A preload or an earlier request is already decoding this file; finishLoad will start it.
        state.waitingMusic = std::move(request);
    } else if (found->second.status == State::Status::Ready) {
        state.backend->startMusic(request, found->second.clip);
    } else {
        complain("music \"" + name + "\" could not be loaded before; not played");
    }
}

void AudioEngine::stopMusic() {
    state_->waitingMusic.reset();
    state_->backend->stopMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return state_->waitingMusic || state_->backend->isMusicPlaying();
}

void AudioEngine::setMusicVolume(float volume) {
    state_->musicVolume = clamped(volume);
    state_->applyMusicVolume();
}

float AudioEngine::getMusicVolume() const {
    return state_->musicVolume;
}

int AudioEngine::playEffect(const std::string& name, bool loop, bool ducksMusic) {
    int handle = startEffect(name, loop);
    if (handle > 0 && ducksMusic) {
        state_->duckers.insert(handle);
        state_->applyMusicVolume();
        // One chain of frame checks serves all duckers. The flag stops a second voice from
        // starting another, and the chain clears it when the last ducker ends.
        if (!state_->duckWatch) {
            state_->duckWatch = true;
            watchDuckers(state_);
        }
    }
    return handle;
}

void AudioEngine::setDuckVolume(float share) {
    state_->duckVolume = clamped(share);
    state_->applyMusicVolume();
}

int AudioEngine::startEffect(const std::string& name, bool loop) {
    State& state = *state_;
    std::string fullPath = FileUtils::instance().fullPathForFilename(name);
    if (fullPath.empty()) {
        complain("no sound file \"" + name + "\"");
        return 0;
    }
    auto found = state.clips.find({SoundKind::Effect, fullPath});
    // Checked before a handle is taken, so a known bad file returns 0 and leaves nothing in
    // looping or waitingEffects.
    if (found != state.clips.end() && found->second.status == State::Status::Failed) {
        complain("sound \"" + name + "\" could not be loaded before; not played");
        return 0;
    }
    int handle = state.nextHandle++;
    if (loop) state.looping.push_back(handle);
    SoundRequest request{name, fullPath, loop};
    if (found != state.clips.end() && found->second.status == State::Status::Ready) {
        state.startEffectNow(handle, request, found->second);
        return handle;
    }
    state.waitingEffects.emplace(handle, std::move(request));
    // An entry that exists here is still Loading, so only the request is added. An evicted clip
    // has no entry and is decoded again.
    if (found == state.clips.end()) startLoad(SoundKind::Effect, fullPath);
    return handle;
}

void AudioEngine::stopEffect(int handle) {
    if (handle <= 0) return;
    // A waiting effect has not reached the backend yet, so removing its request is enough to
    // cancel it.
    if (state_->waitingEffects.erase(handle) == 0) state_->backend->stopEffect(handle);
    // Re-evaluates the music volume now instead of at the next frame check.
    if (state_->duckers.count(handle)) state_->refreshDuck();
}

void AudioEngine::stopAllEffects() {
    state_->waitingEffects.clear();
    state_->backend->stopAllEffects();
    state_->refreshDuck();
}

bool AudioEngine::isEffectPlaying(int handle) const {
    if (handle <= 0) return false;
    return state_->waitingEffects.count(handle) > 0 || state_->backend->isEffectPlaying(handle);
}

std::size_t AudioEngine::getLoopingEffectCount() {
    // Ended loops stay listed until this count is asked for, which is why the method is not const.
    std::erase_if(state_->looping, [this](int handle) { return !isEffectPlaying(handle); });
    return state_->looping.size();
}

void AudioEngine::setEffectsVolume(float volume) {
    state_->effectsVolume = clamped(volume);
    state_->backend->setEffectsVolume(state_->effectsVolume);
}

float AudioEngine::getEffectsVolume() const {
    return state_->effectsVolume;
}

void AudioEngine::setEffectCacheLimit(std::size_t bytes) {
    state_->effectCacheLimit = bytes;
    state_->trimEffects();
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string fullPath = FileUtils::instance().fullPathForFilename(name);
    if (fullPath.empty()) {
        complain("no sound file \"" + name + "\"");
        return;
    }
    // An entry in any state suppresses the load, a failed one included. A preloaded effect gets no
    // protection from trimming and may be evicted before it is played.
    if (!state_->clips.count({SoundKind::Effect, fullPath})) startLoad(SoundKind::Effect, fullPath);
}

void AudioEngine::preloadMusic(const std::string& name) {
    std::string fullPath = FileUtils::instance().fullPathForFilename(name);
    if (fullPath.empty()) {
        complain("no music file \"" + name + "\"");
        return;
    }
    if (!state_->clips.count({SoundKind::Music, fullPath})) startLoad(SoundKind::Music, fullPath);
}

void AudioEngine::pauseAll() {
    state_->paused = true;
    state_->backend->pauseOutput();
}

void AudioEngine::resumeAll() {
    state_->paused = false;
    state_->backend->resumeOutput();
}

bool AudioEngine::isPaused() const {
    return state_->paused;
}

AudioBackend& AudioEngine::backend() {
    return *state_->backend;
}

AudioEngine& AudioEngine::shared() {
    auto& engine = sharedSlot();
    if (!engine) engine = std::make_unique<AudioEngine>(std::make_unique<NullAudioBackend>());
    return *engine;
}

void AudioEngine::setShared(std::unique_ptr<AudioEngine> engine) {
    // Destroys the previous engine, which waits for its worker to finish. After setting null, the
    // next shared() call creates a silent engine.
    sharedSlot() = std::move(engine);
}

}  // namespace stage
