/*
 * Walks once through the engine's process-wide objects, the director first. FigureFixture calls it
 * in TearDown, after its base fixture's own teardown, so the next test begins from the same state.
 */
#include "support/game/EngineReset.hpp"

#include "app/elements/ParentChoices.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace test {

void resetEngine() {
    // The scenes and pending loads go before the caches and registries they use.
    auto& director = stage::Director::instance();
    director.reset();
    director.setDeterministicLoading(false);
    director.setDrawOnDemand(false);
    // The same size EngineFixture sets, so a test that changed the frame leaves the next one at
    // 1136 × 640.
    director.setFrameSize(1136, 640);
    stage::ArmatureRegistry::instance().clear();
    stage::SpriteFrameCache::instance().removeSpriteFrames();
    stage::TextureCache::instance().removeAllTextures();
    stage::AppEvents::instance().removeAllListeners();
    stage::Device::resetOverrides();
    ParentChoices::holdForThisRun(false, false);
    stage::FileUtils::resetInstance();
    stage::AudioEngine::setShared(nullptr);
}

}  // namespace test
