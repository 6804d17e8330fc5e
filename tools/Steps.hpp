// Steps: what the autoplay bot's gestures are made of, and what it remembers of the treatment in
// front of it. The bot (Autoplay) plays them a frame at a time; the treatment plans build them. A
// plan needs only this header, never the bot that calls it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace stage {
class Node;
}

namespace autoplay {

// A gesture is a list of finger steps, one per frame: down, moves, up, waits.
struct Step {
    enum class Kind { Down, Move, Up, Wait, BackKey } kind;
    stage::Vec2 point;
    // Wait only: the finger stays as it is until `until` holds (checked every frame) or `limit`
    // frames have passed; without `until` the wait lasts `limit` frames.
    std::function<bool()> until = {};
    int limit = 1;
};
using Steps = std::vector<Step>;

// What the bot remembers about the treatment in front of it (reset for every new one). The counts
// are the plan's own: each plan names what it counts in them (tries of a tool, strokes, misses).
struct Memory {
    const void* game = nullptr;
    std::array<int, 4> counts = {};
    stage::Vec2 toolSeen = {-1e6f, -1e6f};  // where the tool lay at the last look
    unsigned luck = 0;                      // the bot's own draw for this treatment
    int moves = 0;                          // looks taken at this treatment
};

inline constexpr float TRAVEL_STEP = 40;  // points per frame when the finger goes somewhere
inline constexpr float CARRY_STEP = 25;   // points per frame while placing a tool with care

// A tap at a point: down, a few frames held, up.
Steps tap(stage::Vec2 point);
// A drag from a to b over the given number of frames.
Steps drag(stage::Vec2 a, stage::Vec2 b, int frames);
// Moves from `from` to `to`, one move a frame, no move longer than `step`.
void moveAlong(Steps& steps, stage::Vec2 from, stage::Vec2 to, float step);
// Picks the tool up, carries it to the target, lets go there.
Steps carryTo(stage::Vec2 from, stage::Vec2 target);

// The centre of a node on screen, from its cascade bounding box.
stage::Vec2 screenCentre(const stage::Node& node);
// The centre of a node's own rectangle on screen.
stage::Vec2 ownCentre(const stage::Node& node);
// The node and every ancestor are visible.
bool isShown(const stage::Node& node);

}  // namespace autoplay
