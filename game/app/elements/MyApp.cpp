#include "app/elements/MyApp.hpp"

#include <ctime>

#include "app/common/Random.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/SceneMgr.hpp"
#include "engine/core/Director.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"

MyApp::MyApp(stage::KeyValueStore& store, std::optional<std::uint64_t> seed) : store_(store), seed_(seed) {}

// AppMgr clears the game's globals itself when it goes.
MyApp::~MyApp() {
    if (frameSizeListener_) stage::Director::instance().removeFrameSizeListener(frameSizeListener_);
}

bool MyApp::isDesktopPlatform() {
    auto platform = stage::Device::platformName();
    return platform == "windows" || platform == "mac" || platform == "linux";
}

void MyApp::run() {
    const std::uint64_t seed = seed_.value_or(static_cast<std::uint64_t>(std::time(nullptr)));
    orv::seedRandom(seed);
    orv::random(1, 1);
    // Particle bursts draw from their own generator; one seed makes the whole run reproducible.
    stage::ParticleSystem::seedNewSystems(seed);
    // The fitting step: every later reader of CONFIG_SCREEN_WIDTH gets the visible width.
    auto& director = stage::Director::instance();
    CONFIG_SCREEN_WIDTH = director.getVisibleSize().width;
    if (!frameSizeListener_)
        frameSizeListener_ =
            director.addFrameSizeListener([](stage::Size visible) { CONFIG_SCREEN_WIDTH = visible.width; });
    auto& files = stage::FileUtils::instance();
    if (isDesktopPlatform()) files.addSearchPath("pre_res/");
    files.addSearchPath("res/");
    appMgr_ = std::make_unique<AppMgr>(store_);
    app::sceneMgr().enterScenes({SceneRecord{"StartScene", {}, "", std::nullopt, {}}});
}
