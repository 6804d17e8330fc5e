#include "app/common/Random.hpp"

#include <limits>
#include <random>

#include "engine/core/ErrorGuard.hpp"

namespace orv {

namespace {

// mt19937_64's output is fixed by the C++ standard for a given seed; the distributions of the
// standard library are not, which is why the range mapping below is our own.
std::mt19937_64& generator() {
    static std::mt19937_64 engine(std::mt19937_64::default_seed);
    return engine;
}

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

int random(int lo, int hi) {
    STAGE_ASSERT(lo <= hi, "interval is empty");
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely: draws from the incomplete last block are redrawn.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = generator()();
    while (draw >= limit)
        draw = generator()();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

}  // namespace orv
