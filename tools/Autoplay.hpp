// Autoplay: the bot that plays the game as a child would. It acts only through injected touches
// and back-key presses, aimed at positions it reads from the scene graph; the game cannot tell it
// from a finger. Seeded, so two runs with one seed behave the same.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace stage {
class Node;
}

class Autoplay {
  public:
    explicit Autoplay(std::uint64_t seed);

    // Called once per frame before the Director steps.
    void tick(float dt);

    // A gesture is a list of finger steps, one per frame: down, moves, up.
    struct Step {
        enum class Kind { Down, Move, Up, Wait } kind;
        stage::Vec2 point;
    };
    void queue(std::vector<Step> gesture) { pending_.insert(pending_.end(), gesture.begin(), gesture.end()); }
    bool isBusy() const { return !pending_.empty(); }

    // A tap at a point: down, a few frames held, up.
    static std::vector<Step> tap(stage::Vec2 point);
    // A drag from a to b over the given number of frames.
    static std::vector<Step> drag(stage::Vec2 a, stage::Vec2 b, int frames);
    // The centre of a node on screen, from its cascade bounding box.
    static stage::Vec2 screenCentre(const stage::Node& node);

  private:
    void chooseNextMove();

    std::mt19937_64 random_;
    std::vector<Step> pending_;
    float idle_ = 0;
};
