// MixerAudioBackend: sound through SDL_mixer — music streamed on SDL_mixer's music channel, effects
// decoded whole into chunks and mixed on their own channels. OGG Vorbis and WAV.
//
// The audio device is opened on the first load, not at construction, so a game that never makes a
// sound never opens one. With SDL_AUDIODRIVER=dummy it runs headless. When no device can be opened
// the backend says so once on the console and every file then fails to load (no sound, no stop).
// The destructor halts everything and closes the device; the engine frees its clips first.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace stage {

class MixerAudioBackend final : public AudioBackend {
  public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void prepare() override;
    bool decodesInBackground() const override { return true; }
    void loadingThreadEnds() override;
    void abandonLoads() override;
    std::shared_ptr<AudioClip> decode(SoundKind kind, const std::string& fullPath,
                                      std::string& error) override;

    void startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>& clip) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void startEffect(int handle, const SoundRequest& request,
                     const std::shared_ptr<AudioClip>& clip) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    bool isEffectPlaying(int handle) const override;
    void setEffectsVolume(float volume) override;

    void pauseOutput() override;
    void resumeOutput() override;

    // Whether the device is open (false before the first load and when opening failed).
    bool isOpen() const { return open_; }

    static constexpr int FIRST_CHANNELS = 16;
    static constexpr int MAX_CHANNELS = 256;

  private:
    int channelOf(int handle) const;

    bool tried_ = false;
    // Read by every read of a file being decoded (streamed music too); set as the engine goes.
    std::atomic<bool> abandon_{false};
    bool open_ = false;
    bool paused_ = false;
    int musicVolume_ = 128;
    int effectsVolume_ = 128;
    std::shared_ptr<AudioClip> music_;  // keeps the playing music alive
    // Which effect owns each channel. A finished effect keeps its entry until SDL_mixer hands its
    // channel to a newer effect, so a stale handle can never stop someone else's sound.
    std::vector<int> channelHandles_;
    std::map<int, int> handleChannels_;
};

}  // namespace stage
