/*
 * Writes each message straight to std::cerr, which needs no explicit flush.
 */
#include "engine/render/RenderLog.hpp"

#include <iostream>

namespace stage {

void renderError(const std::string& message) {
    std::cerr << "render: " << message << '\n';
}

}  // namespace stage
