// ParticleSystem: a node that emits particles from its own origin and draws them as textured,
// tinted, turning quads in one batch, with the additive or normal blend of its description.
//
// Make one from a particle file (docs/particle-format.md) with create(), or from a configuration
// in code. It starts emitting when it enters the running scene and advances on the Director's
// virtual clock through its per-frame update, so a run is reproducible: every system draws its
// spreads from its own generator, seeded from a sequence the game restarts with seedNewSystems()
// (or per system with setRandomSeed()).
//
// When auto-remove is on (the file's `autoRemove`), the system removes itself from its parent,
// with clean-up, in the first update after emitting has ended (its duration is over, or
// stopSystem()) and its last particle has died. A system that emits for ever never does.
//
// A missing or damaged file does not stop the game: create() prints one console line naming the
// file and the faulty field, and returns an empty system that has stopped emitting, so it removes
// itself at its first update (or just draws nothing if auto-remove is turned off).
//
// Units: points in the node's own space, seconds, degrees (spin clockwise, emission angles
// counter-clockwise from +x).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.hpp"
#include "engine/particles/ParticleConfig.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace stage {

class ParticleSystem : public Node {
  public:
    using Ptr = std::shared_ptr<ParticleSystem>;

    // Where live particles are when the emitter moves after their birth.
    enum class PositionType {
        FREE,      // they stay where they are in the world (the default)
        RELATIVE,  // they follow the emitter's parent, not the emitter's own moves
        GROUPED,   // they move with the emitter as one picture
    };

    // Loads fileName through FileUtils and its texture through the TextureCache. Never null.
    static Ptr create(const std::string& fileName);
    // A system from a configuration in code; without a texture the particles are plain squares
    // (height = width) of their colour.
    static Ptr createWithConfig(const ParticleConfig& config, Texture::Ptr texture = nullptr);

    // Restarts the seed sequence that every system created afterwards draws its seed from.
    static void seedNewSystems(std::uint64_t seed);

    ParticleSystem(const ParticleConfig& config, Texture::Ptr texture);
    ~ParticleSystem() override;

    // --- life cycle --------------------------------------------------------------------------
    // Emits again from the start of the duration; live particles vanish.
    void resetSystem();
    // Ends emitting now; live particles play out their lives.
    void stopSystem();
    // Emitting (not yet stopped, and the duration not over).
    bool isActive() const { return emitter_.isActive(); }
    // The system has stopped emitting and has no live particle.
    bool isFinished() const { return emitter_.isFinished(); }
    std::size_t getParticleCount() const { return emitter_.particles().size(); }

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // --- overrides of the description --------------------------------------------------------
    // Live particles at most; a birth beyond it is skipped.
    void setTotalParticles(int count) { emitter_.setMaxParticles(count); }
    int getTotalParticles() const { return emitter_.config().maxParticles; }
    // Seconds of emission from the start; ParticleConfig::DURATION_INFINITY for ever.
    void setDuration(float seconds) { emitter_.setDuration(seconds); }
    float getDuration() const { return emitter_.config().duration; }
    // Births per second.
    void setEmissionRate(float perSecond) { emitter_.setEmissionRate(perSecond); }
    float getEmissionRate() const { return emitter_.config().emissionRate; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setBlendAdditive(bool additive) { additive_ = additive; }
    bool isBlendAdditive() const { return additive_; }
    // Restarts this system's generator.
    void setRandomSeed(std::uint64_t seed) { emitter_.setSeed(seed); }

    // --- inspection --------------------------------------------------------------------------
    const ParticleConfig& getConfig() const { return emitter_.config(); }
    // Live particles, oldest first; positions are points from the emitter origin.
    const std::vector<Particle>& getParticles() const { return emitter_.particles(); }
    // Where particle p is drawn, in the coordinates of nodeToWorld's target (world points when it
    // is this node's world transform).
    Vec2 particleWorldPosition(const Particle& p, const AffineTransform& nodeToWorld) const;
    const Texture::Ptr& getTexture() const { return texture_; }
    void setTexture(Texture::Ptr texture) { texture_ = std::move(texture); }
    // The file this system came from ("" when made in code) and why it failed to load ("" when
    // it did not).
    const std::string& getFileName() const { return fileName_; }
    const std::string& getLoadError() const { return loadError_; }

    // --- node --------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // One simulation step of dt seconds, then the auto-removal check. The per-frame update calls
    // it; public so benchmarks can drive a system without a scene.
    void update(float dt);

  private:
    // The point newborns remember, in the space their position type keeps them in.
    Vec2 birthOrigin() const;
    // Maps a particle's origin (in that space) to the space of nodeToWorld's target.
    AffineTransform originToTarget(const AffineTransform& nodeToWorld) const;

    ParticleEmitter emitter_;
    Texture::Ptr texture_;
    // Kept between frames so drawing does not allocate once the system has reached its size.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemove_ = true;
    bool additive_ = false;
    std::string fileName_;
    std::string loadError_;
};

}  // namespace stage
