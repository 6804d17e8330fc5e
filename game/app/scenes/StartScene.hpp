// StartScene: the title screen, the first scene the player sees (named "StartScene", without a
// time suffix or fullname).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/elements/GameScene.hpp"

class StartScene : public GameScene {
  public:
    StartScene();
    static std::shared_ptr<GameScene> create(const SceneArgs& args);
    // The armature files of the title's figures.
    static std::vector<std::string> boneList(const SceneArgs& args);
};
