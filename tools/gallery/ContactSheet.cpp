/*
 * Builds a scene of square cells under one root node, lets callers hang content on the cells, and
 * renders the whole graph off screen into a PNG. The constructor creates the cells up front, so
 * the other calls look a cell up and add children to it. Within a cell, fixed z values decide what
 * covers what, whatever the order of the calls. Nothing is rendered until save, so a cell's
 * content must be in place by then.
 */
#include "tools/gallery/ContactSheet.hpp"

#include <algorithm>
#include <iostream>

#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/DrawNode.hpp"
#include "engine/render/LayerColor.hpp"
#include "engine/render/Renderer.hpp"

namespace gallery {
namespace {

constexpr stage::Color4B TONE_A{232, 236, 242, 255};
constexpr stage::Color4B TONE_B{244, 240, 232, 255};
constexpr stage::Color4B BORDER{200, 200, 210, 255};
constexpr stage::Color4B OUTLINE{150, 170, 220, 255};
constexpr stage::Color4B MARK{230, 40, 60, 255};
constexpr stage::Color4B CHECK_LIGHT{252, 252, 252, 255};
constexpr stage::Color4B CHECK_DARK{212, 212, 220, 255};
constexpr float CHECK_SQUARE = 8;
constexpr float MARK_ARM = 7;

// Cell furniture sits below (outline) or above (marks) what the caller puts in a cell.
constexpr int Z_BACKGROUND = -3;
// Between background and outline, so an outline around the same rectangle stays visible on top of
// the squares.
constexpr int Z_CHECKER = -2;
constexpr int Z_OUTLINE = -1;
constexpr int Z_MARK = 1000000;

}  // namespace

// The lower bounds keep the grid non-empty; cell() relies on this, as its clamps need an upper
// limit of at least 0.
ContactSheet::ContactSheet(int columns, int rows, int cellPixels)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)), cell_(std::max(cellPixels, 8)) {
    scene_ = stage::Scene::create();
    root_ = stage::Node::create();
    scene_->addChild(root_);
    const float size = static_cast<float>(cell_);
    cells_.reserve(static_cast<std::size_t>(rows_ * columns_));
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            auto node = stage::Node::create();
            // Row 0 is the top one but y grows upwards, so the row is flipped: with 3 rows of 100
            // pixels, row 0 sits at y 200 and row 2 at y 0.
            node->setPosition(c * size, (rows_ - 1 - r) * size);
            auto background = stage::LayerColor::create((r + c) % 2 ? TONE_B : TONE_A, size, size);
            node->addChild(background, Z_BACKGROUND);
            auto border = stage::DrawNode::create();
            border->drawRect({0, 0}, {size, size}, BORDER, 1);
            node->addChild(border, Z_BACKGROUND);
            root_->addChild(node);
            // Stored row by row, the order that the index in cell() depends on.
            cells_.push_back(node);
        }
    }
}

// An index out of range goes to the nearest edge cell instead of failing, so a wrong row or column
// shows up as content drawn over another cell.
stage::Node& ContactSheet::cell(int row, int column) {
    row = std::clamp(row, 0, rows_ - 1);
    column = std::clamp(column, 0, columns_ - 1);
    return *cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void ContactSheet::markOrigin(int row, int column, stage::Vec2 where) {
    auto mark = stage::DrawNode::create();
    mark->drawLine({where.x - MARK_ARM, where.y}, {where.x + MARK_ARM, where.y}, MARK, 2);
    mark->drawLine({where.x, where.y - MARK_ARM}, {where.x, where.y + MARK_ARM}, MARK, 2);
    cell(row, column).addChild(mark, Z_MARK);
}

void ContactSheet::outline(int row, int column, const stage::Rect& rect) {
    auto frame = stage::DrawNode::create();
    frame->drawRect(rect.origin, {rect.getMaxX(), rect.getMaxY()}, OUTLINE, 1);
    cell(row, column).addChild(frame, Z_OUTLINE);
}

void ContactSheet::checker(int row, int column, const stage::Rect& rect) {
    auto board = stage::DrawNode::create();
    int i = 0;
    for (float y = rect.getMinY(); y < rect.getMaxY(); y += CHECK_SQUARE, ++i) {
        // Starting the column count at the row number shifts the colours by one each row: row 0
        // begins light, row 1 dark.
        int j = i;
        for (float x = rect.getMinX(); x < rect.getMaxX(); x += CHECK_SQUARE, ++j) {
            // Squares at the far edges are cut to the rectangle: a width of 20 gives squares of 8,
            // 8 and 4.
            stage::Vec2 to{std::min(x + CHECK_SQUARE, rect.getMaxX()),
                           std::min(y + CHECK_SQUARE, rect.getMaxY())};
            board->drawSolidRect({x, y}, to, j % 2 ? CHECK_DARK : CHECK_LIGHT);
        }
    }
    cell(row, column).addChild(board, Z_CHECKER);
}

bool ContactSheet::save(const std::string& path) {
    auto renderer = stage::Renderer::createHeadless(getPixelWidth(), getPixelHeight());
    // The renderer maps 640 design points to the output height; undo that so a unit is a pixel.
    root_->setScale(stage::Director::DESIGN_HEIGHT / static_cast<float>(getPixelHeight()));
    renderer->setClearColor(TONE_A);
    renderer->drawScene(*scene_);
    stage::Image image = renderer->readPixels();
    if (image.isEmpty()) {
        std::cerr << "gallery: could not read back the sheet for \"" << path << "\"\n";
        return false;
    }
    return image.savePng(path);
}

}  // namespace gallery
