// The engine's frame cost: stepping many running actions, and offering a touch to many
// touch-enabled nodes. Goals: under 100 ns per running action per frame; under 50 µs per began
// touch over 1,000 touch-enabled nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"

namespace {

constexpr float FRAME = 1.0f / 60;

std::shared_ptr<stage::Scene> freshScene() {
    auto& d = stage::Director::instance();
    d.reset();
    d.setFrameSize(1136, 640);
    auto scene = stage::Scene::create();
    d.runWithScene(scene);
    d.step(0);
    return scene;
}

// One frame with `count` nodes, each running a repeat-forever sequence of moves, turns and fades.
void BM_FrameWithRunningActions(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    auto scene = freshScene();
    for (int i = 0; i < count; ++i) {
        auto n = stage::Node::create();
        n->setPosition(static_cast<float>(i % 1136), static_cast<float>(i % 640));
        n->setContentSize({10, 10});
        scene->addChild(n);
        // Offset durations so rounds end on different frames, as in a real scene.
        float d = 0.4f + static_cast<float>(i % 7) * 0.05f;
        n->runAction(stage::repeatForever(stage::sequence({
            stage::moveBy(d, {10, 0}),
            stage::rotateBy(d, 30),
            stage::fadeTo(d, 100),
            stage::moveBy(d, {-10, 0}),
            stage::fadeTo(d, 255),
        })));
    }
    auto& director = stage::Director::instance();
    for (int i = 0; i < 10; ++i)
        director.step(FRAME);
    for (auto _ : state)
        director.step(FRAME);
    state.counters["per_action"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["actions"] = static_cast<double>(director.actionManager().getNumberOfRunningActions());
    scene.reset();
    director.reset();
}
BENCHMARK(BM_FrameWithRunningActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A began touch over 1,000 touch-enabled nodes laid out in a grid; range(1) = nodes per parent
// (1: all directly on the scene). The touch lands on one node, which claims it.
void BM_TouchBegan(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto perParent = static_cast<int>(state.range(1));
    auto scene = freshScene();
    int claims = 0;
    std::shared_ptr<stage::Node> parent;
    for (int i = 0; i < count; ++i) {
        if (perParent > 1 && i % perParent == 0) {
            parent = stage::Node::create();
            scene->addChild(parent);
        }
        auto n = stage::Node::create();
        n->setPosition(static_cast<float>(i % 40) * 28, static_cast<float>(i / 40) * 25);
        n->setContentSize({26, 23});
        n->setTouchEnabled(true);
        n->setTouchHandler([&claims](const stage::TouchEvent&) {
            ++claims;
            return true;
        });
        (perParent > 1 ? parent : scene)->addChild(n);
    }
    auto& touches = stage::Director::instance().touchDispatcher();
    for (auto _ : state) {
        touches.touchBegan({300, 300});
        touches.touchEnded({300, 300});
    }
    benchmark::DoNotOptimize(claims);
    if (claims == 0) state.SkipWithError("no node claimed the touch");
    scene.reset();
    stage::Director::instance().reset();
}
BENCHMARK(BM_TouchBegan)->Args({1000, 1})->Args({1000, 20})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
