// How the autoplay bot cures the scraped knee, the sore eyes and the bumped head. Each plan looks at
// the treatment as the child sees it (which tool is out and waiting, where the stain still shows,
// which eye is still red, where the outline is) and returns the next gesture, or nothing to wait
// and look again. A child misses now and then: the first stroke of each wipe is quick and leaves
// gaps, the first plaster and the first ice bag land beside the target and fly back, the first drop
// falls between the eyes; the thermometer, the jug and the syringe first land beside their target;
// by chance, the fever is cooled with the towel or with the patch, and the first cotton stroke is too
// slow to count.
#pragma once

#include <vector>

#include "tools/Autoplay.hpp"

class BumpHead;
class Eye;
class Fever;
class Vaccine;
class Trip;
namespace stage {
class Node;
}

namespace autoplay {

using Steps = std::vector<Autoplay::Step>;

Steps planTrip(Trip& game, Autoplay::Memory& memory);
Steps planEye(Eye& game, Autoplay::Memory& memory);
Steps planBumpHead(BumpHead& game, Autoplay::Memory& memory);
Steps planFever(Fever& game, Autoplay::Memory& memory);
Steps planVaccine(Vaccine& game, Autoplay::Memory& memory);

// The fever is cooled with the patch (else the towel) when this bit of Memory::luck is set; the
// first cotton stroke is slow when the next one is.
inline constexpr unsigned PATCH_CHOICE = 1;
inline constexpr unsigned SLOW_STROKE_CHOICE = 2;

inline constexpr float TRAVEL_STEP = 40;  // points per frame when the finger goes somewhere
inline constexpr float CARRY_STEP = 25;   // points per frame while placing a tool with care

// Moves from `from` to `to`, one move a frame, no move longer than `step`.
void moveAlong(Steps& steps, stage::Vec2 from, stage::Vec2 to, float step);
// Picks the tool up, carries it to the target, lets go there.
Steps carryTo(stage::Vec2 from, stage::Vec2 target);

// The node and every ancestor are visible.
bool isShown(const stage::Node& node);

}  // namespace autoplay
