// Frame time of the headless software renderer at 1136 × 640 with 2,000 sprites from one sheet,
// and the number of batches (draw calls) per frame. Also: the same sprites with alternating blend
// modes (the worst case for batching) and the CPU cost of stamping into a render texture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteFrameCache.hpp"

namespace {

// Draws generated sprites and times only the drawing. The first call to makeScene writes a sheet
// of coloured discs to disk, and each call loads it through the engine's sprite frame cache, then
// fills a scene with randomly placed sprites. The two sprite benchmarks draw that scene over and
// over and pass the last frame's counters to report, while the stamping one takes a single sprite
// out of its scene as a brush.
constexpr int SHEET_COLUMNS = 8;
constexpr int FRAME = 64;  // pixels; frames are 60 × 60 discs with 2 px padding

// Writes a 512 × 128 sheet of 16 frames (plist + PNG) into a temporary folder and adds it.
std::string writeSheet() {
    std::string dir = (std::filesystem::temp_directory_path() / "pelu-bench-render").string();
    std::filesystem::create_directories(dir);
    stage::Image png(SHEET_COLUMNS * FRAME, 2 * FRAME);
    std::string frames;
    for (int i = 0; i < 2 * SHEET_COLUMNS; ++i) {
        // Top-left pixel of frame i inside its padding: frame 9 is column 1, row 1, so it starts
        // at (66, 66).
        int ox = (i % SHEET_COLUMNS) * FRAME + 2, oy = (i / SHEET_COLUMNS) * FRAME + 2;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                float dx = static_cast<float>(x) - 29.5f, dy = static_cast<float>(y) - 29.5f;
                // Radius 30 around the centre 29.5: pixel (0, 29) gives 870.5 and is painted,
                // corner (0, 0) gives 1740.5 and is left as it was.
                if (dx * dx + dy * dy < 900)
                    png.setPixel(ox + x, oy + y,
                                 {static_cast<std::uint8_t>(40 + i * 13),
                                  static_cast<std::uint8_t>(200 - i * 9), 120, 255});
            }
        frames += "<key>b_" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(ox) + "," + std::to_string(oy) +
                  "},{60,60}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{60,60}</string></dict>";
    }
    png.savePng(dir + "/bench.png");
    // The stream is a temporary, so the plist is flushed and closed at the end of this statement,
    // before a caller can load it.
    std::ofstream(dir + "/bench.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" << frames
        << "</dict></dict></plist>";
    return dir;
}

// Members are destroyed in reverse order, so the renderer outlives the scene and the sprites.
struct Setup {
    std::unique_ptr<stage::Renderer> renderer;
    std::shared_ptr<stage::Scene> scene;
    std::vector<stage::Sprite::Ptr> sprites;
};

Setup makeScene(int count, bool rotate) {
    // Static, so the sheet is written once per process however many benchmarks run.
    static std::string dir = writeSheet();
    stage::FileUtils::instance().addSearchPath(dir);
    stage::SpriteFrameCache::instance().addSpriteFramesWithFile("bench.plist", "bench.png");
    stage::Director::instance().setFrameSize(1136, 640);
    Setup s;
    s.renderer = stage::Renderer::createHeadless(1136, 640);
    s.scene = stage::Scene::create();
    // The fixed seed repeats the same layout on each call with the same arguments. Rotation draws
    // an extra number per sprite, so the rotated layout differs from the upright one after the
    // first sprite.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 1136), y(0, 640), angle(0, 360);
    for (int i = 0; i < count; ++i) {
        // The 16 must match the number of frames writeSheet names, b_0 to b_15.
        auto sprite = stage::Sprite::createWithSpriteFrameName("b_" + std::to_string(i % 16) + ".png");
        sprite->setPosition(x(rng), y(rng));
        if (rotate) sprite->setRotation(angle(rng));
        s.scene->addChild(sprite);
        s.sprites.push_back(sprite);
    }
    return s;
}

void report(benchmark::State& state, const stage::Renderer& r) {
    state.counters["batches"] = r.getLastFrameBatches();
    state.counters["triangles"] = r.getLastFrameTriangles();
}

void BM_TwoThousandSpritesOneSheet(benchmark::State& state) {
    Setup s = makeScene(2000, state.range(0) != 0);
    for (auto _ : state)
        s.renderer->drawScene(*s.scene);
    report(state, *s.renderer);
}
BENCHMARK(BM_TwoThousandSpritesOneSheet)->Arg(0)->Arg(1)->ArgName("rotated")->Unit(benchmark::kMillisecond);

void BM_TwoThousandSpritesAlternatingBlend(benchmark::State& state) {
    Setup s = makeScene(2000, false);
    // Neighbouring sprites never share a mode. Set before the timed loop, so the switching itself
    // is not measured.
    for (std::size_t i = 0; i < s.sprites.size(); ++i)
        s.sprites[i]->setBlendMode(i % 2 ? stage::BlendMode::ADDITIVE : stage::BlendMode::NORMAL);
    for (auto _ : state)
        s.renderer->drawScene(*s.scene);
    report(state, *s.renderer);
}
BENCHMARK(BM_TwoThousandSpritesAlternatingBlend)->Unit(benchmark::kMillisecond);

// One 60 × 60 stamp, turned, into a 512 × 512 render texture (the wiping games' brush).
void BM_StampIntoRenderTexture(benchmark::State& state) {
    Setup s = makeScene(1, false);
    auto rt = stage::RenderTexture::create(512, 512);
    auto brush = s.sprites[0];
    // The sprites vector still holds the brush, so leaving the scene does not destroy it.
    brush->removeFromParent();
    float t = 0;
    for (auto _ : state) {
        // A circle of radius 200 about the middle keeps both coordinates between 56 and 456, clear
        // of the texture's edges.
        brush->setPosition(256 + 200 * std::cos(t), 256 + 200 * std::sin(t));
        brush->setRotation(t * 57);
        rt->stamp(*brush);
        t += 0.1f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StampIntoRenderTexture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
