#include "app/Runner.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/config/Deployment.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DesktopHostBridge.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/Autoplay.hpp"

namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.0f / 60;

std::string shotName(const std::string& dir, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "shot_%04d.png", index);
    return (fs::path(dir) / name).string();
}

}  // namespace

std::string findGameRoot(const char* argv0) {
    if (const char* root = std::getenv("PELU_ROOT"); root && *root) return root;
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(fs::path(argv0 ? argv0 : "."), ec).parent_path();
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p / "res")) return p.string();
        if (p == p.parent_path()) break;
    }
    return fs::current_path().string();
}

int runGame(const LaunchOptions& o) {
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pelu-clinic: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    if (!o.platform.empty()) stage::Device::setPlatformOverride(o.platform);
    if (!o.lang.empty()) stage::Device::setLanguageOverride(o.lang);

    const std::string root = findGameRoot(o.argv0.c_str());
    stage::FileUtils::instance().setRootFolder(root);
    setDeployment(Deployment::load((fs::path(root) / "deployment.cfg").string()));

    std::unique_ptr<stage::KeyValueStore> store =
        stage::KeyValueStore::openFile((fs::path(stage::userDataFolder(o.dataDir)) / "state.db").string());
    stage::KeyValueStore& storeRef = *store;
    stage::KeyValueStore::setShared(std::move(store));

    bool running = true;
    stage::DesktopHostBridge::Options hostOptions;
    hostOptions.logFile = o.hostLog;
    hostOptions.maskedCommands = {"initbdkey1", "initbdkey2"};
    auto host = std::make_unique<stage::DesktopHostBridge>(hostOptions);
    host->setQuitHook([&running] { running = false; });
    stage::HostBridge::setShared(std::move(host));

    auto audio = stage::AudioEngine::createDesktop(o.mute);
    stage::AudioEngine::setShared(std::move(audio));

    SDL_Window* window = nullptr;
    std::unique_ptr<stage::Renderer> renderer;
    if (o.headless) {
        renderer = stage::Renderer::createHeadless(o.width, o.height);
    } else {
        window = SDL_CreateWindow("Pelu's Clinic", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            std::fprintf(stderr, "pelu-clinic: no window (%s); try --headless\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        renderer = stage::Renderer::createForWindow(window);
    }
    auto& director = stage::Director::instance();
    // The fitting step: the design area is 640 points high and W follows the screen.
    director.setFrameSize(o.width, o.height);
    // Headless runs are reproducible: loads finish by the next frame however fast the machine is.
    director.setDeterministicLoading(o.headless);
    CONFIG_SCREEN_WIDTH = director.getVisibleSize().width;
    renderer->installAsDrawHandler();

    stage::SdlInput input;
    input.setWindowSize(o.width, o.height);
    if (window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        input.setWindowSize(w, h);
    }

    MyApp app(storeRef, o.seed);
    stage::runGuarded([&] { app.run(); });
    std::unique_ptr<Autoplay> bot;
    if (o.autoplay) bot = std::make_unique<Autoplay>(o.seed.value_or(1));

    if (!o.screenshots.empty()) fs::create_directories(o.screenshots);
    int shots = 0;
    const int totalFrames = o.seconds ? static_cast<int>(*o.seconds * 60 + 0.5) : -1;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; running && (totalFrames < 0 || frame < totalFrames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!input.handle(event)) running = false;
        if (bot) stage::runGuarded([&] { bot->tick(FRAME); });
        director.step(FRAME);
        if (!o.screenshots.empty() && (frame + 1) % 60 == 0)
            renderer->saveScreenshot(shotName(o.screenshots, ++shots));
        if (!o.headless) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            if (std::chrono::steady_clock::now() > next + std::chrono::milliseconds(100))
                next = std::chrono::steady_clock::now();
        }
    }
    if (!o.screenshots.empty()) renderer->saveScreenshot((fs::path(o.screenshots) / "final.png").string());

    director.reset();
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
