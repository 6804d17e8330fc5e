// Which rectangles a frame changed since the last one, from the two frames' geometry alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"

namespace {

using stage::FrameDamage;
using stage::PixelRect;
using Change = FrameDamage::Change;

constexpr int W = 400, H = 300;

// A frame of upright quads, one batch each, built up by the cases.
struct TestFrame {
    // The three lists grow together in quad(): a piece names its range of vertices and indices by
    // first position and count.
    std::vector<FrameDamage::Piece> pieces;
    std::vector<stage::Vertex> vertices;
    std::vector<int> indices;
    bool cleared = true;
    stage::Color4B clearColour{0, 0, 0, 255};
    int width = W, height = H;

    void quad(const stage::Texture* texture, float x, float y, float w, float h,
              stage::Color4B colour = {255, 255, 255, 255}) {
        // The piece is added before its vertices and indices, so the current sizes are its
        // starting offsets. The second quad of a frame starts at vertex 4 and index 6.
        pieces.push_back({texture, stage::BlendMode::NORMAL, vertices.size(), 4, indices.size(), 6});
        for (auto [px, py, u, v] : {std::tuple{x, y, 0.f, 0.f},
                                    {x + w, y, 1.f, 0.f},
                                    {x + w, y + h, 1.f, 1.f},
                                    {x, y + h, 0.f, 1.f}})
            vertices.push_back({{px, py}, {u, v}, colour});
        // The same six numbers serve each quad: they count from the quad's own first vertex, which
        // the piece carries, and are not shifted by the vertices before it.
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(i);
    }
    FrameDamage::Frame view() const {
        return {pieces, vertices, indices, cleared, clearColour, width, height};
    }
};

// One rectangle has to contain the whole box; two that cover it only between them do not count.
bool covers(const std::vector<PixelRect>& rects, float x0, float y0, float x1, float y1) {
    for (const PixelRect& r : rects)
        if (r.x <= x0 && r.y <= y0 && r.x + r.w >= x1 && r.y + r.h >= y1) return true;
    return false;
}

// Adds up the rectangles one by one, so an overlap would count twice. The cast comes before the
// multiplication to keep the product in 64 bits.
int64_t areaOf(const std::vector<PixelRect>& rects) {
    int64_t area = 0;
    for (const PixelRect& r : rects)
        area += static_cast<int64_t>(r.w) * r.h;
    return area;
}

}  // namespace

TEST(FrameDamage, TellsWhatAFrameChangedSinceTheLastOne) {
    auto picture = stage::Texture::createWithImage(stage::Image(4, 4), "(picture)");
    auto other = stage::Texture::createWithImage(stage::Image(4, 4), "(other)");
    // The last frame: a background, a figure at (50, 40) and a sign at (300, 200).
    auto last = [&] {
        // The order fixes the vertex numbers the cases below rely on: background 0 to 3, figure 4
        // to 7, sign 8 to 11.
        TestFrame f;
        f.quad(picture.get(), 0, 0, W, H);
        f.quad(other.get(), 50, 40, 30, 60);
        f.quad(nullptr, 300, 200, 40, 20, {200, 10, 10, 255});
        return f;
    };
    struct Case {
        std::string what;
        std::function<void(TestFrame&)> change;
        Change expected;
        std::vector<std::array<float, 4>> mustCover;  // for PART: boxes the rectangles must contain
        int64_t mostArea;                             // for PART: at most this many pixels drawn
    };
    const std::vector<Case> cases = {
        {"nothing moved", [](TestFrame&) {}, Change::NONE, {}, 0},
        {"the figure moved",
         [](TestFrame& f) {
             // The figure spans x 50 to 80 before and 56 to 86 after, so both places together make
             // the box 50 to 86. That is 36 by 60 pixels, and the limit of 50 by 70 leaves room
             // for a margin.
             for (std::size_t i = 4; i < 8; ++i)
                 f.vertices[i].position.x += 6;
         },
         Change::PART,
         {{50, 40, 86, 100}},
         50 * 70},
        {"the sign faded",
         [](TestFrame& f) {
             // Only the alpha changes and no corner moves, so comparing positions alone would miss
             // this.
             for (std::size_t i = 8; i < 12; ++i)
                 f.vertices[i].color.a = 128;
         },
         Change::PART,
         {{300, 200, 340, 220}},
         50 * 30},
        {"figure and sign both changed, far apart: two rectangles",
         [](TestFrame& f) {
             // One changed corner is enough to redraw a whole quad. The area limit of 4300 pixels
             // rules out a single rectangle around both, which would take 290 by 180, or 52200.
             f.vertices[4].texCoord.x = 0.5f;
             f.vertices[8].color.r = 0;
         },
         Change::PART,
         {{50, 40, 80, 100}, {300, 200, 340, 220}},
         40 * 70 + 50 * 30},
        {"a sparkle came in front",
         [&](TestFrame& f) { f.quad(picture.get(), 200, 100, 10, 10); },
         Change::PART,
         {{200, 100, 210, 110}},
         20 * 20},
        {"the figure is drawn from another picture",
         [&](TestFrame& f) { f.pieces[1].texture = picture.get(); },
         Change::PART,
         {{50, 40, 80, 100}},
         40 * 70},
        {"another clear colour",
         [](TestFrame& f) {
             f.clearColour = {0, 0, 40, 255};
         },
         Change::WHOLE,
         {},
         0},
        {"another output size", [](TestFrame& f) { f.width = 500; }, Change::WHOLE, {}, 0},
        {"the background moved", [](TestFrame& f) { f.vertices[0].position.y = -3; }, Change::WHOLE, {}, 0},
        {"a vertex that is not a number",
         [](TestFrame& f) { f.vertices[5].position.x = NAN; },
         Change::WHOLE,
         {},
         0},
        {"the figure went off the output",
         [](TestFrame& f) {
             // The new place lies wholly outside the output, so only the spot the figure left
             // needs drawing, and the rectangles must still stay within the output.
             for (std::size_t i = 4; i < 8; ++i)
                 f.vertices[i].position.x -= 1000;
         },
         Change::PART,
         {{50, 40, 80, 100}},
         40 * 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        // Two separate copies of the same scene: one is remembered as it is, the other gets the
        // change.
        TestFrame before = last(), now = last();
        std::vector<PixelRect> changed;
        EXPECT_EQ(damage.compare(before.view(), changed), Change::WHOLE) << "nothing remembered yet";
        damage.remember(before.view());
        c.change(now);
        ASSERT_EQ(damage.compare(now.view(), changed), c.expected);
        // Rectangles are given only for PART. For NONE and WHOLE the list must come back empty,
        // and the case's boxes and area limit are not used.
        if (c.expected != Change::PART) {
            EXPECT_TRUE(changed.empty());
            continue;
        }
        for (const auto& box : c.mustCover)
            EXPECT_TRUE(covers(changed, box[0], box[1], box[2], box[3]))
                << box[0] << "," << box[1] << " - " << box[2] << "," << box[3];
        // The upper limit keeps the cover check honest, since one rectangle over the whole output
        // would contain each box.
        EXPECT_LE(areaOf(changed), c.mostArea);
        for (const PixelRect& r : changed)
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= W && r.y + r.h <= H) << "inside the output";
    }
}

