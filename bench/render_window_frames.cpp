// Frames of a window on a GL driver (SDL's off-screen video driver unless SDL_VIDEODRIVER says
// otherwise; Mesa's software GL where there is no GPU): a second of a still screen, one full-screen
// picture a frame at 60 frames a second, then the frame a transition starts with, which draws the old scene
// off-screen and the new one over it. The transition's frame must cost about two still frames, not the second
// before it: a driver that is not handed each frame at its present draws the gathered frames then.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Director.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace {

constexpr int STILL_FRAMES = 60;

struct Window {
    Window() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, 1136, 640, 0);
        if (!window) return;
        stage::Director::instance().setFrameSize(1136, 640);
        renderer = stage::Renderer::createForWindow(window);
        // A background's size: the pictures are made for screens up to 1849 pixels wide.
        picture = stage::Texture::createWithImage(stage::Image(1849, 853, {90, 160, 220, 255}), "background");
    }
    ~Window() {
        picture.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void drawPicture(stage::Texture& texture) {
        renderer->drawTexturedQuad(texture, stage::Rect(0, 0, 1849, 853), stage::Rect(0, 0, 1136, 640),
                                   stage::AffineTransform::identity(), {255, 255, 255, 255},
                                   stage::BlendMode::NORMAL);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<stage::Renderer> renderer;
    stage::Texture::Ptr picture;
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TransitionFrameAfterAStillSecond(benchmark::State& state) {
    Window w;
    if (!w.renderer || !w.renderer->getSdlRenderer()) {
        state.SkipWithError("no window here");
        return;
    }
    double still = 0;
    for (auto _ : state) {
        still += secondsOf([&] {
            auto due = std::chrono::steady_clock::now();
            for (int i = 0; i < STILL_FRAMES; ++i) {
                w.renderer->beginFrame();
                w.drawPicture(*w.picture);
                w.renderer->endFrame();
                due += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(due);
            }
        });
        state.SetIterationTime(secondsOf([&] {
            w.renderer->beginFrame();
            w.drawPicture(*w.picture);
            auto capture = w.renderer->createCaptureTarget();
            w.renderer->beginCapture(capture);
            w.drawPicture(*w.picture);
            w.renderer->endCapture();
            w.renderer->drawTexturedQuad(*capture, stage::Rect(0, 0, 1136, 640), stage::Rect(0, 0, 1136, 640),
                                         stage::AffineTransform::identity(), {255, 255, 255, 128},
                                         stage::BlendMode::NORMAL);
            w.renderer->endFrame();
        }));
    }
    // Paced: a still frame's time includes its wait for the next 1/60 s.
    state.counters["still_frames_s"] = still / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TransitionFrameAfterAStillSecond)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
