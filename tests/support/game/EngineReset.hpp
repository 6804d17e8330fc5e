// resetEngine: everything process-wide that a test of the game may have filled, emptied in one
// call: the director (scenes, actions, timers, pending loads), the armature registry, the sprite
// frame and texture caches, the application-event listeners, the device overrides, the search
// paths and the shared audio engine.
#pragma once

namespace test {

void resetEngine();

}  // namespace test