// New pixels in the same texture (a stamped render texture) change what its quads show; a render
// target changes every time it is drawn into, which no number follows.
TEST(FrameDamage, APictureWhosePixelsChangedIsDrawnAgain) {
    auto picture = stage::Texture::createWithImage(stage::Image(4, 4), "(stamped)");
    TestFrame f;
    f.quad(nullptr, 0, 0, W, H);
    f.quad(picture.get(), 100, 100, 20, 20);
    FrameDamage damage;
    std::vector<PixelRect> changed;
    damage.remember(f.view());
    ASSERT_EQ(damage.compare(f.view(), changed), Change::NONE);
    // The texture object, its size and the quad stay the same, so the change can be noticed only
    // through the texture itself.
    picture->updateImage(stage::Image(4, 4));
    ASSERT_EQ(damage.compare(f.view(), changed), Change::PART);
    EXPECT_TRUE(covers(changed, 100, 100, 120, 120));
    // Remembering the frame again takes in the texture's new state, so the same frame then counts
    // as unchanged.
    damage.remember(f.view());
    EXPECT_EQ(damage.compare(f.view(), changed), Change::NONE);
    // Forgetting returns to the starting state, where there is nothing to compare with and the
    // frame is drawn whole.
    damage.forget();
    EXPECT_EQ(damage.compare(f.view(), changed), Change::WHOLE);
}

// So many scattered changes that their rectangles would cover most of the output: drawn whole.
TEST(FrameDamage, ChangesAllOverTheOutputAreDrawnWhole) {
    auto picture = stage::Texture::createWithImage(stage::Image(4, 4), "(star)");
    TestFrame before, now;
    before.quad(nullptr, 0, 0, W, H);
    now.quad(nullptr, 0, 0, W, H);
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows, 100 pixels apart: i = 6 gives column 2, row 1, so the quad
        // starts at (210, 110).
        const float x = static_cast<float>(i % 4) * 100 + 10, y = static_cast<float>(i / 4) * 100 + 10;
        before.quad(picture.get(), x, y, 80, 80);
        now.quad(picture.get(), x + 1, y, 80, 80);
    }
    FrameDamage damage;
    damage.remember(before.view());
    std::vector<PixelRect> changed;
    // Each star touches 81 by 80 pixels between its old and new place. Twelve of them make 77760
    // of the 120000 pixels, about 65 percent.
    EXPECT_EQ(damage.compare(now.view(), changed), Change::WHOLE);
    // A few of them: at most the set number of rectangles, none overlapping.
    TestFrame few = before;
    // The four stars stand in four different columns. Star k starts at vertex 4 + 4k because the
    // background comes first, so star 5 has vertices 24 to 27.
    for (int k : {0, 5, 10, 3})
        for (int v = 0; v < 4; ++v)
            few.vertices[static_cast<std::size_t>(4 + k * 4 + v)].position.y += 2;
    ASSERT_EQ(damage.compare(few.view(), changed), Change::PART);
    EXPECT_LE(changed.size(), FrameDamage::MOST_RECTANGLES);
    for (std::size_t a = 0; a < changed.size(); ++a)
        for (std::size_t b = a + 1; b < changed.size(); ++b) {
            const PixelRect &p = changed[a], &q = changed[b];
            // Rectangles that merely share an edge pass, because the comparisons are strict.
            EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h);
        }
}
