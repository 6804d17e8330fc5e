/*
 * Looks up easing curves by name and evaluates them on a clamped progress value. A new curve needs
 * an entry in the name table, whose size is fixed, and a case in easeTween.
 */
#include "engine/armature/TweenEasing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace stage {
namespace {

constexpr std::array<std::pair<std::string_view, TweenEasing>, 11> NAMES = {{
    {"linear", TweenEasing::LINEAR},
    {"sineIn", TweenEasing::SINE_IN},
    {"sineOut", TweenEasing::SINE_OUT},
    {"sineInOut", TweenEasing::SINE_IN_OUT},
    {"quadIn", TweenEasing::QUAD_IN},
    {"quadOut", TweenEasing::QUAD_OUT},
    {"quadInOut", TweenEasing::QUAD_IN_OUT},
    {"backOut", TweenEasing::BACK_OUT},
    {"bounceOut", TweenEasing::BOUNCE_OUT},
    {"elasticOut", TweenEasing::ELASTIC_OUT},
    {"step", TweenEasing::STEP},
}};

// Four pieces of the same parabola, each shifted sideways and raised. Neighbours meet at 1: at u =
// 1 / 2.75 the first gives 7.5625 / 7.5625 = 1. The later ones dip to 0.75, 0.9375 and 0.984375,
// and the last ends at 1.
float bounceOut(float u) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (u < 1 / d) return n * u * u;
    if (u < 2 / d) {
        u -= 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (u < 2.5f / d) {
        u -= 2.25f / d;
        return n * u * u + 0.9375f;
    }
    u -= 2.625f / d;
    return n * u * u + 0.984375f;
}

}  // namespace

std::optional<TweenEasing> tweenEasingFromName(std::string_view name) {
    for (const auto& [key, easing] : NAMES)
        if (key == name) return easing;
    return std::nullopt;
}

float easeTween(TweenEasing easing, float u) {
    constexpr float pi = std::numbers::pi_v<float>;
    u = std::clamp(u, 0.0f, 1.0f);
    switch (easing) {
        case TweenEasing::LINEAR:
            return u;
        case TweenEasing::SINE_IN:
            return 1 - std::cos(u * pi / 2);
        case TweenEasing::SINE_OUT:
            return std::sin(u * pi / 2);
        case TweenEasing::SINE_IN_OUT:
            return -(std::cos(pi * u) - 1) / 2;
        case TweenEasing::QUAD_IN:
            return u * u;
        case TweenEasing::QUAD_OUT:
            return 1 - (1 - u) * (1 - u);
        case TweenEasing::QUAD_IN_OUT:
            return u < 0.5f ? 2 * u * u : 1 - (-2 * u + 2) * (-2 * u + 2) / 2;
        // v runs from -1 to 0, so the curve starts at 0 and ends at 1, passing above 1 between: u
        // = 0.5 gives about 1.088.
        case TweenEasing::BACK_OUT: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            float v = u - 1;
            return 1 + c3 * v * v * v + c1 * v * v;
        }
        case TweenEasing::BOUNCE_OUT:
            return bounceOut(u);
        case TweenEasing::ELASTIC_OUT:
            if (u <= 0) return 0;
            // The formula alone would end near 1.0005; this makes the segment land exactly on its
            // target.
            if (u >= 1) return 1;
            return std::pow(2.0f, -10 * u) * std::sin((10 * u - 0.75f) * 2 * pi / 3) + 1;
        case TweenEasing::STEP:
            return u < 1 ? 0.0f : 1.0f;
    }
    // Reached only for a value outside the enum, which is then treated as linear.
    return u;
}

}  // namespace stage
