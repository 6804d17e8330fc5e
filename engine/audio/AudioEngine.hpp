// AudioEngine: the game's music and sound effects.
//
// One music channel that loops by default, and any number of effects, each on its own channel and
// known by a handle. Names are resolved through FileUtils (so search paths and language folders
// apply). A file is loaded the first time it is asked for: decoding runs in the background and the
// result is handed to the UI thread through MainQueue, so a sound asked for before its file is
// loaded starts at the next MainQueue drain (the start of a frame) — unless it was stopped or
// replaced meanwhile.
//
// Failures never stop the game: a name that resolves to no file gives no sound, handle 0 and one
// console line; a file that exists but cannot be decoded gets a handle at once (the decoding comes
// later) that never sounds, one console line when the decoding fails, and handle 0 on every later
// request.
//
// Decoded effects are kept for the next time they are played, within a limit: when the effects
// not sounding hold more than it, the least recently used are let go and decoded again when they
// are next asked for (a voice clip decoded whole holds about 180 KB a second, and a rotation of
// patients plays dozens of them once each). Music streams and is kept. Volumes are in [0, 1] (values outside
// are clamped). All calls come from the UI thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace stage {

class LoadWorker;

class AudioEngine {
  public:
    // The engine owns its backend.
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    // Waits for a decode in progress; loads still in flight are dropped.
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The desktop engine: SDL_mixer, or a silent backend when muted (no audio device is opened).
    static std::unique_ptr<AudioEngine> createDesktop(bool mute);

    // Starting music stops whatever music was playing (or waiting for its file).
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    // True from playMusic() until the music is stopped or a non-looping piece has ended, including
    // while its file loads and while the output is paused.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    // The volume set, whether or not a voice clip holds the music down just now.
    float getMusicVolume() const;

    // Returns the effect's handle (> 0), or 0 when nothing will sound (see the failure rules above).
    // An effect that ducks the music (a voice clip) lowers it to the duck share of its volume
    // from now until the effect ends or is stopped; the music comes back at the first frame after.
    int playEffect(const std::string& name, bool loop = false, bool ducksMusic = false);
    // The share of the music volume kept while a ducking effect sounds (default 0.5, -6 dB).
    void setDuckVolume(float share);
    // Stops one effect, or cancels it if its file is still loading. Unknown or ended handles and 0
    // are ignored.
    void stopEffect(int handle);
    // Stops every effect, waiting ones included. The music goes on.
    void stopAllEffects();
    // True from playEffect() until the effect ends or is stopped, including while its file loads.
    bool isEffectPlaying(int handle) const;
    // Looping effects still playing (or waiting for their file): long runs watch it for sounds
    // nobody stops.
    std::size_t getLoopingEffectCount();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // The bytes of decoded effects kept while not sounding (default EFFECT_CACHE_LIMIT).
    static constexpr std::size_t EFFECT_CACHE_LIMIT = 8u << 20;
    void setEffectCacheLimit(std::size_t bytes);

    // Loads a file ahead of its first use, so that it starts at once when played.
    void preloadEffect(const std::string& name);
    void preloadMusic(const std::string& name);

    // Pauses or resumes the whole output, music and effects. Not nested: one resumeAll() after any
    // number of pauseAll() calls resumes. Sounds started while paused wait, paused, for the resume.
    void pauseAll();
    void resumeAll();
    bool isPaused() const;

    AudioBackend& backend();

    // The engine the game uses; set at start-up by the application (or a test fixture). Until one
    // is set, shared() hands out a silent engine. Owned here; references stay valid until the next
    // setShared().
    static AudioEngine& shared();
    static void setShared(std::unique_ptr<AudioEngine> engine);

  private:
    struct State;
    // The state outlives every posted completion check (they hold it weakly); the worker is
    // declared last so it is joined first, while the backend it decodes with still exists.
    std::shared_ptr<State> state_;
    std::unique_ptr<LoadWorker> worker_;

    void startLoad(SoundKind kind, const std::string& fullPath);
    int startEffect(const std::string& name, bool loop);
    static void watchDuckers(const std::weak_ptr<State>& state);
};

}  // namespace stage
