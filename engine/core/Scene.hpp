// Scene: the root of a tree the Director shows. It fills the visible area (W × 640 points under
// the fixed-height fitting rule) and is positioned by its lower-left corner at (0, 0).
#pragma once

#include <memory>

#include "engine/core/Node.hpp"

namespace stage {

class Scene : public Node {
  public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    // Transitions answer true; touches are not dispatched while one runs.
    virtual bool isTransition() const { return false; }
};

}  // namespace stage
