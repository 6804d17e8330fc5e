// Reading particle files (docs/particle-format.md) into a ParticleConfig.
//
// A damaged particle file is an asset fault, not a programming error: the loader never throws.
// It answers with the configuration, or with a message that names the file and, where one is to
// blame, the field — for the console, so the author can fix the file while the game goes on.
#pragma once

#include <string>
#include <string_view>

#include "engine/particles/ParticleConfig.hpp"

namespace stage {

struct ParticleLoadResult {
    bool ok = false;
    ParticleConfig config;  // the defaults when !ok
    // When ok: the texture's name for the file lookup, in the particle file's own folder.
    std::string texturePath;
    // When !ok: one line, e.g. `particle file "fx/star.json": field "life" must be a number`.
    std::string error;
};

// The format name every particle file carries and the newest version this reader knows.
inline constexpr std::string_view PARTICLE_FORMAT = "pelu-particles";
inline constexpr int PARTICLE_FORMAT_VERSION = 1;

// Parses the text of a particle file; fileName is used in messages and to place the texture.
ParticleLoadResult parseParticleConfig(std::string_view text, const std::string& fileName);

// Finds fileName through FileUtils' search paths, reads and parses it.
ParticleLoadResult loadParticleConfig(const std::string& fileName);

}  // namespace stage
