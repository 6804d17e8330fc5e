// The registry of scene classes, looked up by name. A class is its constructor and its optional
// resource lists (armature files, sprite-sheet base names and pictures), all taking the record's
// arguments.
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
    // Pictures the scene shows (paths below the picture folder), decoded before it is built and
    // held while it lives; may be empty.
    std::function<std::vector<std::string>(const SceneArgs&)> picList = {};
    // Those of boneList whose figures appear one at a time: their sheets' pictures decode only
    // while the scene holds them in a PictureSet (the lobby's vignettes and treatment figures,
    // one patient's at a time); may be empty.
    std::function<std::vector<std::string>(const SceneArgs&)> heldBoneList = {};
};

class SceneClasses : public Registry<SceneClass> {
  public:
    // Registers the game's own scenes ("LoadingScene", "StartScene", "SelScene").
    static void addGameScenes();
};
