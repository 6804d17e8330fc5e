#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <iostream>

#include "engine/particles/ParticleLoader.hpp"
#include "engine/particles/ParticleRandom.hpp"
#include "engine/render/TextureCache.hpp"

namespace stage {
namespace {

ParticleRandom& seedSequence() {
    static ParticleRandom sequence(0);
    return sequence;
}

std::uint8_t channel(float fraction, std::uint8_t scale) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(scale) + 0.5f);
}

// What a file that cannot be read turns into: emits nothing and is finished from the start.
ParticleConfig emptyConfig() {
    ParticleConfig config;
    config.duration = 0;
    config.emissionRate = 0;
    config.maxParticles = 0;
    return config;
}

}  // namespace

void ParticleSystem::seedNewSystems(std::uint64_t seed) {
    seedSequence().seed(seed);
}

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture::Ptr texture)
    : emitter_(config, seedSequence().next()),
      texture_(std::move(texture)),
      autoRemove_(config.autoRemove),
      additive_(config.additive) {}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem::Ptr ParticleSystem::createWithConfig(const ParticleConfig& config, Texture::Ptr texture) {
    return std::make_shared<ParticleSystem>(config, std::move(texture));
}

ParticleSystem::Ptr ParticleSystem::create(const std::string& fileName) {
    ParticleLoadResult loaded = loadParticleConfig(fileName);
    if (!loaded.ok) {
        // An asset fault, not a programming error: say which file and field, and go on without it.
        std::cerr << loaded.error << '\n';
        auto system = createWithConfig(emptyConfig());
        system->stopSystem();
        system->fileName_ = fileName;
        system->loadError_ = loaded.error;
        return system;
    }
    // Scenes preload their pictures, so this is a cache hit; a missing picture has its own console
    // error from the cache and the particles are drawn as plain squares.
    auto system = createWithConfig(loaded.config, TextureCache::instance().addImage(loaded.texturePath));
    system->fileName_ = fileName;
    return system;
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
}

void ParticleSystem::stopSystem() {
    emitter_.stop();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](float dt) { update(dt); });
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, birthOrigin());
    if (autoRemove_ && emitter_.isFinished() && getParent()) {
        // Removal may release the last owner: stay alive until this call returns.
        auto self = getSharedPtr();
        removeFromParent(true);
    }
}

Vec2 ParticleSystem::birthOrigin() const {
    switch (positionType_) {
        case PositionType::FREE:
            return getNodeToWorldTransform().apply({0, 0});
        case PositionType::RELATIVE:
            return getNodeToParentTransform().apply({0, 0});
        case PositionType::GROUPED:
            break;
    }
    return {0, 0};
}

AffineTransform ParticleSystem::originToTarget(const AffineTransform& nodeToWorld) const {
    // Origins were recorded in the scene's world (or the parent's space); nodeToWorld may lead
    // elsewhere (a render texture), so go back through this node to wherever it leads.
    switch (positionType_) {
        case PositionType::FREE:
            return concat(getWorldToNodeTransform(), nodeToWorld);
        case PositionType::RELATIVE:
            return concat(getParentToNodeTransform(), nodeToWorld);
        case PositionType::GROUPED:
            break;
    }
    return nodeToWorld;
}

Vec2 ParticleSystem::particleWorldPosition(const Particle& p, const AffineTransform& nodeToWorld) const {
    return originToTarget(nodeToWorld).apply(p.origin) + nodeToWorld.applyVector(p.pos);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const auto& particles = emitter_.particles();
    if (particles.empty()) return;
    // The picture's height follows its width by the texture's aspect; without one, squares.
    float aspect = 1;
    if (texture_ && texture_->getPixelsWide() > 0)
        aspect =
            static_cast<float>(texture_->getPixelsHigh()) / static_cast<float>(texture_->getPixelsWide());
    Color3B tint = getDisplayedColor();
    std::uint8_t opacity = getDisplayedOpacity();
    AffineTransform toTarget = originToTarget(nodeToWorld);

    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles) {
        if (p.size <= 0) continue;
        Vec2 centre = toTarget.apply(p.origin) + nodeToWorld.applyVector(p.pos);
        AffineTransform spin = AffineTransform::rotation(p.spin);
        Vec2 across = nodeToWorld.applyVector(spin.applyVector({p.size / 2, 0}));
        Vec2 up = nodeToWorld.applyVector(spin.applyVector({0, p.size * aspect / 2}));
        Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                      channel(p.color.a, opacity)};
        int first = static_cast<int>(vertices_.size());
        // Texture rows run from the top: the quad's upper edge takes v = 0.
        vertices_.push_back({centre - across - up, {0, 1}, color});
        vertices_.push_back({centre + across - up, {1, 1}, color});
        vertices_.push_back({centre + across + up, {1, 0}, color});
        vertices_.push_back({centre - across + up, {0, 0}, color});
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (indices_.empty()) return;
    renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), indices_.data(),
                           indices_.size(), additive_ ? BlendMode::ADDITIVE : BlendMode::NORMAL);
}

}  // namespace stage
