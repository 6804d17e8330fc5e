// The game's scene classes, registered by name for the scene manager, and the treatment games the
// lobby finds by name (registered first: the lobby's resource list includes their files).
#include "app/common/Paths.hpp"
#include "app/config/ScenePictures.hpp"
#include "app/elements/SceneClasses.hpp"
#include "app/scenes/LoadingScene.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/scenes/StartScene.hpp"
#include "app/treatments/GameTreatments.hpp"

namespace {

template <std::vector<std::string> (*names)()>
std::vector<std::string> picturePaths(const SceneArgs&) {
    std::vector<std::string> paths;
    for (const auto& name : names())
        paths.push_back(orv::getPicPath(name));
    return paths;
}

}  // namespace

void SceneClasses::addGameScenes() {
    addGameTreatments();
    add("LoadingScene",
        {&LoadingScene::create, &LoadingScene::boneList, nullptr, &picturePaths<pictures::loadingScene>});
    add("StartScene",
        {&StartScene::create, &StartScene::boneList, nullptr, &picturePaths<pictures::titleScene>});
    add("SelScene", {&SelScene::create, &SelScene::boneList, nullptr, &picturePaths<pictures::lobbyScene>,
                     &SelScene::heldBoneList});
}
