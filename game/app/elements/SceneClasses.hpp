// The registry of scene classes, looked up by name. A class is its constructor and its two optional
// resource lists (armature files and sprite-sheet base names), all taking the record's arguments.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/elements/GameScene.hpp"

struct SceneClass {
    std::function<std::shared_ptr<GameScene>(const SceneArgs&)> create;
    std::function<std::vector<std::string>(const SceneArgs&)> boneList;   // may be empty
    std::function<std::vector<std::string>(const SceneArgs&)> plistList;  // may be empty
};

class SceneClasses {
  public:
    static void add(const std::string& name, SceneClass sceneClass);
    static void remove(const std::string& name);
    // Null when no class has that name.
    static const SceneClass* find(const std::string& name);
    // Registers the game's own scenes ("LoadingScene", "StartScene", "SelScene").
    static void addGameScenes();
};
