// Uniform whole numbers over an inclusive range, taken from a generator's raw output by our own
// mapping. The raw output of the standard's engines (mt19937, mt19937_64) is fixed by the C++
// standard for a given seed, but its distributions are not: libstdc++ and libc++ map the same output
// to different numbers, so a seeded run would play differently in the browser build. Every draw that
// must repeat from its seed goes through here.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/ErrorGuard.hpp"

namespace stage {

// A number from lo to hi, both included, every one equally likely: the raw draw is reduced modulo
// the span, and draws from the incomplete last block of spans are redrawn. The generator gives full
// 32-bit or 64-bit words (mt19937, mt19937_64); spans wider than a word take two 32-bit words.
template <class Generator>
std::int64_t uniformDraw(Generator& generator, std::int64_t lo, std::int64_t hi) {
    static_assert(Generator::min() == 0, "a generator of full words");
    constexpr std::uint64_t WORD = Generator::max();
    static_assert(WORD == std::numeric_limits<std::uint32_t>::max() ||
                      WORD == std::numeric_limits<std::uint64_t>::max(),
                  "a generator of full 32-bit or 64-bit words");
    STAGE_ASSERT(lo <= hi, "interval is empty");
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    auto word = [&]() -> std::uint64_t {
        if (WORD == std::numeric_limits<std::uint64_t>::max() || span - 1 <= WORD) return generator();
        const std::uint64_t high = generator();
        return high << 32 | static_cast<std::uint64_t>(generator());
    };
    const std::uint64_t top = span - 1 <= WORD ? WORD : std::numeric_limits<std::uint64_t>::max();
    if (span == 0) return static_cast<std::int64_t>(word());  // the whole 64-bit range
    const std::uint64_t limit = top - top % span;
    std::uint64_t draw = word();
    while (draw >= limit)
        draw = word();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + draw % span);
}

// True with the given chance in percent (0 never, 100 always), from one draw of 0 to 99.
template <class Generator>
bool percentChance(Generator& generator, int percent) {
    return uniformDraw(generator, 0, 99) < percent;
}

}  // namespace stage
