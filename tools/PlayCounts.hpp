// PlayCounts: what a long run watches for growth: the nodes of the running scene, the textures in
// use (held by more than the cache), the looping sound effects playing and the actions running. Long play
// must keep them flat from one patient rotation to the next. Pictures held ahead for what comes
// next (the waiting room's coming treatment) can be left out: they depend on who comes next, not
// on what was played.
#pragma once

#include <cstddef>
#include <string>

namespace stage {
class Node;
class PictureSet;
}  // namespace stage

struct PlayCounts {
    std::size_t nodes = 0, textures = 0, sounds = 0, actions = 0;

    // The counts now; the nodes are those under root (the running scene without one); textures
    // that nothing but the cache and heldAhead holds are not counted.
    static PlayCounts now(const stage::Node* root = nullptr, const stage::PictureSet* heldAhead = nullptr);
    // "nodes 123 textures 45 sounds 6 actions 78".
    std::string text() const;
    // Whether any count is above the same count of `before`.
    bool grewFrom(const PlayCounts& before) const;
    bool operator==(const PlayCounts&) const = default;
};
