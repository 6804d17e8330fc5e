// A small scene that shows what the render module draws (generated pictures only, no files), for
// the render tests to draw and screenshot.
#pragma once

#include <memory>

#include "engine/core/Scene.hpp"

namespace test {

std::shared_ptr<stage::Scene> buildRenderDemoScene();

}  // namespace test
