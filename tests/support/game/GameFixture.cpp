/*
 * Builds a game environment around each test and takes it down again. SetUp() replaces the
 * platform services with recording or in-memory ones before startGame() creates the app, and tests
 * then move time only by stepping the Director. TearDown() runs in dependency order, scenes first
 * and the shared services last.
 */
#include "support/game/GameFixture.hpp"

#include "support/game/EngineReset.hpp"

#include "app/config/Deployment.hpp"
#include "app/config/DisplayConfig.hpp"
#include "app/elements/MyApp.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace test {

void GameFixture::SetUp() {
    resetEngine();
    auto& director = stage::Director::instance();
    director.setDeterministicLoading(true);
    // Read after resetEngine() has set the frame size, since the visible width comes from the
    // Director.
    CONFIG_SCREEN_WIDTH = director.getVisibleSize().width;
    stage::Device::setPlatformOverride("linux");
    stage::Device::setLanguageOverride("en");
    stage::FileUtils::instance().setRootFolder(PELU_SOURCE_DIR);
    audio = &stage::RecordingAudioBackend::installShared();
    audio->setClock([] { return stage::Director::instance().getTotalTime(); });
    host = &stage::RecordingHostBridge::installShared();
    stage::KeyValueStore::setShared(stage::KeyValueStore::inMemory());
    store = &stage::KeyValueStore::shared();
    setDeployment(Deployment::parse("GAME_STATE_KEY=testtesttesttest\nBD_KEY1=0a0b0c0d\nBD_KEY2=01020304\n"));
    // Frames are not drawn unless a test asks (drawFrames()): software drawing of full-screen art
    // costs more than everything else in a frame.
    renderer = stage::Renderer::createHeadless(1136, 640);
}

void GameFixture::TearDown() {
    // The scenes and pending loads go before the managers they call back into.
    stage::Director::instance().reset();
    // The app was built on a reference to the store, so it goes while the shared services are
    // still installed.
    app.reset();
    renderer.reset();
    resetEngine();
}

void GameFixture::startGame(std::uint64_t seed) {
    app = std::make_unique<MyApp>(*store, seed);
    app->run();
}

void GameFixture::drawFrames() {
    renderer->installAsDrawHandler();
}

bool GameFixture::screenshot(const std::string& path) {
    // Draws directly, so it works without drawFrames(); with no running scene it saves what the
    // renderer already holds.
    if (auto* scene = stage::Director::instance().getRunningScene()) renderer->drawScene(*scene);
    return renderer->saveScreenshot(path);
}

void GameFixture::frames(int n) {
    for (int i = 0; i < n; ++i)
        stage::Director::instance().step(FRAME);
}

void GameFixture::advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 s gives 19.8, then 20.3, so 20 frames.
    frames(static_cast<int>(seconds * 60 + 0.5));
}

void GameFixture::tap(stage::Vec2 point) {
    auto& touches = stage::Director::instance().touchDispatcher();
    touches.touchBegan(point);
    frames(1);
    // No frame follows the release; the caller has to step before anything it starts on the clock
    // can advance.
    touches.touchEnded(point);
}

}  // namespace test
