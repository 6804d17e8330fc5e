// ParticleEmitter: the simulation behind a ParticleSystem, without any node or drawing — births on
// an even schedule, ageing, motion in gravity or radial mode, and the interpolation of size, spin
// and colour over each particle's life. The node drives it once per frame; benchmarks drive it
// directly.
//
// Positions are points relative to the emitter origin, in the emitter node's own axes. Each
// particle also remembers `origin`, a point its owner passes in at birth (where the emitter stood),
// so the owner can leave particles behind when the emitter moves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/particles/ParticleConfig.hpp"
#include "engine/particles/ParticleRandom.hpp"

namespace stage {

struct Particle {
    Vec2 pos;                 // points from the emitter origin
    Vec2 origin;              // the owner's birth point
    float age = 0, life = 1;  // seconds
    // Current appearance, interpolated at age / life.
    float size = 0;  // points, picture width
    float spin = 0;  // degrees, clockwise
    ParticleColor color;

    // What the particle was born with.
    float startSize = 0, endSize = 0, startSpin = 0, endSpin = 0;
    ParticleColor startColor, endColor;
    // Gravity mode.
    Vec2 velocity;  // points / s
    float radialAccel = 0, tangentialAccel = 0;
    // Radial mode.
    Vec2 birthPos;
    float angle = 0, degreesPerSecond = 0;  // counter-clockwise
    float startRadius = 0, endRadius = 0;
};

class ParticleEmitter {
  public:
    ParticleEmitter(const ParticleConfig& config, std::uint64_t seed);

    const ParticleConfig& config() const { return config_; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond < 0 ? 0 : perSecond; }
    void setMaxParticles(int count) { config_.maxParticles = count < 0 ? 0 : count; }
    void setSeed(std::uint64_t seed) { random_.seed(seed); }

    // Starts emitting again from the beginning of the duration; the live particles vanish.
    void reset();
    // Ends emitting; the live particles play out their lives.
    void stop();
    bool isActive() const { return active_; }
    // Emitting has ended and the last particle has died.
    bool isFinished() const { return !active_ && particles_.empty(); }
    // Seconds emitted since the start (or the last reset).
    double elapsed() const { return elapsed_; }

    // One step of dt seconds: the live particles age and move (those reaching their life die),
    // then the births due in this step are made, at age 0, each remembering `origin`.
    void update(float dt, Vec2 origin);

    // Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    void advance(Particle& p, float dt) const;
    void emit(Vec2 origin);

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    double elapsed_ = 0;
    double emitCounter_ = 0;  // births due but not yet made (the fraction carries over)
};

}  // namespace stage
