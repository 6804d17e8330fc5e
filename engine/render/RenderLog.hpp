// The render module's console messages: one line on stderr, prefixed "render: ", so a missing or
// damaged file is reported once, by name, and the game goes on.
#pragma once

#include <string>

namespace stage {

void renderError(const std::string& message);

}  // namespace stage
