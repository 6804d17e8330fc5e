// Fuzz target: the particle file reader. A file that is accepted runs as a system for a few
// frames within the reader's limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/particles/ParticleLoader.hpp"
#include "engine/particles/ParticleSystem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    stage::ParticleLoadResult loaded = stage::parseParticleConfig(text, "fuzz/particles.json");
    if (!loaded.ok) {
        if (loaded.error.empty()) __builtin_trap();
        return 0;
    }
    if (loaded.config.maxParticles > stage::PARTICLE_COUNT_LIMIT) __builtin_trap();
    auto system = stage::ParticleSystem::createWithConfig(loaded.config);
    for (int frame = 0; frame < 6; ++frame)
        system->update(1.0f / 10);
    return 0;
}
