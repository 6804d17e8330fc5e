// The game's scene classes, registered by name for the scene manager.
#include "app/elements/SceneClasses.hpp"
#include "app/scenes/LoadingScene.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"

void SceneClasses::addGameScenes() {
    add("LoadingScene", {&LoadingScene::create, &LoadingScene::boneList, nullptr});
    add("StartScene", {&StartScene::create, &StartScene::boneList, nullptr});
    add("SelScene", {&SelScene::create, &SelScene::boneList, nullptr});
}
