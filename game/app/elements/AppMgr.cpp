/*
 * Builds the managers, then publishes the half-built AppMgr through one file-wide pointer before
 * loading the saved state and sending the host its commands. The app:: accessors that return a
 * manager go through appMgr(), which asserts that this pointer is set, and then dereference the
 * matching member.
 */
#include "app/elements/AppMgr.hpp"

#include "app/common/Debug.hpp"
#include "app/common/HostCall.hpp"
#include "app/config/Deployment.hpp"
#include "app/elements/AchievementMgr.hpp"
#include "app/elements/AchievementPopup.hpp"
#include "app/elements/GameDatMgr.hpp"
#include "app/elements/GameStateMgr.hpp"
#include "app/elements/GoldMgr.hpp"
#include "app/elements/ParentChoices.hpp"
#include "app/elements/ResMgr.hpp"
#include "app/elements/SceneMgr.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {
AppMgr* current = nullptr;
}

AppMgr::AppMgr(stage::KeyValueStore& store) {
    // The order is part of the start-up contract: listener pairs are registered in this order, so
    // background and foreground reach the objects in construction order.
    BoneMgr = &stage::ArmatureRegistry::instance();
    resMgr = std::make_unique<ResMgr>();
    sceneMgr = std::make_unique<SceneMgr>(*resMgr);
    // Must exist before the gold, achievement, game-data and parent-choice objects, which take a
    // reference to it. Members die in reverse declaration order, so it also outlives them.
    gameStateMgr = std::make_unique<GameStateMgr>(store, deployment().GAME_STATE_KEY);
    goldMgr = std::make_unique<GoldMgr>(*gameStateMgr);
    achievementMgr = std::make_unique<AchievementMgr>(*gameStateMgr);
    achievementMgr->setPopupPresenter(&achievement::showPopup);
    gameDatMgr = std::make_unique<GameDatMgr>(*gameStateMgr);
    // From here the accessors work, except parentChoices(), whose member is still null until it is
    // built further down.
    app::setAppMgr(this);
    // Set before initFile() so the log is in place while it runs; "%s" keeps percent signs in a
    // line from being read as formats.
    gameStateMgr->setDebugLog([](const std::string& line) { orv::cclog("%s", line.c_str()); });
    gameStateMgr->initFile();
    auto& audio = stage::AudioEngine::shared();
    audio.setMusicVolume(MUSIC_VOLUME);
    audio.setEffectsVolume(EFFECTS_VOLUME);
    // A parent's choices from the corner (music, sounds, language) hold from the first scene on.
    parentChoices = std::make_unique<ParentChoices>(*gameStateMgr);
    parentChoices->apply();
    orv::commonHostCall(orv::host::INIT_KEY1, deployment().BD_KEY1);
    orv::commonHostCall(orv::host::INIT_KEY2, deployment().BD_KEY2);
    orv::commonHostCall(orv::host::INIT_LOAD, "");
}

AppMgr::~AppMgr() {
    // Leaves the pointer alone if setAppMgr() has since installed another manager.
    if (current == this) current = nullptr;
}

namespace app {

AppMgr& appMgr() {
    STAGE_ASSERT(current != nullptr, "AppMgr is nil");
    return *current;
}
bool hasAppMgr() {
    return current != nullptr;
}
void setAppMgr(AppMgr* mgr) {
    current = mgr;
}
SceneMgr& sceneMgr() {
    return *appMgr().sceneMgr;
}
ResMgr& resMgr() {
    return *appMgr().resMgr;
}
GameStateMgr& gameStateMgr() {
    return *appMgr().gameStateMgr;
}
GoldMgr& goldMgr() {
    return *appMgr().goldMgr;
}
AchievementMgr& achievementMgr() {
    return *appMgr().achievementMgr;
}
GameDatMgr& gameDatMgr() {
    return *appMgr().gameDatMgr;
}
ParentChoices& parentChoices() {
    return *appMgr().parentChoices;
}

}  // namespace app
