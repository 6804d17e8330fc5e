// The registry of scene classes, looked up by name. A class is its constructor and its two optional
// resource lists (armature files and sprite-sheet base names), all taking the record's arguments.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/Registry.hpp"
#include "app/elements/GameScene.hpp"

struct SceneClass {
    std::function<std::shared_ptr<GameScene>(const SceneArgs&)> create;
    std::function<std::vector<std::string>(const SceneArgs&)> boneList;   // may be empty
    std::function<std::vector<std::string>(const SceneArgs&)> plistList;  // may be empty
};

class SceneClasses : public Registry<SceneClass> {
  public:
    // Registers the game's own scenes ("LoadingScene", "StartScene", "SelScene").
    static void addGameScenes();
};
