// ContactSheet: a grid of equal square cells drawn with the game's own renderer into one PNG, the
// page the asset gallery is made of.
//
// Units: one unit is one output pixel, y up, so pictures and figures placed in a cell at scale 1
// show at their texture size. Rows count from the top, columns from the left, both from 0. Cells
// alternate two calm tones so neighbours stay apart; what is put in a cell is not clipped to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/core/Node.hpp"

namespace stage {
class Scene;
}

namespace gallery {

class ContactSheet {
  public:
    // columns × rows cells of cellPixels × cellPixels; both counts at least 1.
    ContactSheet(int columns, int rows, int cellPixels);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int getCellPixels() const { return cell_; }
    int getPixelWidth() const { return columns_ * cell_; }
    int getPixelHeight() const { return rows_ * cell_; }

    // The node whose origin is the lower-left corner of that cell; children added to it draw there.
    stage::Node& cell(int row, int column);
    // The centre of a cell, in cell coordinates.
    stage::Vec2 cellCentre() const { return {cell_ / 2.0f, cell_ / 2.0f}; }

    // Marks a registration point in a cell: a small red cross drawn over everything in it.
    void markOrigin(int row, int column, stage::Vec2 where);
    // Outlines a rectangle (cell coordinates) with a thin line under the cell's content.
    void outline(int row, int column, const stage::Rect& rect);
    // Fills a rectangle (cell coordinates) with a grey-and-white checkerboard under the cell's
    // content, so white and faint pictures and their transparent margins show.
    void checker(int row, int column, const stage::Rect& rect);

    // Draws the sheet headless and writes it as a PNG. False, with a console error, when it fails.
    bool save(const std::string& path);

  private:
    int columns_, rows_, cell_;
    std::shared_ptr<stage::Scene> scene_;
    std::shared_ptr<stage::Node> root_;
    std::vector<std::shared_ptr<stage::Node>> cells_;
};

}  // namespace gallery
