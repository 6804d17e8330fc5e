/*
 * Judges a sound file by its first four bytes alone; nothing after them is examined or decoded.
 */
#include "engine/audio/SoundFileProbe.hpp"

#include <fstream>

namespace stage {

bool probeSoundFile(const std::string& fullPath, std::string& error) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    char magic[4] = {};
    in.read(magic, sizeof magic);
    // An empty file opens without error and ends here, with gcount() at 0.
    if (in.gcount() < 4) {
        error = "the file is too short to be a sound";
        return false;
    }
    std::string tag(magic, 4);
    if (tag != "OggS" && tag != "RIFF") {
        error = "not an OGG or WAV file";
        return false;
    }
    return true;
}

}  // namespace stage
