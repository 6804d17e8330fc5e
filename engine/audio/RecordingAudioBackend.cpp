/*
 * Stands in for a device by turning each start, stop, pause and resume into an Event, while
 * currentMusic_ and effects_ hold what is playing at the moment. Stops are logged from that state,
 * so stopping something that is not playing adds no event. The event log has no lock and belongs
 * to one thread; the list of decoded paths has its own mutex, because decode() may run on another.
 */
#include "engine/audio/RecordingAudioBackend.hpp"

#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SoundFileProbe.hpp"

namespace stage {

namespace {

// Holds no sound, just the size it was told to report, so that tests can drive memory limits
// without large files.
class SizedClip final : public AudioClip {
  public:
    explicit SizedClip(std::size_t bytes) : bytes_(bytes) {}
    std::size_t bytes() const override { return bytes_; }

  private:
    std::size_t bytes_;
};

}  // namespace

void RecordingAudioBackend::record(Event::Type type, const std::string& name, const std::string& path,
                                   int handle, bool loop) {
    // Without a clock every event is stamped 0.
    events_.push_back({type, clock_ ? clock_() : 0.0, name, path, handle, loop});
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::eventsOf(Event::Type type) const {
    std::vector<Event> found;
    for (const auto& event : events_)
        if (event.type == type) found.push_back(event);
    return found;
}

std::vector<std::string> RecordingAudioBackend::effectNamesStarted() const {
    std::vector<std::string> names;
    for (const auto& event : events_)
        if (event.type == Event::Type::EffectStarted) names.push_back(event.name);
    return names;
}

void RecordingAudioBackend::clearLog() {
    events_.clear();
    pauseCount_ = resumeCount_ = stopAllCount_ = 0;
}

RecordingAudioBackend& RecordingAudioBackend::installShared() {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Taken before the move; the unique_ptr changes owner but the object stays where it is, so the
    // reference remains valid.
    RecordingAudioBackend& ref = *backend;
    AudioEngine::setShared(std::make_unique<AudioEngine>(std::move(backend)));
    return ref;
}

std::shared_ptr<AudioClip> RecordingAudioBackend::decode(SoundKind kind, const std::string& fullPath,
                                                         std::string& error) {
    {
        std::lock_guard<std::mutex> lock(decodedMutex_);
        // Listed before the probe, so files that fail the check appear in decodedPaths() too.
        decoded_.push_back(fullPath);
    }
    if (!probeSoundFile(fullPath, kind, error)) return nullptr;
    return std::make_shared<SizedClip>(clipBytes_);
}

std::vector<std::string> RecordingAudioBackend::decodedPaths() const {
    std::lock_guard<std::mutex> lock(decodedMutex_);
    return decoded_;
}

void RecordingAudioBackend::startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>&) {
    // Logs the end of the previous music first: going from "a" to "b" gives MusicStopped a, then
    // MusicStarted b. The same holds when a piece is restarted.
    stopMusic();
    currentMusic_ = request.name;
    currentMusicPath_ = request.fullPath;
    record(Event::Type::MusicStarted, request.name, request.fullPath, 0, request.loop);
}

void RecordingAudioBackend::stopMusic() {
    // An empty name means no music, so a second stop in a row logs nothing.
    if (currentMusic_.empty()) return;
    record(Event::Type::MusicStopped, currentMusic_, currentMusicPath_, 0, false);
    currentMusic_.clear();
    currentMusicPath_.clear();
}

void RecordingAudioBackend::startEffect(int handle, const SoundRequest& request,
                                        const std::shared_ptr<AudioClip>&) {
    effects_[handle] = request.name;
    record(Event::Type::EffectStarted, request.name, request.fullPath, handle, request.loop);
}

void RecordingAudioBackend::stopEffect(int handle) {
    auto it = effects_.find(handle);
    if (it == effects_.end()) return;
    // The path is left empty because effects_ remembers names only.
    record(Event::Type::EffectStopped, it->second, "", handle, false);
    effects_.erase(it);
}

void RecordingAudioBackend::stopAllEffects() {
    // Counts calls, even those that find nothing playing.
    ++stopAllCount_;
    // The map is walked by handle, so the stop events come in ascending handle order, whatever
    // order the effects started in.
    for (const auto& [handle, name] : effects_)
        record(Event::Type::EffectStopped, name, "", handle, false);
    effects_.clear();
}

void RecordingAudioBackend::pauseOutput() {
    ++pauseCount_;
    paused_ = true;
    record(Event::Type::Paused, "", "", 0, false);
}

void RecordingAudioBackend::resumeOutput() {
    ++resumeCount_;
    paused_ = false;
    record(Event::Type::Resumed, "", "", 0, false);
}

}  // namespace stage
