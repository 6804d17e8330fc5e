#include "app/Runner.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/DesktopWindow.hpp"
#include "app/DisplayCheck.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrameStats.hpp"
#include "app/HostChoice.hpp"
#include "app/HostPlatform.hpp"
#include "app/InputRecorder.hpp"
#include "app/InputReplay.hpp"
#include "app/KeyMoments.hpp"
#include "app/ScreenshotSaver.hpp"
#include "app/StopSignals.hpp"
#include "app/config/Deployment.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/config/PlatformConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "app/elements/ParentChoices.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

namespace fs = std::filesystem;

std::string findGameRoot(const char* argv0) {
    if (const char* root = std::getenv("PELU_ROOT"); root && *root) return root;
    std::error_code ec;
    // Started by name from the PATH, argv0 holds no folder: the kernel knows where the program is.
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) program = fs::weakly_canonical(fs::path(argv0 ? argv0 : "."), ec);
    if (std::string root = gameRootAbove(program.string()); !root.empty()) return root;
    return fs::current_path().string();
}

std::string gameRootAbove(const std::string& programPath) {
    std::error_code ec;
    for (fs::path p = fs::path(programPath).parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p / "res", ec)) return p.string();
        // Installed: <prefix>/bin/pelu-clinic with its files in <prefix>/share/pelu-clinic.
        if (fs::path shared = p / "share" / DATA_FOLDER_NAME; fs::is_directory(shared / "res", ec))
            return shared.string();
        if (p == p.parent_path()) break;
    }
    return "";
}

namespace {

std::string shotName(const std::string& dir, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "shot_%04d.png", index);
    return (fs::path(dir) / name).string();
}

// One run of the game, from SDL's start to its shut-down. Each part of the set-up and of a frame is
// a step of its own, so that a new kind of run changes one step and leaves the others alone.
class GameRun final : public FrameLoop {
  public:
    GameRun(const LaunchOptions& options, FrameDrivers drivers) : o_(options), drivers_(std::move(drivers)) {}

    // Everything before the first frame; false when the game cannot run here.
    bool start() {
        if (!loadReplay()) {
            failCode_ = 2;
            return false;
        }
        if (!startPlatform()) return false;
        openStore();
        startHost();
        startAudio();
        setUpFrames();
        // The title's pictures decode while the window and its GL context open (tens of ms).
        startGame();
        if (!o_.headless && !FrameLoop::pacedByPlatform()) askForArmatureSheets();
        if (!openDisplay()) return false;
        startDrivers();
        totalFrames_ = o_.seconds ? static_cast<int>(*o_.seconds * 60 + 0.5) : -1;
        return true;
    }

    bool wantsFrame() const override {
        // Fixed steps count 60 frames to the second; a window's frames count their real time, as
        // its screenshots and a replay do.
        const bool timeLeft = !o_.seconds || (fixedStep() ? frame_ < totalFrames_ : runClock_ < *o_.seconds);
        return running_ && !exitCode_ && !StopSignals::received() && timeLeft;
    }
    void runOneFrame() override { runFrame(frame_++); }
    int finishRun() override {
        finish();
        if (int signal = StopSignals::received()) return StopSignals::exitCodeFor(signal);
        return exitCode_.value_or(0);
    }

    // The exit code of a run that could not start: 2 for a damaged replay file, else 1.
    int failCode() const { return failCode_; }

    // Fixed 1/60 s frames: headless, and the bot in a page, which must play as it does headless.
    bool fixedStep() const { return o_.headless || (FrameLoop::pacedByPlatform() && o_.autoplay); }

  private:
    // --- set-up ------------------------------------------------------------------------------
    bool loadReplay() {
        if (o_.replayInput.empty()) return true;
        std::string problem;
        auto script = InputScript::load(o_.replayInput, problem);
        if (!script) {
            std::fprintf(stderr, "pelu-clinic: --replay-input: %s\n", problem.c_str());
            return false;
        }
        auto replay =
            std::make_unique<InputReplay>(std::move(*script), !o_.autoplay && !o_.monkey && !o_.seconds);
        replay_ = replay.get();
        drivers_.insert(drivers_.begin(), std::move(replay));
        return true;
    }

