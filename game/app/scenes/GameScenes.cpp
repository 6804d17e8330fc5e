// The game's scene classes, registered by name for the scene manager, and the treatment games the
// lobby finds by name (registered first: the lobby's resource list includes their files).
#include "app/elements/SceneClasses.hpp"
#include "app/scenes/LoadingScene.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "app/treatments/GameTreatments.hpp"

void SceneClasses::addGameScenes() {
    addGameTreatments();
    add("LoadingScene", {&LoadingScene::create, &LoadingScene::boneList, nullptr});
    add("StartScene", {&StartScene::create, &StartScene::boneList, nullptr});
    add("SelScene", {&SelScene::create, &SelScene::boneList, nullptr});
}
