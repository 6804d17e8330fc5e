// GameScene: a scene the scene manager builds. It keeps the record it was built from (`ALL_ARGS`),
// the pictures its class declares (decoded before it was built, held while it lives) and, for
// scenes created through orv::newScene, a `fullname` (the name without the time suffix).
#pragma once

#include <memory>
#include <string>

#include "app/elements/SceneRecord.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/PictureSet.hpp"

class GameScene : public stage::Scene {
  public:
    SceneRecord ALL_ARGS;
    std::string fullname;
    stage::PictureSet pictures;
};

namespace orv {

// A scene named `name` followed by the current time in whole seconds, whose fullname is `name`.
template <class T, class... A>
std::shared_ptr<T> newScene(const std::string& name, A&&... args);

std::string timedSceneName(const std::string& name);

template <class T, class... A>
std::shared_ptr<T> newScene(const std::string& name, A&&... args) {
    auto scene = std::make_shared<T>(std::forward<A>(args)...);
    scene->setName(timedSceneName(name));
    scene->fullname = name;
    return scene;
}

}  // namespace orv
