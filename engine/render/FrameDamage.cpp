#include "engine/render/FrameDamage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace stage {
namespace {

// Pixels of slack round a batch's vertices: SDL's turned copies and the edges of the pixel
// centres a triangle covers can reach a pixel past them.
constexpr float MARGIN = 2;
// Beyond this share of the output a part costs as much as the whole frame.
constexpr double MOST = 0.7;
// What drawing the frame once more into one more rectangle costs, in pixels drawn: two boxes
// that would waste fewer than this in one rectangle round both are drawn as one.
constexpr std::int64_t PASS_COST = 4096;

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.texCoord.x == b.texCoord.x &&
           a.texCoord.y == b.texCoord.y && a.color == b.color;
}

std::int64_t areaOf(const PixelRect& r) {
    return static_cast<std::int64_t>(r.w) * r.h;
}

PixelRect around(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

FrameDamage::Kept FrameDamage::keep(const Piece& piece) {
    return {piece.texture ? piece.texture->getRevision() : 0,
            piece.texture && piece.texture->isRenderTarget(),
            piece.blend,
            piece.firstVertex,
            piece.vertexCount,
            piece.firstIndex,
            piece.indexCount};
}

bool FrameDamage::same(const Kept& old, const Kept& now, const Frame& frame) const {
    if (old.revision != now.revision || old.changing || now.changing || old.blend != now.blend ||
        old.vertexCount != now.vertexCount || old.indexCount != now.indexCount)
        return false;
    for (std::size_t i = 0; i < now.vertexCount; ++i)
        if (!sameVertex(vertices_[old.firstVertex + i], frame.vertices[now.firstVertex + i])) return false;
    return std::equal(indices_.begin() + static_cast<std::ptrdiff_t>(old.firstIndex),
                      indices_.begin() + static_cast<std::ptrdiff_t>(old.firstIndex + old.indexCount),
                      frame.indices.begin() + static_cast<std::ptrdiff_t>(now.firstIndex));
}

bool FrameDamage::cover(const Vertex* vertices, std::size_t count, float box[4]) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = vertices[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        box[0] = std::min(box[0], p.x), box[1] = std::min(box[1], p.y);
        box[2] = std::max(box[2], p.x), box[3] = std::max(box[3], p.y);
    }
    return true;
}

bool FrameDamage::reaches(const Vertex* vertices, std::size_t count, const PixelRect& rect) {
    float box[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    if (!cover(vertices, count, box)) return true;
    return box[0] - MARGIN < static_cast<float>(rect.x + rect.w) &&
           box[2] + MARGIN > static_cast<float>(rect.x) &&
           box[1] - MARGIN < static_cast<float>(rect.y + rect.h) &&
           box[3] + MARGIN > static_cast<float>(rect.y);
}

bool FrameDamage::add(const Vertex* vertices, std::size_t count) {
    float box[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    if (!cover(vertices, count, box)) return false;
    if (box[0] > box[2]) return true;
    // Far off the output a float does not fit an int: clamp first.
    auto inX = [&](float x) { return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(width_))); };
    auto inY = [&](float y) { return static_cast<int>(std::clamp(y, 0.0f, static_cast<float>(height_))); };
    const int x0 = inX(std::floor(box[0] - MARGIN)), y0 = inY(std::floor(box[1] - MARGIN));
    const int x1 = inX(std::ceil(box[2] + MARGIN)), y1 = inY(std::ceil(box[3] + MARGIN));
    if (x0 < x1 && y0 < y1) boxes_.push_back({x0, y0, x1 - x0, y1 - y0});
    return true;
}

void FrameDamage::merge() {
    auto join = [&](std::size_t a, std::size_t b) {
        boxes_[a] = around(boxes_[a], boxes_[b]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(b));
    };
    for (bool merged = true; merged;) {
        merged = false;
        // Rectangles that overlap are one (drawn apart, their common pixels would be drawn twice);
        // then the pair whose one rectangle wastes least, when that is little or while there are
        // too many.
        std::size_t bestA = 0, bestB = 0;
        std::int64_t bestWaste = INT64_MAX;
        for (std::size_t a = 0; a < boxes_.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < boxes_.size() && !merged; ++b) {
                const PixelRect &p = boxes_[a], &q = boxes_[b];
                if (p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h) {
                    join(a, b);
                    merged = true;
                    break;
                }
                const std::int64_t waste = areaOf(around(p, q)) - areaOf(p) - areaOf(q);
                if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        if (merged || bestWaste == INT64_MAX) continue;
        if (bestWaste < PASS_COST || boxes_.size() > MOST_RECTANGLES) {
            join(bestA, bestB);
            merged = true;
        }
    }
}

FrameDamage::Change FrameDamage::compare(const Frame& frame, std::vector<PixelRect>& changed) {
    changed.clear();
    if (!known_ || frame.width != width_ || frame.height != height_ || frame.cleared != cleared_ ||
        (frame.cleared && frame.clearColour != clearColour_))
        return Change::WHOLE;
    now_.resize(frame.pieces.size());
    std::transform(frame.pieces.begin(), frame.pieces.end(), now_.begin(), keep);
    // What stayed at the start and at the end of the frame, then the batches between, side by
    // side where both frames have as many (figures that moved), or all of them (a batch came or
    // went: a sparkle, a new tool).
    const std::size_t oldCount = kept_.size(), newCount = now_.size();
    std::size_t head = 0, tail = 0;
    while (head < oldCount && head < newCount && same(kept_[head], now_[head], frame))
        ++head;
    while (tail < oldCount - head && tail < newCount - head &&
           same(kept_[oldCount - 1 - tail], now_[newCount - 1 - tail], frame))
        ++tail;
    boxes_.clear();
    auto addOld = [&](std::size_t i) {
        return add(vertices_.data() + kept_[i].firstVertex, kept_[i].vertexCount);
    };
    auto addNew = [&](std::size_t i) {
        return add(frame.vertices.data() + now_[i].firstVertex, now_[i].vertexCount);
    };
    if (oldCount == newCount) {
        for (std::size_t i = head; i < newCount - tail; ++i)
            if (!same(kept_[i], now_[i], frame) && (!addOld(i) || !addNew(i))) return Change::WHOLE;
    } else {
        for (std::size_t i = head; i < oldCount - tail; ++i)
            if (!addOld(i)) return Change::WHOLE;
        for (std::size_t i = head; i < newCount - tail; ++i)
            if (!addNew(i)) return Change::WHOLE;
    }
    if (boxes_.empty()) return Change::NONE;
    merge();
    std::int64_t area = 0;
    for (const PixelRect& r : boxes_)
        area += areaOf(r);
    if (static_cast<double>(area) > MOST * width_ * height_) return Change::WHOLE;
    changed = boxes_;
    return Change::PART;
}

void FrameDamage::remember(const Frame& frame) {
    kept_.resize(frame.pieces.size());
    std::transform(frame.pieces.begin(), frame.pieces.end(), kept_.begin(), keep);
    vertices_ = frame.vertices;
    indices_ = frame.indices;
    cleared_ = frame.cleared;
    clearColour_ = frame.clearColour;
    width_ = frame.width;
    height_ = frame.height;
    known_ = true;
}

}  // namespace stage
