// The game's one random source: uniform whole numbers over inclusive ranges, from a generator the
// game seeds at start-up (and tests and the autoplay bot seed with a fixed number). The draws depend
// only on the seed, never on the platform's standard library, so a seeded run repeats exactly.
// Fractions are made by the caller: draw 0..100 and divide by 100.
#pragma once

#include <cstdint>

namespace orv {

// Restarts the sequence from seed.
void seedRandom(std::uint64_t seed);

// A whole number from lo to hi, both included, every one equally likely. lo > hi is a programming
// error (stage::Error "interval is empty").
int random(int lo, int hi);

}  // namespace orv
