// NullAudioBackend: plays nothing and opens no device (the --mute mode and the default engine).
// Files are still checked, so a missing or broken sound is reported the same way as with sound on;
// the engine's playing state (what is "playing", what was stopped) behaves as with a real device
// whose sounds never end on their own.
#pragma once

#include <set>

#include "engine/audio/AudioBackend.hpp"

namespace stage {

class NullAudioBackend final : public AudioBackend {
  public:
    bool decodesInBackground() const override { return false; }
    std::shared_ptr<AudioClip> decode(SoundKind kind, const std::string& fullPath,
                                      std::string& error) override;

    void startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>& clip) override;
    void stopMusic() override { musicPlaying_ = false; }
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float) override {}

    void startEffect(int handle, const SoundRequest& request,
                     const std::shared_ptr<AudioClip>& clip) override;
    void stopEffect(int handle) override { effects_.erase(handle); }
    void stopAllEffects() override { effects_.clear(); }
    bool isEffectPlaying(int handle) const override { return effects_.count(handle) > 0; }
    void setEffectsVolume(float) override {}

    void pauseOutput() override {}
    void resumeOutput() override {}

  private:
    bool musicPlaying_ = false;
    std::set<int> effects_;
};

}  // namespace stage
