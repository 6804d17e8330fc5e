// probeSoundFile: the check the silent and recording backends make instead of decoding — the file
// is a regular file within its kind's size limit that can be read and starts like an OGG or a WAV
// file. Enough to catch a missing, empty, oversized or wrong file in tests and muted runs without
// an audio device.
#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace stage {

// True when the file looks playable; otherwise false with error set to the reason.
bool probeSoundFile(const std::string& fullPath, SoundKind kind, std::string& error);

}  // namespace stage
