#include "app/scenes/StartScene.hpp"

StartScene::StartScene() {
    setName("StartScene");
}

std::shared_ptr<GameScene> StartScene::create(const SceneArgs&) {
    return std::make_shared<StartScene>();
}

std::vector<std::string> StartScene::boneList(const SceneArgs&) {
    return {};
}
