/*
 * Works out node rectangles from position, anchor, size and scale, without a transform matrix. The
 * hit test adds up getNodeLeftBottom over the ancestors and compares the point, less that sum,
 * with the node's own rectangle.
 */
#include "app/common/NodeUtils.hpp"

namespace orv {

stage::Vec2 getNodeLeftBottom(const stage::Node* node) {
    if (!node) return {0, 0};
    stage::Vec2 pos = node->getPosition();
    if (node->isIgnoreAnchorPointForPosition()) return pos;
    stage::Size size = node->getNodeSize();
    stage::Vec2 anchor = node->getAnchorPoint();
    // For example, position (100, 50), size 40 × 20, anchor (0.5, 0.5) and scale 2 give (60, 30).
    return {pos.x - size.width * anchor.x * node->getNodeScaleX(),
            pos.y - size.height * anchor.y * node->getNodeScaleY()};
}

bool checkInTouch(const stage::Node* node, float x, float y) {
    if (!node) return false;
    stage::Vec2 offset;
    // Starts at the parent, because the node's own corner is part of the rectangle below.
    for (const stage::Node* p = node->getParent(); p; p = p->getParent())
        offset += getNodeLeftBottom(p);
    if (!node->isVisible() || node->getOpacity() == 0) return false;

    stage::Vec2 pos = node->getPosition();
    stage::Size size = node->getNodeSize();
    float minX, minY, maxX, maxY;
    if (node->isIgnoreAnchorPointForPosition()) {
        minX = pos.x;
        minY = pos.y;
        maxX = pos.x + size.width;
        maxY = pos.y + size.height;
    } else {
        stage::Vec2 anchor = node->getAnchorPoint();
        float sx = node->getNodeScaleX(), sy = node->getNodeScaleY();
        minX = pos.x - size.width * anchor.x * sx;
        minY = pos.y - size.height * anchor.y * sy;
        maxX = pos.x + size.width * (1 - anchor.x) * sx;
        maxY = pos.y + size.height * (1 - anchor.y) * sy;
    }
    x -= offset.x;
    y -= offset.y;
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
}

void clearTableSprite(stage::Node* layer, stage::Node* node) {
    if (!node) return;
    // Hidden before removal, since the node may not outlive it; without a layer, hiding is all
    // that happens.
    node->setVisible(false);
    if (layer) layer->removeChild(node);
}

}  // namespace orv
