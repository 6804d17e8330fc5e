/*
 * Opens the file through openSoundFile(), which applies the size and file type checks, then
 * compares its first four bytes with the OGG and RIFF tags.
 */
#include "engine/audio/SoundFileProbe.hpp"

#include <SDL_rwops.h>

#include <atomic>

#include "engine/audio/SoundFileStream.hpp"

namespace stage {

bool probeSoundFile(const std::string& fullPath, SoundKind kind, std::string& error) {
    // openSoundFile() needs a flag that outlives the stream; this one stays false, so a probe is
    // not abandoned.
    static const std::atomic<bool> never{false};
    SDL_RWops* stream = openSoundFile(fullPath, soundFileLimit(kind), never, error);
    if (!stream) return false;
    char magic[4] = {};
    std::size_t got = SDL_RWread(stream, magic, 1, sizeof magic);
    SDL_RWclose(stream);
    if (got < 4) {
        error = "the file is too short to be a sound";
        return false;
    }
    // The length is given because magic has no terminating zero.
    std::string tag(magic, 4);
    if (tag != "OggS" && tag != "RIFF") {
        error = "not an OGG or WAV file";
        return false;
    }
    return true;
}

}  // namespace stage
