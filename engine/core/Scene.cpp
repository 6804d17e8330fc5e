/*
 * Takes the Director's visible size once, at construction; turns and scales about its centre.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Director.hpp"

namespace stage {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getVisibleSize());
}

}  // namespace stage
