// How the autoplay bot cures the scraped knee, the sore eyes and the bumped head. Each plan looks at
// the treatment as the child sees it (which tool is out and waiting, where the stain still shows,
// which eye is still red, where the outline is) and returns the next gesture, or nothing to wait
// and look again. A child misses now and then: the first stroke of each wipe is quick and leaves
// gaps, the first plaster and the first ice bag land beside the target and fly back, the first drop
// falls between the eyes.
#pragma once

#include <vector>

#include "tools/Autoplay.hpp"

class BumpHead;
class Eye;
class Trip;
namespace stage {
class Node;
}

namespace autoplay {

using Steps = std::vector<Autoplay::Step>;

Steps planTrip(Trip& game, Autoplay::Memory& memory);
Steps planEye(Eye& game, Autoplay::Memory& memory);
Steps planBumpHead(BumpHead& game, Autoplay::Memory& memory);

// The node and every ancestor are visible.
bool isShown(const stage::Node& node);

}  // namespace autoplay
