// RecordingAudioBackend: the backend tests read. It plays nothing and keeps a log of what sounded,
// when (by its clock, which the application points at the Director's virtual clock), what was
// stopped, the volumes and the pause/resume calls. Sounds never end on their own here: an effect
// is "playing" until it is stopped.
//
// Files are checked, not decoded (see probeSoundFile). By default the check runs on the UI thread
// so that a sound asked for in one frame starts, reproducibly, at the next MainQueue drain;
// setDecodesInBackground(true) moves it to the loading thread like a real device.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace stage {

class AudioEngine;

class RecordingAudioBackend final : public AudioBackend {
  public:
    struct Event {
        enum class Type { MusicStarted, MusicStopped, EffectStarted, EffectStopped, Paused, Resumed };
        Type type;
        double time = 0.0;  // seconds, by the clock
        std::string name;   // as the game asked for it
        std::string path;   // the file it resolved to
        int handle = 0;     // effects only
        bool loop = false;  // starts only
    };

    // Seconds; the default clock always says 0.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void setDecodesInBackground(bool background) { background_ = background; }
    // What each decoded clip says it holds (0 by default, so the engine never lets one go).
    void setClipBytes(std::size_t bytes) { clipBytes_ = bytes; }
    // Files decoded so far, in order (the same file again when it was let go and asked for anew).
    std::vector<std::string> decodedPaths() const;

    const std::vector<Event>& events() const { return events_; }
    // The events of one type, in order.
    std::vector<Event> eventsOf(Event::Type type) const;
    // Names of the effects started, in order (a convenience over eventsOf(EffectStarted)).
    std::vector<std::string> effectNamesStarted() const;
    // The music playing now ("" when none), and the effects playing now (handle -> name).
    const std::string& currentMusic() const { return currentMusic_; }
    const std::map<int, std::string>& playingEffects() const { return effects_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    int pauseCount() const { return pauseCount_; }
    int resumeCount() const { return resumeCount_; }
    int stopAllEffectsCount() const { return stopAllCount_; }
    bool isOutputPaused() const { return paused_; }
    // Forgets the log and the counts (what is playing and the volumes stay).
    void clearLog();

    // Makes an engine over a recording backend the shared AudioEngine and returns the backend
    // (valid until the next AudioEngine::setShared()).
    static RecordingAudioBackend& installShared();

    bool decodesInBackground() const override { return background_; }
    std::shared_ptr<AudioClip> decode(SoundKind kind, const std::string& fullPath,
                                      std::string& error) override;

    void startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>& clip) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return !currentMusic_.empty(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    void startEffect(int handle, const SoundRequest& request,
                     const std::shared_ptr<AudioClip>& clip) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    bool isEffectPlaying(int handle) const override { return effects_.count(handle) > 0; }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    void pauseOutput() override;
    void resumeOutput() override;

  private:
    void record(Event::Type type, const std::string& name, const std::string& path, int handle, bool loop);

    std::function<double()> clock_;
    bool background_ = false;
    std::atomic<std::size_t> clipBytes_{0};
    mutable std::mutex decodedMutex_;  // decode() may run on the loading thread
    std::vector<std::string> decoded_;
    std::vector<Event> events_;
    std::string currentMusic_;
    std::string currentMusicPath_;
    std::map<int, std::string> effects_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int pauseCount_ = 0;
    int resumeCount_ = 0;
    int stopAllCount_ = 0;
    bool paused_ = false;
};

}  // namespace stage
