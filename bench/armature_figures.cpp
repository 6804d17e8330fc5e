// How long the animation step of a crowd of figures takes: 50 armatures of 20 bones each, every bone
// keyframed with eased segments in a looping movement, advanced by one 1/60 s frame. The goal is
// under 100 µs per frame for all of them (drawing not included).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture.hpp"

using namespace stage;

namespace {

constexpr int FIGURES = 50;
constexpr int BONES = 20;
constexpr float FRAME = 1.0f / 60;

// A figure of BONES bones: a spine of five with three limbs of five hanging from it, each bone with a
// 20 × 40 picture and a five-key track (sine, quad and back easings) in a 48-frame loop.
std::shared_ptr<ArmatureData> crowdFigure() {
    auto data = std::make_shared<ArmatureData>();
    data->name = "crowd";
    for (int i = 0; i < BONES; ++i) {
        BoneData b;
        b.name = "b" + std::to_string(i);
        if (i > 0) {
            int parent = i % 5 == 0 ? (i / 5 - 1) : i - 1;  // every fifth bone starts a limb on the spine
            b.parentIndex = parent;
            b.parent = data->bones[parent].name;
        }
        b.rest.y = 30;
        b.z = i % 7;
        DisplayData d;
        d.name = "crowd_part.png";
        d.pivotY = 0;
        b.displays.push_back(d);
        data->boneIndexByName[b.name] = i;
        data->bones.push_back(b);
    }
    MovementData m;
    m.name = "sway";
    m.length = 48;
    m.loop = true;
    m.tracks.resize(BONES);
    const TweenEasing eases[] = {TweenEasing::SINE_IN_OUT, TweenEasing::QUAD_OUT, TweenEasing::BACK_OUT,
                                 TweenEasing::QUAD_IN};
    for (int i = 0; i < BONES; ++i) {
        for (int k = 0; k <= 4; ++k) {
            Keyframe key;
            key.frame = k * 12;
            key.rotation = k == 4 ? 0 : (k % 2 ? 15.0f : -10.0f) + i;
            key.scaleX = key.scaleY = k == 2 ? 1.05f : 1;
            key.x = k == 4 ? 0 : static_cast<float>(k);
            key.z = data->bones[i].z;
            key.ease = eases[k % 4];
            m.tracks[i].push_back(key);
        }
    }
    m.events.push_back({"step", 24, "b0"});
    data->movementIndexByName[m.name] = 0;
    data->movements.push_back(std::move(m));
    return data;
}

struct Crowd {
    std::shared_ptr<Scene> scene;
    std::vector<Armature::Ptr> figures;

    Crowd() {
        auto& director = Director::instance();
        director.reset();
        auto texture = Texture::createWithImage(Image(20, 40, {200, 100, 50, 255}), "crowd_part");
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::create(texture, Rect(0, 0, 20, 40), Size(20, 40), {}, "crowd_part.png"),
            "crowd_part.png");
        ArmatureRegistry::instance().addArmatureData(crowdFigure());
        scene = Scene::create();
        director.runWithScene(scene);
        director.step(0);
        for (int i = 0; i < FIGURES; ++i) {
            auto figure = Armature::create("crowd");
            figure->setPosition(static_cast<float>(20 * i), 100);
            figure->getAnimation()->play("sway");
            figure->getAnimation()->setFrameEventCallFunc([](Bone*, const std::string&, int, int) {});
            figure->getAnimation()->gotoAndPlay(i % 48);  // not all in step
            scene->addChild(figure);
            figures.push_back(figure);
        }
    }
    ~Crowd() {
        Director::instance().reset();
        ArmatureRegistry::instance().clear();
        SpriteFrameCache::instance().removeSpriteFrames();
    }
};

// The armatures' own per-frame work: time, sampling, bone transforms, bounds and events.
void BM_FiguresUpdate(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        for (auto& figure : crowd.figures)
            figure->update(FRAME);
        benchmark::ClobberMemory();
    }
    state.counters["bones"] = FIGURES * BONES;
}
BENCHMARK(BM_FiguresUpdate)->Unit(benchmark::kMicrosecond);

// A whole Director frame with the crowd on stage (no draw handler installed).
void BM_DirectorFrameWithFigures(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state)
        Director::instance().step(FRAME);
}
BENCHMARK(BM_DirectorFrameWithFigures)->Unit(benchmark::kMicrosecond);

// What a touch area pays per frame to follow one bone.
void BM_BoneBoundsQuery(benchmark::State& state) {
    Crowd crowd;
    Bone* bone = crowd.figures[0]->getBone("b12");
    for (auto _ : state)
        benchmark::DoNotOptimize(bone->getDisplayBounds());
}
BENCHMARK(BM_BoneBoundsQuery)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
