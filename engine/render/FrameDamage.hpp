// FrameDamage: which pixels of the output a frame changes, found by comparing its geometry with
// the last frame drawn. An output that keeps its pixels between frames (a window drawn in
// software) then draws only those rectangles again: the rest of the screen already shows the same
// thing. Internal to the render module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/SurfaceQuadBlend.hpp"

namespace stage {

class Texture;
struct Vertex;

class FrameDamage {
  public:
    // One batch of a frame: its texture (null for colour only), blend and the range of the frame's
    // vertices (in output pixels) and indices it uses.
    struct Piece {
        const Texture* texture;
        BlendMode blend;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    // A whole frame, as the renderer sends it: cleared first (to clearColour) or not.
    struct Frame {
        const std::vector<Piece>& pieces;
        const std::vector<Vertex>& vertices;
        const std::vector<int>& indices;
        bool cleared;
        Color4B clearColour;
        int width, height;
    };
    enum class Change { NONE, PART, WHOLE };

    // At most this many rectangles: a few figures moving apart each get their own.
    static constexpr std::size_t MOST_RECTANGLES = 8;
    // How frame differs from the one remembered: NONE, PART (changed then holds rectangles, inside
    // the output, that cover every pixel that may differ), or WHOLE (nothing remembered,
    // another size or clear, or so much changed that drawing it all costs no more).
    Change compare(const Frame& frame, std::vector<PixelRect>& changed);
    // Whether a batch's vertices may draw any pixel of rect (false only when they cannot).
    static bool reaches(const Vertex* vertices, std::size_t count, const PixelRect& rect);
    // Remembers frame as what the output now shows.
    void remember(const Frame& frame);
    // The output no longer shows the frame remembered.
    void forget() { known_ = false; }

  private:
    // A remembered batch: the texture by its pixels' revision, never by its address (a texture
    // freed and another made in its place is another picture).
    struct Kept {
        std::uint64_t revision;  // 0 for colour only
        bool changing;           // a render target: its pixels change without a new revision
        BlendMode blend;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    static Kept keep(const Piece& piece);
    bool same(const Kept& old, const Kept& now, const Frame& frame) const;
    // Grows box (x0, y0, x1, y1 in pixels) by the batch's vertices; false for a vertex that is
    // not a finite number.
    static bool cover(const Vertex* vertices, std::size_t count, float box[4]);
    // Adds the batch's pixels (with slack, inside the output) to boxes_; false as for cover.
    bool add(const Vertex* vertices, std::size_t count);
    // Merges boxes_ that overlap or lie so close that one rectangle costs less than two, then
    // the cheapest pairs until at most MOST_RECTANGLES are left.
    void merge();

    bool known_ = false;
    std::vector<Kept> kept_, now_;
    std::vector<PixelRect> boxes_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool cleared_ = false;
    Color4B clearColour_{};
    int width_ = 0, height_ = 0;
};

}  // namespace stage
