// What particle bursts cost per frame: the simulation alone (a whole celebration burst, and a
// steady cloud of N particles), and a system's update plus drawing into the headless renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace {

constexpr float FRAME = 1.0f / 60;

// The celebration burst as the asset build writes it.
stage::ParticleConfig celebration() {
    stage::ParticleConfig c;
    c.duration = 0.3f;
    c.emissionRate = 200;
    c.maxParticles = 60;
    c.life = 1.6f;
    c.lifeVar = 0.4f;
    c.angleVar = 60;
    c.speed = 420;
    c.speedVar = 120;
    c.gravityY = -600;
    c.startSize = 36;
    c.startSizeVar = 12;
    c.endSize = 14;
    c.endSizeVar = 6;
    c.startSpinVar = 180;
    c.endSpin = 360;
    c.endSpinVar = 180;
    c.startColor = {1, 0.9f, 0.3f, 1};
    c.endColor = {1, 0.6f, 0.2f, 0};
    c.posVarX = c.posVarY = 20;
    return c;
}

// A steady cloud of about n live particles.
stage::ParticleConfig cloud(int n) {
    stage::ParticleConfig c = celebration();
    c.duration = stage::ParticleConfig::DURATION_INFINITY;
    c.maxParticles = n;
    c.life = 1;
    c.lifeVar = 0;
    c.emissionRate = static_cast<float>(n);
    c.radialAccel = 20;
    c.tangentialAccel = 30;
    return c;
}

void BM_CelebrationBurstWholeLife(benchmark::State& state) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        stage::ParticleEmitter burst(celebration(), 1);
        while (!burst.isFinished()) {
            burst.update(FRAME, {0, 0});
            ++frames;
        }
        benchmark::DoNotOptimize(burst.particles().data());
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CelebrationBurstWholeLife);

void BM_SteadyCloudFrame(benchmark::State& state) {
    stage::ParticleEmitter emitter(cloud(static_cast<int>(state.range(0))), 1);
    for (int i = 0; i < 90; ++i)
        emitter.update(FRAME, {0, 0});
    for (auto _ : state) {
        emitter.update(FRAME, {0, 0});
        benchmark::DoNotOptimize(emitter.particles().data());
    }
    state.counters["live"] = static_cast<double>(emitter.particles().size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(emitter.particles().size()));
}
BENCHMARK(BM_SteadyCloudFrame)->Arg(60)->Arg(500)->Arg(5000);

// One frame of a system of n particles: its update and its draw into target. A 1 × 1 image target
// clips nearly every pixel away, which leaves the cost of building and submitting the quads; the
// 1136 × 640 headless target is a whole frame (clear included) as the game draws it.
void runSystemFrames(benchmark::State& state, std::unique_ptr<stage::Renderer> renderer, int n) {
    auto& director = stage::Director::instance();
    director.reset();
    auto scene = stage::Scene::create();
    director.runWithScene(scene);
    director.step(0);
    auto texture = stage::Texture::createWithImage(stage::Image(32, 32, {255, 255, 255, 255}), "bench-dot");
    auto system = stage::ParticleSystem::createWithConfig(cloud(n), texture);
    system->setPosition(568, 320);
    scene->addChild(system);
    for (int i = 0; i < 90; ++i)
        system->update(FRAME);
    if (n == 0) system->stopSystem();
    for (auto _ : state) {
        system->update(FRAME);
        renderer->beginFrame();
        system->visit(*renderer, stage::AffineTransform::identity());
        renderer->endFrame();
    }
    state.counters["live"] = static_cast<double>(system->getParticleCount());
    state.counters["batches"] = renderer->getLastFrameBatches();
    renderer.reset();
    director.reset();
}

void BM_SystemSubmitOnly(benchmark::State& state) {
    stage::Image pixel(1, 1);
    runSystemFrames(state, stage::Renderer::createForImage(pixel), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SystemSubmitOnly)->Arg(60)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Arg 0 is the empty frame (the clear alone) to compare with.
void BM_SystemHeadlessFrame(benchmark::State& state) {
    runSystemFrames(state, stage::Renderer::createHeadless(1136, 640), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SystemHeadlessFrame)->Arg(0)->Arg(60)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
