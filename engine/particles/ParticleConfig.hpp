// ParticleConfig: the description of one particle emitter, as read from a particle file
// (docs/particle-format.md). A plain value: copy it, tweak it, hand it to a ParticleSystem.
//
// Units: points of the emitter node's own space, seconds, degrees. Emission angles are
// mathematical (counter-clockwise from +x, 90 is up); spin follows the engine (clockwise).
// Every "...Var" field is the half-width of a uniform spread drawn once per particle at birth.
#pragma once

#include <string>

namespace stage {

// An RGBA colour with components 0–1 (particle colours are interpolated, so they stay in floats).
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ParticleColor&) const = default;
};

// How particles move: free flight under accelerations, or circling the emitter origin.
enum class EmitterMode { GRAVITY, RADIAL };

struct ParticleConfig {
    // Emits for ever.
    static constexpr float DURATION_INFINITY = -1;

    // --- emitter ---------------------------------------------------------------------------
    std::string texture;  // file name of a standalone PNG next to the particle file
    EmitterMode mode = EmitterMode::GRAVITY;
    float duration = DURATION_INFINITY;  // seconds
    float emissionRate = 10;             // particles per second
    int maxParticles = 100;              // live particles at most
    float posVarX = 0, posVarY = 0;      // points
    bool additive = false;
    bool autoRemove = true;

    // --- every particle --------------------------------------------------------------------
    float life = 1, lifeVar = 0;             // seconds
    float startSize = 32, startSizeVar = 0;  // points (picture width)
    float endSize = 32, endSizeVar = 0;      // points
    float startSpin = 0, startSpinVar = 0;   // degrees, clockwise
    float endSpin = 0, endSpinVar = 0;       // degrees, clockwise
    ParticleColor startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    ParticleColor endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x

    // --- gravity mode ----------------------------------------------------------------------
    float speed = 100, speedVar = 0;                    // points / s
    float gravityX = 0, gravityY = 0;                   // points / s²
    float radialAccel = 0, radialAccelVar = 0;          // points / s², positive pushes away
    float tangentialAccel = 0, tangentialAccelVar = 0;  // points / s², positive swirls counter-clockwise

    // --- radial mode -----------------------------------------------------------------------
    float startRadius = 0, startRadiusVar = 0;          // points
    float endRadius = 0, endRadiusVar = 0;              // points
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees / s, counter-clockwise
};

}  // namespace stage
