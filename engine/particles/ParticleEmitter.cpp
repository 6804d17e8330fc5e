#include "engine/particles/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;

// A thousandth of a birth short still counts as a birth: durations and rates arrive as floats
// (0.105 is 0.10499999...), and rate × duration should give the whole number the author meant.
constexpr double BIRTH_TOLERANCE = 1e-3;

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

ParticleColor lerp(const ParticleColor& from, const ParticleColor& to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Vec2 direction(float degreesCounterClockwise) {
    float radians = degreesCounterClockwise * DEGREES_TO_RADIANS;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, std::uint64_t seed)
    : config_(config), random_(seed) {
    setEmissionRate(config_.emissionRate);
    setMaxParticles(config_.maxParticles);
    // Only the usual sizes are kept ready; a file asking for a huge maximum grows as it really emits.
    particles_.reserve(static_cast<std::size_t>(std::min(config_.maxParticles, 1024)));
}

void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    if (!(dt > 0)) dt = 0;
    for (auto& p : particles_) {
        p.age += dt;
        if (p.age < p.life) advance(p, dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!active_) return;

    // Only the part of the step inside the duration emits, so a burst gives rate × duration births.
    double emitting = dt;
    if (config_.duration >= 0)
        emitting = std::clamp(config_.duration - elapsed_, 0.0, static_cast<double>(dt));
    emitCounter_ += config_.emissionRate * emitting;
    double due = std::floor(emitCounter_ + BIRTH_TOLERANCE);
    emitCounter_ -= due;
    // Births that would pass the maximum are skipped, not postponed.
    double room = static_cast<double>(config_.maxParticles) - static_cast<double>(particles_.size());
    auto births = static_cast<std::size_t>(std::clamp(due, 0.0, std::max(room, 0.0)));
    for (std::size_t i = 0; i < births; ++i)
        emit(origin);

    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stop();
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    float t = p.age / p.life;
    p.size = lerp(p.startSize, p.endSize, t);
    p.spin = lerp(p.startSpin, p.endSpin, t);
    p.color = lerp(p.startColor, p.endColor, t);
    if (config_.mode == EmitterMode::GRAVITY) {
        Vec2 radial;
        if (!p.pos.isZero()) radial = p.pos / p.pos.length();
        Vec2 tangential{-radial.y, radial.x};  // a quarter turn counter-clockwise
        Vec2 accel = Vec2{config_.gravityX, config_.gravityY} + radial * p.radialAccel +
                     tangential * p.tangentialAccel;
        p.velocity += accel * dt;
        p.pos += p.velocity * dt;
    } else {
        float radius = lerp(p.startRadius, p.endRadius, t);
        p.pos = p.birthPos + direction(p.angle + p.degreesPerSecond * p.age) * radius;
    }
}

void ParticleEmitter::emit(Vec2 origin) {
    const ParticleConfig& c = config_;
    // One draw per statement: the order of draws is part of what a seed reproduces.
    auto vary = [this](float base, float spread) { return base + spread * random_.symmetric(); };
    auto varyColor = [&](const ParticleColor& base, const ParticleColor& spread) {
        ParticleColor out;
        out.r = std::clamp(vary(base.r, spread.r), 0.0f, 1.0f);
        out.g = std::clamp(vary(base.g, spread.g), 0.0f, 1.0f);
        out.b = std::clamp(vary(base.b, spread.b), 0.0f, 1.0f);
        out.a = std::clamp(vary(base.a, spread.a), 0.0f, 1.0f);
        return out;
    };

    Particle p;
    p.life = vary(c.life, c.lifeVar);
    if (!(p.life > 0)) return;
    p.origin = origin;
    p.pos.x = vary(0, c.posVarX);
    p.pos.y = vary(0, c.posVarY);
    p.startSize = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    p.endSize = std::max(0.0f, vary(c.endSize, c.endSizeVar));
    p.startSpin = vary(c.startSpin, c.startSpinVar);
    p.endSpin = vary(c.endSpin, c.endSpinVar);
    p.startColor = varyColor(c.startColor, c.startColorVar);
    p.endColor = varyColor(c.endColor, c.endColorVar);
    float angle = vary(c.angle, c.angleVar);
    if (c.mode == EmitterMode::GRAVITY) {
        float speed = vary(c.speed, c.speedVar);
        p.velocity = direction(angle) * speed;
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    } else {
        p.birthPos = p.pos;
        p.angle = angle;
        p.startRadius = vary(c.startRadius, c.startRadiusVar);
        p.endRadius = vary(c.endRadius, c.endRadiusVar);
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar);
        p.pos = p.birthPos + direction(angle) * p.startRadius;
    }
    p.size = p.startSize;
    p.spin = p.startSpin;
    p.color = p.startColor;
    particles_.push_back(p);
}

}  // namespace stage