    bool startPlatform() {
        // Without its pictures and sounds the game would open an empty window and wait for ever.
        const std::string root = findGameRoot(o_.argv0.c_str());
        if (std::error_code ec; !fs::is_directory(fs::path(root) / "res", ec)) {
            std::fprintf(stderr,
                         "pelu-clinic: the game's files are missing: there is no res/ folder in %s or above "
                         "the program (PELU_ROOT names the folder that holds it)\n",
                         root.c_str());
            return false;
        }
        StopSignals::watch();
        if (o_.headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "pelu-clinic: SDL could not start: %s\n", SDL_GetError());
            return false;
        }
        if (!o_.headless && !DisplayCheck::hasDisplay()) {
            std::fputs("pelu-clinic: no display: use --headless\n", stderr);
            SDL_Quit();
            return false;
        }
        if (!o_.platform.empty()) stage::Device::setPlatformOverride(o_.platform);
        if (!o_.lang.empty()) stage::Device::setLanguageOverride(o_.lang);
        // --lang and --mute win over the parents' corner for this run.
        ParentChoices::holdForThisRun(!o_.lang.empty(), o_.mute);
        // A parent sees only what they must know; --verbose adds the debug lines.
        DEBUG_LEVEL = o_.verbose ? 1 : 0;
        stage::FileUtils::instance().setRootFolder(root);
        setDeployment(Deployment::load((fs::path(root) / "deployment.cfg").string()));
        return true;
    }

    void openStore() {
        std::unique_ptr<stage::KeyValueStore> store = host_platform::openPlayStore(o_);
        store_ = store.get();
        stage::KeyValueStore::setShared(std::move(store));
    }

    void startHost() {
        stage::HostBridge::setShared(makeHostBridge(o_, [this] { running_ = false; }));
    }

    void startAudio() { stage::AudioEngine::setShared(stage::AudioEngine::createDesktop(o_.mute)); }

    // How frames run: the design area's fitting, the clock, loading and drawing for a window or
    // headless, and the pixel format pictures decode to.
    void setUpFrames() {
        auto& director = stage::Director::instance();
        // The fitting step: the design area is 640 points high and W follows the screen, up to the
        // width where the backgrounds end; a wider screen shows it between bars.
        director.setMaxVisibleWidth(MAX_PIC_WIDTH);
        director.setMinVisibleWidth(MIN_LAYOUT_WIDTH);
        director.setFrameSize(o_.width, o_.height);
        clock_ = desktop::FrameClock(fixedStep(), !FrameLoop::pacedByPlatform());
        // Fixed-step runs are reproducible: loads finish by the next frame however fast the machine is.
        director.setDeterministicLoading(fixedStep());
        // Nothing in a frame's update depends on its drawing: with fixed steps, only frames whose
        // pixels are wanted are drawn (screenshots; in a page the last of an animation frame's).
        director.setDrawOnDemand(fixedStep() && !o_.drawEveryFrame);
        // A headless run that saves no picture draws nothing: its pictures are checked and sized,
        // and decoded only if something reads their pixels (an eraser stamping one).
        stage::TextureCache::instance().setDecodingOnDemand(o_.headless && !o_.drawEveryFrame &&
                                                            o_.screenshots.empty());
        stage::Texture::setDrawingOnGpu(!o_.headless);
    }

    // PELU_WINDOW_DRAWING=gpu or software overrides the choice (to compare the two on one machine).
    static stage::Renderer::WindowDrawing windowDrawing() {
        const char* asked = std::getenv("PELU_WINDOW_DRAWING");
        const std::string_view how = asked ? asked : "";
        if (how == "gpu") return stage::Renderer::WindowDrawing::GPU;
        if (how == "software") return stage::Renderer::WindowDrawing::SOFTWARE;
        return stage::Renderer::WindowDrawing::AUTO;
    }

    bool openDisplay() {
        if (o_.headless) {
            renderer_ = stage::Renderer::createHeadless(o_.width, o_.height);
        } else {
            window_ = desktop::openWindow(o_.width, o_.height, findGameRoot(o_.argv0.c_str()));
            if (!window_) {
                std::fprintf(stderr, "pelu-clinic: no window (%s); try --headless\n", SDL_GetError());
                stage::Director::instance().reset();
                app_.reset();
                SDL_Quit();
                return false;
            }
            renderer_ = stage::Renderer::createForWindow(window_, windowDrawing());
        }
        renderer_->installAsDrawHandler();
        if (o_.frameStats) stats_ = std::make_unique<FrameStats>(*renderer_);

        input_.setWindowSize(o_.width, o_.height);
        if (window_) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            input_.setWindowSize(w, h);
        }
        return true;
    }

    void startGame() {
        app_ = std::make_unique<MyApp>(*store_, o_.seed);
        stage::runGuarded([&] { app_->run(); });
    }

    // The figures' sheets are asked for when their armature files are read, on the UI thread: read
    // them now (a few milliseconds) so that those pictures decode while the window opens too.
    void askForArmatureSheets() {
        stage::ArmatureRegistry::instance().waitForBackgroundWork();
        stage::MainQueue::instance().drain();
    }

    void startDrivers() {
        if (replay_ && window_)
            replay_->setResize([this](int w, int h) { SDL_SetWindowSize(window_, w, h); });
        if (!o_.recordInput.empty()) {
            // First, so that it counts the run's time before any other driver's input.
            const stage::Size frame = stage::Director::instance().getFrameSize();
            std::string problem;
            auto recorder = InputRecorder::open(o_.recordInput, static_cast<int>(frame.width),
                                                static_cast<int>(frame.height), problem);
            if (recorder)
                drivers_.insert(drivers_.begin(), std::move(recorder));
            else
                std::fprintf(stderr, "pelu-clinic: --record-input: %s; the run is not recorded\n",
                             problem.c_str());
        }
        if (!o_.screenshots.empty()) {
            fs::create_directories(o_.screenshots);
            saver_ = std::make_unique<ScreenshotSaver>(*renderer_);
            drivers_.push_back(std::make_unique<KeyMoments>(*saver_, o_.screenshots));
        }
        for (auto& driver : drivers_)
            stage::runGuarded([&] { driver->start(); });
    }

    // --- one frame ---------------------------------------------------------------------------
    void runFrame(int frame) {
        pollInput();
        const float dt = clock_.next();
        runClock_ += dt;
        driveBefore(frame, dt);
        // As a phone's system stops an app it sends to the background, the game's clock stands
        // still while the window is minimised; the frame loop (and a replay's time) goes on.
        if (!stage::AppEvents::instance().isInBackground()) stage::Director::instance().step(dt);
        takeScreenshot(frame);
        driveAfter(frame, dt);
        if (stats_) stats_->afterStep();
        if (stage::Director::instance().getRunningScene())
            clock_.pace();
        else
            clock_.idle();
    }

    void pollInput() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (desktop::handleWindowKey(window_, event)) continue;
            if (!input_.handle(event)) running_ = false;
        }
        input_.flushMoves();
    }

    void driveBefore(int frame, float dt) {
        for (auto& driver : drivers_)
            stage::runGuarded([&] { driver->beforeUpdate(frame, dt); });
    }

    void driveAfter(int frame, float dt) {
        for (auto& driver : drivers_) {
            stage::runGuarded([&] { driver->afterUpdate(frame, dt); });
            if (!exitCode_) exitCode_ = driver->exitCode();
        }
    }

    // A screenshot every second of the run, as the frame loop counts time (a replay's clock too).
    // Fixed steps are 60 to the second; a window's frames take their real time, often longer under
    // load or a slow driver, where counting 60 frames fell seconds behind what the window showed.
    void takeScreenshot(int frame) {
        if (o_.screenshots.empty()) return;
        const bool due = fixedStep() ? (frame + 1) % 60 == 0 : runClock_ >= shots_ + 1;
        if (due) saver_->save(shotName(o_.screenshots, ++shots_));
    }

    // --- shut-down ---------------------------------------------------------------------------
    void finish() {
        if (saver_) saver_->save((fs::path(o_.screenshots) / "final.png").string());
        if (stats_) std::fputs(stats_->report().c_str(), stdout);
        stats_.reset();
        stage::Director::instance().reset();
        stage::Director::instance().setDrawOnDemand(false);
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    const LaunchOptions o_;  // a copy: in a page the run outlives the caller's stack
    int frame_ = 0;
    int totalFrames_ = -1;
    int failCode_ = 1;
    stage::KeyValueStore* store_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<stage::Renderer> renderer_;
    std::unique_ptr<FrameStats> stats_;
    std::unique_ptr<ScreenshotSaver> saver_;
    stage::SdlInput input_;
    std::unique_ptr<MyApp> app_;
    FrameDrivers drivers_;
    bool running_ = true;
    std::optional<int> exitCode_;
    int shots_ = 0;
    double runClock_ = 0;  // seconds of the run, as the frame loop counts them
    InputReplay* replay_ = nullptr;
    desktop::FrameClock clock_{true};
};

}  // namespace

int runGame(const LaunchOptions& options, FrameDrivers drivers) {
    auto run =
        std::make_shared<std::unique_ptr<GameRun>>(std::make_unique<GameRun>(options, std::move(drivers)));
    // In a page the saved state first comes in from the browser's storage, after this returns.
    return host_platform::whenStorageIsReady([run] {
        if (!(*run)->start()) return (*run)->failCode();
        const bool fixedStep = (*run)->fixedStep();
        return FrameLoop::drive(std::move(*run), fixedStep);
    });
}
