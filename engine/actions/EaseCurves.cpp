/*
 * Computes eased progress with stateless functions of t. Apart from linear, each curve returns t
 * itself at the two ends and evaluates its formula, in double, only in between. The in-out curves,
 * except the sine one, have two branches that meet at 0.5 when t = 0.5. The bounce curves all
 * build on bounceTime.
 */
#include "engine/actions/EaseCurves.hpp"

#include <cmath>
#include <numbers>

namespace stage::easing {
namespace {

constexpr double PI = std::numbers::pi;

// The ends are pinned: rounding in the formulas must not leave a node a hair off its end state.
bool isEnd(float t) {
    // The comparison is exact on purpose: 0.9999 still goes through the formula.
    return t == 0 || t == 1;
}

// Four parabolas of equal steepness (7.5625 is 2.75 squared). The first rises to 1 at t = 1 /
// 2.75; each later one shifts t to its own middle and adds its lowest value, so the rebounds dip
// by 1/4, 1/16 and 1/64. At t = 0.5 the second applies: 7.5625 * 0.04545² + 0.75 = 0.765625.
double bounceTime(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

}  // namespace

float linear(float t) {
    return t;
}

float easeIn(float t, float rate) {
    if (isEnd(t)) return t;
    return static_cast<float>(std::pow(static_cast<double>(t), static_cast<double>(rate)));
}

float easeOut(float t, float rate) {
    if (isEnd(t)) return t;
    return static_cast<float>(std::pow(static_cast<double>(t), 1.0 / rate));
}

// With rate 2, t = 0.25 gives 0.5 * 0.5² = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float easeInOut(float t, float rate) {
    if (isEnd(t)) return t;
    double x = 2.0 * t;
    if (x < 1) return static_cast<float>(0.5 * std::pow(x, static_cast<double>(rate)));
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - x, static_cast<double>(rate)));
}

// The formula alone would give 2^-10, about 0.001, at t = 0, so the end check does more here than
// remove rounding.
float exponentialIn(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
}

float exponentialOut(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
}

float exponentialInOut(float t) {
    if (isEnd(t)) return t;
    double x = 2.0 * t - 1.0;
    if (t < 0.5f) return static_cast<float>(0.5 * std::pow(2.0, 10.0 * x));
    return static_cast<float>(0.5 * (2.0 - std::pow(2.0, -10.0 * x)));
}

float sineIn(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(1.0 - std::cos(t * PI / 2));
}

float sineOut(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(std::sin(t * PI / 2));
}

float sineInOut(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(-0.5 * (std::cos(PI * t) - 1.0));
}

// Negative until t passes o / (o + 1), about 0.63.
float backIn(float t) {
    if (isEnd(t)) return t;
    double o = BACK_OVERSHOOT, x = t;
    return static_cast<float>(x * x * ((o + 1) * x - o));
}

// Equals 1 - backIn(1 - t): x runs from -1 to 0, so the overshoot comes near the end, above 1.
float backOut(float t) {
    if (isEnd(t)) return t;
    double o = BACK_OVERSHOOT, x = t - 1.0;
    return static_cast<float>(x * x * ((o + 1) * x + o) + 1);
}

float backInOut(float t) {
    if (isEnd(t)) return t;
    double o = BACK_IN_OUT_OVERSHOOT, x = 2.0 * t;
    if (x < 1) return static_cast<float>(x * x * ((o + 1) * x - o) / 2);
    x -= 2;
    return static_cast<float>(x * x * ((o + 1) * x + o) / 2 + 1);
}

float bounceIn(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(1.0 - bounceTime(1.0 - t));
}

float bounceOut(float t) {
    if (isEnd(t)) return t;
    return static_cast<float>(bounceTime(t));
}

// At t = 0.25 the first half gives (1 - bounceTime(0.5)) * 0.5 = (1 - 0.765625) * 0.5, about
// 0.117.
float bounceInOut(float t) {
    if (isEnd(t)) return t;
    if (t < 0.5f) return static_cast<float>((1.0 - bounceTime(1.0 - 2.0 * t)) * 0.5);
    return static_cast<float>(bounceTime(2.0 * t - 1.0) * 0.5 + 0.5);
}

// The shift s, a quarter period, makes the sine -1 at x = 0, so the swing grows to reach 1 as t
// nears 1.
float elasticIn(float t, float period) {
    if (isEnd(t)) return t;
    double p = period > 0 ? period : ELASTIC_PERIOD, s = p / 4, x = t - 1.0;
    return static_cast<float>(-std::pow(2.0, 10 * x) * std::sin((x - s) * 2 * PI / p));
}

float elasticOut(float t, float period) {
    if (isEnd(t)) return t;
    double p = period > 0 ? period : ELASTIC_PERIOD, s = p / 4, x = t;
    return static_cast<float>(std::pow(2.0, -10 * x) * std::sin((x - s) * 2 * PI / p) + 1);
}

float elasticInOut(float t, float period) {
    if (isEnd(t)) return t;
    double p = period > 0 ? period : ELASTIC_PERIOD * 1.5, s = p / 4, x = 2.0 * t - 1.0;
    if (x < 0) return static_cast<float>(-0.5 * std::pow(2.0, 10 * x) * std::sin((x - s) * 2 * PI / p));
    return static_cast<float>(std::pow(2.0, -10 * x) * std::sin((x - s) * 2 * PI / p) * 0.5 + 1);
}

}  // namespace stage::easing
