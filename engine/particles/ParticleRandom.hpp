// ParticleRandom: the seeded generator behind particle spreads. Its draws depend only on the seed
// (SplitMix64 and our own conversion to floats, never the standard library's distributions), so a
// seeded run looks the same on every platform and every time.
#pragma once

#include <cstdint>

namespace stage {

class ParticleRandom {
  public:
    explicit ParticleRandom(std::uint64_t seed = 0) : state_(seed) {}

    // Restarts the sequence.
    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [-1, 1), in steps of 2^-23.
    float symmetric() { return static_cast<float>(next() >> 40) * (2.0f / 16777216.0f) - 1.0f; }

  private:
    std::uint64_t state_;
};

}  // namespace stage
