// openSoundFile: a sound file opened as an SDL stream for SDL_mixer's decoders, bounded and
// abandonable. Only a regular file within the limit of its kind opens (a FIFO, a device or a
// sparse file claiming gigabytes is refused before anything is read), and once `abandon` is set
// every further read ends the stream, so a decoder half-way through a long file gives up at once
// instead of holding the game's exit until it is done.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "engine/audio/AudioBackend.hpp"

struct SDL_RWops;

namespace stage {

// Null with error set to why when the file cannot be used; the stream closes its file when closed
// (SDL_RWclose, or by the decoder that was handed it). abandon must outlive the stream.
SDL_RWops* openSoundFile(const std::string& fullPath, std::size_t limit, const std::atomic<bool>& abandon,
                         std::string& error);

}  // namespace stage
