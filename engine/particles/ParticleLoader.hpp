// Reading particle files (docs/particle-format.md) into a ParticleConfig.
//
// A damaged particle file is an asset fault, not a programming error: the loader never throws.
// It answers with the configuration, or with a message that names the file and, where one is to
// blame, the field — for the console, so the author can fix the file while the game goes on.
#pragma once

#include <cstddef>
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

// What a file may ask for (docs/particle-format.md): a file past one of these is refused, so a
// damaged or hostile file cannot make the game eat all memory or spend a frame for ever.
inline constexpr int PARTICLE_COUNT_LIMIT = 5000;             // maxParticles
inline constexpr double PARTICLE_RATE_LIMIT = 10000;          // emissionRate, particles / s
inline constexpr double PARTICLE_DURATION_LIMIT = 3600;       // duration, s (or -1)
inline constexpr double PARTICLE_LIFE_LIMIT = 600;            // life and lifeVar, s
inline constexpr double PARTICLE_NUMBER_LIMIT = 100000;       // every other number, colours included
inline constexpr std::size_t PARTICLE_FILE_LIMIT = 1u << 20;  // the file, bytes (the game's: 2 KB)

// Parses the text of a particle file; fileName is used in messages and to place the texture.
ParticleLoadResult parseParticleConfig(std::string_view text, const std::string& fileName);

// Finds fileName through FileUtils' search paths, reads and parses it.
ParticleLoadResult loadParticleConfig(const std::string& fileName);

}  // namespace stage
