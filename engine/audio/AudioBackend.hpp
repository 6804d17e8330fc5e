// AudioBackend: what an AudioEngine needs from the thing that makes sound — decode a file, start and
// stop music and effects, volumes, pause. AudioEngine keeps the rules (handles, background loading,
// what starts when); a backend only does what it is told.
//
// Backends: MixerAudioBackend (SDL_mixer), RecordingAudioBackend (tests), NullAudioBackend (--mute).
// Everything but decode() runs on the UI thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace stage {

enum class SoundKind { Music, Effect };

// The largest sound files read, bytes: an effect (voices too) is decoded whole, music streams.
// The game's largest are about 50 KB and 560 KB.
inline constexpr std::size_t SOUND_EFFECT_FILE_LIMIT = 4u << 20;
inline constexpr std::size_t SOUND_MUSIC_FILE_LIMIT = 16u << 20;
inline constexpr std::size_t soundFileLimit(SoundKind kind) {
    return kind == SoundKind::Music ? SOUND_MUSIC_FILE_LIMIT : SOUND_EFFECT_FILE_LIMIT;
}

// A decoded (or opened, for streamed music) sound file; what it holds is the backend's business.
// Clips are shared: the engine caches them and hands them back to the backend.
class AudioClip {
  public:
    virtual ~AudioClip() = default;
    // The memory the decoded sound holds, bytes (0 when it holds none worth counting). The engine
    // keeps the effects it caches within a limit by this figure.
    virtual std::size_t bytes() const { return 0; }
};

// One play request: the name the game asked for, the file it resolved to, and whether it loops.
struct SoundRequest {
    std::string name;
    std::string fullPath;
    bool loop = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // UI thread, before the first decode() (opens the output device lazily, for example).
    virtual void prepare() {}

    // Whether decode() is slow enough to run on the loading thread. When false the engine decodes on
    // the UI thread and still hands the result over through MainQueue, so the sound starts at the
    // next drain either way; that keeps test runs reproducible.
    virtual bool decodesInBackground() const = 0;

    // Any thread (see decodesInBackground). Returns the clip, or nullptr with error set to why the
    // file cannot be played. Must not touch the backend's playing state.
    virtual std::shared_ptr<AudioClip> decode(SoundKind kind, const std::string& fullPath,
                                              std::string& error) = 0;

    // Runs on the loading thread as it ends, after its last decode().
    virtual void loadingThreadEnds() {}

    // Any thread, as the engine goes: a decode() under way should give up soon (the game's exit
    // must not wait for a long file), and later ones at once.
    virtual void abandonLoads() {}

    // Replaces any music that is playing. Volumes in [0, 1].
    virtual void startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // handle is chosen by the engine (> 0, never reused). Stopping a handle that already ended is a
    // no-op.
    virtual void startEffect(int handle, const SoundRequest& request,
                             const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(int handle) const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The whole output. Sounds started while paused start paused.
    virtual void pauseOutput() = 0;
    virtual void resumeOutput() = 0;
};

}  // namespace stage
