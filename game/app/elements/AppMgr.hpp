// AppMgr: the application manager. Its constructor builds the game's managers in a fixed order,
// prepares the saved state, sets the music volume and sends the host its start-up commands. It owns
// the managers for the life of the program; the rest of the game reaches them through the accessors
// below (the game's globals).
#pragma once

#include <memory>

#include "app/elements/AppBase.hpp"

class AchievementMgr;
class GameDatMgr;
class GameStateMgr;
class GoldMgr;
class ParentChoices;
class ResMgr;
class SceneMgr;
namespace stage {
class ArmatureRegistry;
class KeyValueStore;
}  // namespace stage

class AppMgr : public AppBase {
  public:
    static constexpr float MUSIC_VOLUME = 0.4f;
    static constexpr float EFFECTS_VOLUME = 1.0f;

    // store must outlive the manager.
    explicit AppMgr(stage::KeyValueStore& store);
    ~AppMgr() override;

    stage::ArmatureRegistry* BoneMgr = nullptr;
    std::unique_ptr<ResMgr> resMgr;
    std::unique_ptr<SceneMgr> sceneMgr;
    std::unique_ptr<GameStateMgr> gameStateMgr;
    std::unique_ptr<GoldMgr> goldMgr;
    std::unique_ptr<AchievementMgr> achievementMgr;
    std::unique_ptr<GameDatMgr> gameDatMgr;
    std::unique_ptr<ParentChoices> parentChoices;
};

// The game's globals; valid while the AppMgr that set them lives.
namespace app {
AppMgr& appMgr();
bool hasAppMgr();
void setAppMgr(AppMgr* mgr);
SceneMgr& sceneMgr();
ResMgr& resMgr();
GameStateMgr& gameStateMgr();
GoldMgr& goldMgr();
AchievementMgr& achievementMgr();
GameDatMgr& gameDatMgr();
ParentChoices& parentChoices();
}  // namespace app
