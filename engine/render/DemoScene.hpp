// A small scene that shows what the render module draws (generated pictures only, no files): the
// game shows it until it has scenes of its own, and the render tests screenshot it.
#pragma once

#include <memory>

#include "engine/core/Scene.hpp"

namespace stage {

std::shared_ptr<Scene> buildRenderDemoScene();

}  // namespace stage
