// The wiping component's two costs on the scraped knee's bloodstain: one brush stamp (what every
// move of the cotton bud costs: placing the tool and the brush and stamping the brush into the
// render texture with the replacing blend) and one clean test (what every release costs: counting
// the texture's non-transparent pixels). Goals: a stamp under 5 µs, a clean test under 100 µs.
//
// The bloodstain picture is taken from res/ when it is there; until then a stand-in of the size the
// layout is written for (141 × 171 points, 188 × 228 pixels) is put into the texture cache under its
// name.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/common/Paths.hpp"
#include "app/config/TripConfig.hpp"
#include "app/treatments/Eraser.hpp"
#include "app/treatments/Trip.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

namespace {

struct Stage {
    stage::Node::Ptr layer = stage::Node::create();
    Eraser::Ptr eraser;
};

Stage& bloodstain() {
    static Stage* stage = [] {
        auto* s = new Stage;
        stage::FileUtils::instance().addSearchPath("res/");  // run from the repository root
        stage::Device::setPlatformOverride("linux");
        std::string picture = orv::getPicPath(trip::BLOODSTAIN);
        if (!stage::FileUtils::instance().isFileExist(picture)) {
            stage::Image standIn(188, 228, {170, 30, 40, 230});
            stage::TextureCache::instance().addTexture(picture,
                                                       stage::Texture::createWithImage(standIn, picture));
        }
        EraserConfig config{trip::COTTON.eraserSkin, trip::COTTON.eraserSprite,
                            trip::COTTON.skinScale,  trip::COTTON.spriteScale,
                            trip::COTTON.eraserRect, Trip::legPosition() + trip::COTTON.rTextureOffset};
        s->eraser = Eraser::create(s->layer.get(), config, [] {});
        return s;
    }();
    return *stage;
}

// One move of the bud over the stain, sweeping across it so every stamp lands inside.
void BM_Stamp(benchmark::State& state) {
    Eraser& eraser = *bloodstain().eraser;
    stage::Vec2 centre = eraser.config.rTexturePos;
    stage::Size size = eraser.rtex->getContentSize();
    orv::TouchEvent move;
    move.name = "moved";
    int i = 0;
    for (auto _ : state) {
        move.prevX = move.x;
        move.prevY = move.y;
        move.x = centre.x - size.width / 2 + static_cast<float>(i % 100) * size.width / 100;
        move.y = centre.y - 100 + static_cast<float>((i / 100) % 10) * 10;
        eraser.touch(move);
        ++i;
    }
    state.counters["texture px"] = static_cast<double>(size.width * size.height);
}
BENCHMARK(BM_Stamp);

// The clean test on a freshly drawn (full) stain: the count is the same work whatever is left.
void BM_CleanTest(benchmark::State& state) {
    Eraser& eraser = *bloodstain().eraser;
    eraser.rtex->clear({170, 30, 40, 230});
    int left = 0;
    for (auto _ : state) {
        left = eraser.remainingPixels();
        benchmark::DoNotOptimize(left);
    }
    state.counters["pixels left"] = left;
}
BENCHMARK(BM_CleanTest);

}  // namespace

BENCHMARK_MAIN();
