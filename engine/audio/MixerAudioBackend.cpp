/*
 * Plays clips through SDL_mixer's single music stream and its pool of effect channels. prepare()
 * has to open the device first, because until then decode() fails and the start methods do
 * nothing. Effects are addressed by the caller's handle, which channelHandles_ and handleChannels_
 * map to a channel and back; starting and stopping effects must update both tables together.
 * Volumes and the paused state are remembered even while no device is open, and are applied when
 * it opens or when a sound starts.
 */
#include "engine/audio/MixerAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>

#include "engine/audio/SoundFileStream.hpp"

namespace stage {

namespace {

// Owns a decoded chunk. Mix_FreeChunk stops a channel still playing it, and startEffect keeps no
// reference, so the caller must hold the clip for as long as it should sound.
class ChunkClip final : public AudioClip {
  public:
    explicit ChunkClip(Mix_Chunk* chunk) : chunk(chunk) {}
    ~ChunkClip() override { Mix_FreeChunk(chunk); }
    std::size_t bytes() const override { return chunk->alen; }
    Mix_Chunk* chunk;
};

class MusicClip final : public AudioClip {
  public:
    explicit MusicClip(Mix_Music* music) : music(music) {}
    ~MusicClip() override { Mix_FreeMusic(music); }
    Mix_Music* music;
};

// Scales 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4, so 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Dropped before the device closes, since this may be the last reference and would then free
    // the music.
    music_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::prepare() {
    if (tried_) return;
    // Set before the attempt, so a failed opening is not tried and reported again on every load.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "audio: no audio output (" << SDL_GetError() << "); the game goes on without sound\n";
        return;
    }
    // OGG support may live in a plug-in library; without it OGG files fail to load one by one.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        std::cerr << "audio: no OGG Vorbis decoder (" << Mix_GetError() << ")\n";
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "audio: cannot open the audio device (" << Mix_GetError()
                  << "); the game goes on without sound\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by what SDL_mixer really allocated. 0 marks a channel without an owner, so a real
    // handle must not be 0.
    channelHandles_.assign(static_cast<std::size_t>(Mix_AllocateChannels(FIRST_CHANNELS)), 0);
    Mix_VolumeMusic(musicVolume_);
    Mix_Volume(-1, effectsVolume_);
}

std::shared_ptr<AudioClip> MixerAudioBackend::decode(SoundKind kind, const std::string& fullPath,
                                                     std::string& error) {
    // Runs on the loading thread: only SDL_mixer's loaders, which read the device format but change
    // no mixing state. open_ is written once, on the UI thread, before the first load is queued.
    if (!open_) {
        error = "no audio device";
        return nullptr;
    }
    SDL_RWops* stream = openSoundFile(fullPath, soundFileLimit(kind), abandon_, error);
    if (!stream) return nullptr;
    if (kind == SoundKind::Effect) {
        // The 1 hands the stream over to the loader, which closes it on failure too; that is why
        // the error path below does not. The music loader works the same way.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return std::make_shared<ChunkClip>(chunk);
    }
    Mix_Music* music = Mix_LoadMUS_RW(stream, 1);
    if (!music) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_shared<MusicClip>(music);
}

void MixerAudioBackend::abandonLoads() {
    abandon_ = true;
}

void MixerAudioBackend::loadingThreadEnds() {
    // SDL keeps its error text per thread and frees it only for threads it created itself.
    SDL_TLSCleanup();
}

void MixerAudioBackend::startMusic(const SoundRequest& request, const std::shared_ptr<AudioClip>& clip) {
    // A null clip or one of the other kind gives null here, and the call is ignored.
    auto* music = dynamic_cast<MusicClip*>(clip.get());
    if (!open_ || !music) return;
    if (Mix_PlayMusic(music->music, request.loop ? -1 : 0) != 0) {
        std::cerr << "audio: cannot play music \"" << request.name << "\": " << Mix_GetError() << '\n';
        return;
    }
    // Replaced once the new music has taken over, so letting go of the old clip cannot free music
    // that is still playing. When starting fails, the old clip stays held.
    music_ = clip;
    if (paused_) Mix_PauseMusic();
}

void MixerAudioBackend::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
}

bool MixerAudioBackend::isMusicPlaying() const {
    return open_ && music_ && Mix_PlayingMusic() != 0;
}

void MixerAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = mixerVolume(volume);
    if (open_) Mix_VolumeMusic(musicVolume_);
}

// Gives -1 for an unknown handle, and also when the channel's owner is no longer this handle. Both
// tables are empty without a device, so callers need no open_ check of their own.
int MixerAudioBackend::channelOf(int handle) const {
    auto it = handleChannels_.find(handle);
    if (it == handleChannels_.end()) return -1;
    int channel = it->second;
    return channelHandles_[static_cast<std::size_t>(channel)] == handle ? channel : -1;
}

void MixerAudioBackend::startEffect(int handle, const SoundRequest& request,
                                    const std::shared_ptr<AudioClip>& clip) {
    auto* chunk = dynamic_cast<ChunkClip*>(clip.get());
    if (!open_ || !chunk) return;
    int loops = request.loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk->chunk, loops);
    // The pool doubles from 16 through 32, 64 and 128 up to 256; after that a sound that finds no
    // free channel is reported and dropped.
    if (channel < 0 && static_cast<int>(channelHandles_.size()) < MAX_CHANNELS) {
        // Every channel is busy: open more rather than drop the sound.
        int more = std::min(MAX_CHANNELS, static_cast<int>(channelHandles_.size()) * 2);
        channelHandles_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        // New channels start at full volume, so the current setting is applied again before one is
        // used.
        Mix_Volume(-1, effectsVolume_);
        channel = Mix_PlayChannel(-1, chunk->chunk, loops);
    }
    if (channel < 0) {
        std::cerr << "audio: cannot play \"" << request.name << "\": " << Mix_GetError() << '\n';
        return;
    }
    int& owner = channelHandles_[static_cast<std::size_t>(channel)];
    // SDL_mixer picked a channel that had finished, but its old owner may still be listed. If
    // effect 5 ended on channel 3 and effect 9 now gets it, 5 is erased here, and stopEffect(5)
    // later finds nothing to halt.
    if (owner != 0) handleChannels_.erase(owner);
    owner = handle;
    handleChannels_[handle] = channel;
    Mix_Volume(channel, effectsVolume_);
    // An effect started during a pause keeps its channel but stays silent until resumeOutput().
    if (paused_) Mix_Pause(channel);
}

void MixerAudioBackend::stopEffect(int handle) {
    int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelHandles_[static_cast<std::size_t>(channel)] = 0;
    handleChannels_.erase(handle);
}

void MixerAudioBackend::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelHandles_.begin(), channelHandles_.end(), 0);
    handleChannels_.clear();
}

// A finished effect may still be in the tables, so the mixer is asked as well. A paused channel
// counts as playing.
bool MixerAudioBackend::isEffectPlaying(int handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    if (open_) Mix_Volume(-1, effectsVolume_);
}

void MixerAudioBackend::pauseOutput() {
    // Recorded even without a device, because startMusic() and startEffect() read it for sounds
    // that begin later.
    paused_ = true;
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeOutput() {
    paused_ = false;
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace stage
