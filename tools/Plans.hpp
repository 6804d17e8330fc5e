// Plans: the bot's plan registry, keyed by the treatment class names of treatment::demoConfig. A
// plan reads the state of the treatment in front of it (which tool waits, what is still to clean,
// which eye is still red) and returns the next gesture, or nothing to wait and look again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/Steps.hpp"

class DemoBase;

namespace autoplay {

// The next gesture for that game; nullopt when the game is not the class the plan is for.
using Plan = std::function<std::optional<Steps>(DemoBase& game, Memory& memory)>;

// The plan for a treatment class; null for a class the bot has none for.
const Plan* findPlan(const std::string& game);

}  // namespace autoplay
