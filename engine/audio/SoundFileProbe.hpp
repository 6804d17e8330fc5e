// probeSoundFile: the check the silent and recording backends make instead of decoding — the file
// can be read and starts like an OGG or a WAV file. Enough to catch a missing, empty or wrong file
// in tests and muted runs without an audio device.
#pragma once

#include <string>

namespace stage {

// True when the file looks playable; otherwise false with error set to the reason.
bool probeSoundFile(const std::string& fullPath, std::string& error);

}  // namespace stage
