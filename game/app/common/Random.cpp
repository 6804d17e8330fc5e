#include "app/common/Random.hpp"

#include <random>

#include "engine/core/UniformDraw.hpp"

namespace orv {

namespace {

// mt19937_64's output is fixed by the C++ standard for a given seed; the range mapping is the
// engine's own, never the standard library's distributions.
std::mt19937_64& generator() {
    static std::mt19937_64 engine(std::mt19937_64::default_seed);
    return engine;
}

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

int random(int lo, int hi) {
    return static_cast<int>(stage::uniformDraw(generator(), lo, hi));
}

}  // namespace orv
