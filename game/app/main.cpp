// Entry of the game executable (the application shell replaces this bootstrap).
#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"

int main() {
    auto& director = stage::Director::instance();
    director.runWithScene(stage::Scene::create());
    for (int i = 0; i < 3; ++i) director.step(1.0f / 60);
    return 0;
}
