// Node geometry helpers of the orv toolkit: a node's lower-left corner, a manual hit test that
// ignores rotation and ancestor scales (the way the treatments test their tools), and clearing a
// list of sprites from a layer.
#pragma once

#include <memory>

#include "engine/core/Geometry.hpp"
#include "engine/core/Node.hpp"

namespace orv {

// The lower-left corner in the parent's space: the position for a node that ignores its anchor,
// else position − (width × anchor x × scale x, height × anchor y × scale y). (0, 0) without a node.
stage::Vec2 getNodeLeftBottom(const stage::Node* node);

// Whether the screen point (x, y) lies on the node: the node is visible, its opacity is not 0 and
// the point is inside its rectangle (edges included) shifted by the sum of its ancestors'
// lower-left corners. Rotations and ancestor scales are not taken into account. False without a
// node.
bool checkInTouch(const stage::Node* node, float x, float y);

// Hides node and removes it from layer (with clean-up). Null entries are skipped.
void clearTableSprite(stage::Node* layer, stage::Node* node);

// Hides each node of the list, in list order, and removes it from layer. Any range of node
// pointers or shared_ptrs will do.
namespace detail {
inline stage::Node* nodeOf(stage::Node* node) {
    return node;
}
template <typename T>
stage::Node* nodeOf(const std::shared_ptr<T>& node) {
    return node.get();
}
}  // namespace detail

template <typename Range>
void clearTableSprites(stage::Node* layer, const Range& nodes) {
    for (const auto& node : nodes)
        clearTableSprite(layer, detail::nodeOf(node));
}

}  // namespace orv
