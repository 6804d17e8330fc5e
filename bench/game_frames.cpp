// Draw time of the game's own frames in the headless software renderer at 1136 × 640: the title,
// the waiting room with the vignette and with the bubble, each treatment being played, the
// celebration and a FADEDOWN transition half-way. The autoplay bot plays the game (undrawn) up to
// each moment; the benchmark then draws that frozen frame again and again. Counters: batches and
// triangles of the frame. Run from the repository root (it reads res/ and deployment.cfg).
//
// With PELU_BENCH_GL=1 the frames go instead to SDL's OpenGL renderer in a hidden window of SDL's
// off-screen video driver (Mesa's software GL here), to compare the two ways of drawing headless;
// each frame is then read back, as a screenshot would be.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/config/Deployment.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "engine/platform/RecordingHostBridge.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/Autoplay.hpp"

namespace {

constexpr float FRAME = 1.0f / 60;

// One game from its start-up, played by the bot on the virtual clock without drawing.
struct Game {
    SDL_Window* window = nullptr;
    std::unique_ptr<stage::Renderer> renderer;
    std::unique_ptr<MyApp> app;
    std::unique_ptr<Autoplay> bot;

    Game() {
        auto& director = stage::Director::instance();
        director.reset();
        director.setFrameSize(1136, 640);
        director.setDeterministicLoading(true);
        director.setDrawOnDemand(true);
        CONFIG_SCREEN_WIDTH = director.getVisibleSize().width;
        stage::Device::setPlatformOverride("linux");
        stage::Device::setLanguageOverride("en");
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().setRootFolder(".");
        stage::RecordingAudioBackend::installShared().setClock(
            [] { return stage::Director::instance().getTotalTime(); });
        stage::RecordingHostBridge::installShared();
        stage::KeyValueStore::setShared(stage::KeyValueStore::inMemory());
        setDeployment(Deployment::load("deployment.cfg"));
        addGameTreatments();
        if (const char* gl = std::getenv("PELU_BENCH_GL"); gl && *gl == '1') {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
                window = SDL_CreateWindow("bench", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (!window) std::fprintf(stderr, "no GL window: %s\n", SDL_GetError());
        }
        renderer =
            window ? stage::Renderer::createForWindow(window) : stage::Renderer::createHeadless(1136, 640);
        renderer->installAsDrawHandler();
        app = std::make_unique<MyApp>(stage::KeyValueStore::shared(), 4);
        app->run();
        bot = std::make_unique<Autoplay>(4);
    }
    ~Game() {
        stage::Director::instance().reset();
        app.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
    bool playUntil(const std::function<bool()>& pred, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (pred()) return true;
            bot->beforeUpdate(static_cast<int>(stage::Director::instance().getFrameCount()), FRAME);
            stage::Director::instance().step(FRAME);
        }
        return pred();
    }
    void playFor(double seconds) {
        playUntil([] { return false; }, seconds);
    }
};

SelScene* lobby() {
    auto* scene = stage::Director::instance().getRunningScene();
    return scene && !scene->isTransition() ? dynamic_cast<SelScene*>(scene) : nullptr;
}

DemoBase* treatment() {
    SelScene* l = lobby();
    auto* game = l ? dynamic_cast<DemoBase*>(l->getCure()) : nullptr;
    return game && game->bg ? game : nullptr;
}

void drawAgainAndAgain(benchmark::State& state, Game& game, bool reached) {
    if (!reached) {
        state.SkipWithError("the bot did not get there");
        return;
    }
    stage::Scene* scene = stage::Director::instance().getRunningScene();
    const bool readBack = game.window != nullptr;
    for (auto _ : state) {
        game.renderer->drawScene(*scene);
        if (readBack) benchmark::DoNotOptimize(game.renderer->readPixels());
    }
    state.counters["batches"] = game.renderer->getLastFrameBatches();
    state.counters["triangles"] = game.renderer->getLastFrameTriangles();
}

void BM_Title(benchmark::State& state) {
    Game game;
    game.playFor(2);
    drawAgainAndAgain(state, game, true);
}
BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond);

void BM_FadeDownHalfWay(benchmark::State& state) {
    Game game;
    bool reached = game.playUntil(
        [] {
            auto* scene = stage::Director::instance().getRunningScene();
            return scene && scene->isTransition();
        },
        30);
    game.playFor(0.5);
    drawAgainAndAgain(state, game, reached);
}
BENCHMARK(BM_FadeDownHalfWay)->Unit(benchmark::kMillisecond);

void BM_LobbyVignette(benchmark::State& state) {
    Game game;
    bool reached = game.playUntil([] { return lobby() && lobby()->animalTip; }, 40);
    game.playFor(1);
    drawAgainAndAgain(state, game, reached);
}
BENCHMARK(BM_LobbyVignette)->Unit(benchmark::kMillisecond);

void BM_LobbyBubble(benchmark::State& state) {
    Game game;
    bool reached = game.playUntil([] { return lobby() && lobby()->peluTipFlag && !lobby()->animalTip; }, 40);
    game.playFor(0.5);
    drawAgainAndAgain(state, game, reached);
}
BENCHMARK(BM_LobbyBubble)->Unit(benchmark::kMillisecond);

// Patient 1–3 called from the panel, 4 s into the treatment.
void BM_Treatment(benchmark::State& state) {
    Game game;
    bool reached = game.playUntil([] { return lobby() != nullptr; }, 30);
    if (reached) lobby()->setLevel(static_cast<int>(state.range(0)));
    reached = reached && game.playUntil([] { return treatment() != nullptr; }, 40);
    game.playFor(4);
    drawAgainAndAgain(state, game, reached && treatment());
}
BENCHMARK(BM_Treatment)->DenseRange(1, 3)->ArgName("patient")->Unit(benchmark::kMillisecond);

// At 0.2 s (the treatment fading out over the room, the backdrop darkening, the first confetti)
// and at 1.2 s (the backdrop dark, the confetti falling).
void BM_Celebration(benchmark::State& state) {
    Game game;
    bool reached = game.playUntil([] { return lobby() != nullptr; }, 30);
    if (reached) lobby()->setLevel(2);
    reached = reached && game.playUntil([] { return lobby() && lobby()->isCelebrating(); }, 150);
    game.playFor(static_cast<double>(state.range(0)) / 10);
    drawAgainAndAgain(state, game, reached);
}
BENCHMARK(BM_Celebration)->Arg(2)->Arg(12)->ArgName("tenths")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
