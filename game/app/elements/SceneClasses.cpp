#include "app/elements/SceneClasses.hpp"

#include <ctime>
#include <map>

namespace {

std::map<std::string, SceneClass>& classes() {
    static std::map<std::string, SceneClass> registry;
    return registry;
}

}  // namespace

void SceneClasses::add(const std::string& name, SceneClass sceneClass) {
    classes()[name] = std::move(sceneClass);
}

void SceneClasses::remove(const std::string& name) {
    classes().erase(name);
}

const SceneClass* SceneClasses::find(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

std::string orv::timedSceneName(const std::string& name) {
    return name + std::to_string(static_cast<long long>(std::time(nullptr)));
}
