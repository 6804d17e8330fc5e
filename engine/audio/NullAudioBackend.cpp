/*
 * Keeps just enough state to answer what is playing: a flag for music and a set of handles for
 * effects, while decode() probes the file.
 */
#include "engine/audio/NullAudioBackend.hpp"

#include "engine/audio/SoundFileProbe.hpp"

namespace stage {

std::shared_ptr<AudioClip> NullAudioBackend::decode(SoundKind kind, const std::string& fullPath,
                                                    std::string& error) {
    if (!probeSoundFile(fullPath, kind, error)) return nullptr;
    // A plain clip without sound data; being non-null is what tells success from failure.
    return std::make_shared<AudioClip>();
}

void NullAudioBackend::startMusic(const SoundRequest&, const std::shared_ptr<AudioClip>&) {
    musicPlaying_ = true;
}

void NullAudioBackend::startEffect(int handle, const SoundRequest&, const std::shared_ptr<AudioClip>&) {
    effects_.insert(handle);
}

}  // namespace stage
