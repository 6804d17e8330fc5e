/*
 * Rasterises triangle lists on the CPU into image_, in pixel coordinates with y down.
 * drawGeometry() hands untextured pairs of triangles that form an upright rectangle to
 * fillUprightRect() and the rest to fillTriangle(), in list order, so later shapes cover earlier
 * ones. A pixel is drawn when its centre lies inside, with centres on an edge going to left and
 * top edges only; both fill methods must keep that rule, or the shortcut would change the picture.
 * Colours end in blendPixel(), except for rectangles that replace the target.
 */
#include "engine/render/ImageRenderBackend.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace stage {
namespace {

// Computes a·b/255 rounded to nearest, for factors from 0 to 255, without dividing: 200 and 128
// give 25728, then (25728 + 100) >> 8 = 100. A factor of 255 returns the other factor exactly.
inline int mul255(int a, int b) {
    int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline void blendPixel(std::uint8_t* d, int r, int g, int b, int a, BlendMode blend) {
    switch (blend) {
        case BlendMode::REPLACE:
            d[0] = static_cast<std::uint8_t>(r);
            d[1] = static_cast<std::uint8_t>(g);
            d[2] = static_cast<std::uint8_t>(b);
            d[3] = static_cast<std::uint8_t>(a);
            return;
        // Sums saturate at 255, and the target's alpha stays as it was.
        case BlendMode::ADDITIVE:
            d[0] = static_cast<std::uint8_t>(std::min(255, d[0] + mul255(r, a)));
            d[1] = static_cast<std::uint8_t>(std::min(255, d[1] + mul255(g, a)));
            d[2] = static_cast<std::uint8_t>(std::min(255, d[2] + mul255(b, a)));
            return;
        case BlendMode::NORMAL:
            break;
    }
    // Comes after REPLACE, which has to write transparent pixels too. Here it also keeps the
    // divisor in the last case above zero.
    if (a == 0) return;
    int da = d[3];
    // An opaque source hides the target, and a fully transparent target has no visible colour to
    // mix in; either way the source is the result.
    if (a == 255 || da == 0) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = static_cast<std::uint8_t>(a);
        return;
    }
    // An opaque target stays opaque, so no division by the resulting alpha is needed: 200 at alpha
    // 128 over 100 gives 100 + 50 = 150.
    if (da == 255) {
        int keepA = 255 - a;
        d[0] = static_cast<std::uint8_t>(mul255(r, a) + mul255(d[0], keepA));
        d[1] = static_cast<std::uint8_t>(mul255(g, a) + mul255(d[1], keepA));
        d[2] = static_cast<std::uint8_t>(mul255(b, a) + mul255(d[2], keepA));
        return;
    }
    // Straight-alpha "over": weights of source and of what shows through, scaled by 255².
    int keep = da * (255 - a);
    int outA255 = a * 255 + keep;  // outA · 255
    // Dividing by the resulting alpha brings the colour back to straight alpha. With both alphas
    // 128, keep is 16256 and outA255 is 48896: red 255 over red 0 gives 170, and the alpha becomes
    // 192.
    auto mix = [&](int s, int dc) {
        return static_cast<std::uint8_t>((s * a * 255 + dc * keep + outA255 / 2) / outA255);
    };
    d[0] = mix(r, d[0]);
    d[1] = mix(g, d[1]);
    d[2] = mix(b, d[2]);
    d[3] = static_cast<std::uint8_t>((outA255 + 127) / 255);
}

// Edge function: > 0 when p is to the right of a→b in y-down pixel space for a clockwise triangle.
inline float edge(Vec2 a, Vec2 b, float px, float py) {
    // The value is twice the signed area of the triangle a, b, p, so it is zero on the line and
    // serves both as inside test and as unscaled weight.
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Top-left rule for a triangle wound so that the area is positive.
inline bool isTopLeft(Vec2 a, Vec2 b) {
    // With positive area the top edge runs rightwards and left edges run upwards. Two triangles
    // sharing an edge run along it in opposite directions, so just one of them claims the centres
    // on it and a translucent seam is not blended twice.
    float dx = b.x - a.x, dy = b.y - a.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

}  // namespace

void ImageRenderBackend::drawGeometry(Texture* texture, BlendMode blend, const Vertex* vertices,
                                      std::size_t vertexCount, const int* indices, std::size_t indexCount) {
    const Image* texels = nullptr;
    if (texture) {
        texels = texture->getCpuImage();
        // A texture without pixels in memory draws nothing at all, rather than a plain coloured
        // shape.
        if (!texels || texels->isEmpty()) return;
    }
    // One or two left-over indices at the end are ignored.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        // The i + 5 test ensures that a whole second triangle exists before six indices are read.
        if (!texels && i + 5 < indexCount && fillUprightRect(blend, vertices, vertexCount, indices + i)) {
            i += 3;  // the second triangle went with the first
            continue;
        }
        int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        // A triangle with an index out of range is skipped alone; the rest of the list is still
        // drawn.
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<std::size_t>(std::max({ia, ib, ic})) >= vertexCount)
            continue;
        fillTriangle(texels, blend, vertices[ia], vertices[ib], vertices[ic]);
    }
}

// True means the six indices are dealt with, even if no pixel was covered; false means nothing was
// written and the caller must draw them as triangles.
bool ImageRenderBackend::fillUprightRect(BlendMode blend, const Vertex* vertices, std::size_t vertexCount,
                                         const int* quad) {
    const Vertex* v[6];
    for (int k = 0; k < 6; ++k) {
        if (quad[k] < 0 || static_cast<std::size_t>(quad[k]) >= vertexCount) return false;
        v[k] = &vertices[quad[k]];
    }
    Color4B color = v[0]->color;
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const Vertex* p : v) {
        if (p->color != color) return false;
        x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
    }
    // The area as fillTriangle computes it: where that gives up, so does this.
    float area = (x1 - x0) * (y1 - y0);
    // Written as a negation so that a NaN area is refused as well.
    if (!(area > 0) || !std::isfinite(area)) return false;
    // Each triangle must take three corners and leave out the corner opposite the other's, so the
    // two meet along a diagonal. Corner number: bit 0 right, bit 1 bottom.
    unsigned corners[2] = {0, 0};
    for (int k = 0; k < 6; ++k) {
        Vec2 p = v[k]->position;
        bool right = p.x == x1, bottom = p.y == y1;
        // The comparison is exact: every vertex must sit on a corner of the bounding box, so a
        // slightly rotated quad goes the ordinary way.
        if ((!right && p.x != x0) || (!bottom && p.y != y0)) return false;
        corners[k / 3] |= 1u << (static_cast<unsigned>(right) | static_cast<unsigned>(bottom) << 1);
    }
    auto leftOut = [](unsigned set) {
        for (int c = 0; c < 4; ++c)
            if (set == (0xfu & ~(1u << c))) return c;
        return -1;
    };
    // For the order top-left, top-right, bottom-right, bottom-left drawn as 0,1,2,0,2,3 the sets
    // are {0,1,3} and {0,2,3}. They leave out 2 and 1, and 2 ^ 1 = 3 marks opposite corners. Any
    // other result would mean triangles that overlap or leave a gap.
    int out0 = leftOut(corners[0]), out1 = leftOut(corners[1]);
    if (out0 < 0 || out1 < 0 || (out0 ^ out1) != 3) return false;

    // Pixel centres c with x0 <= c < x1 (left and top edges belong to the shape, as in fillTriangle).
    auto firstCentreFrom = [](float e, int n) {
        // Limits the value before the conversion to int, which a huge coordinate would overflow.
        e = std::clamp(e, -1.0f, static_cast<float>(n) + 1);
        int i = static_cast<int>(std::ceil(e - 0.5f));
        // The two loops correct a result that rounding in the subtraction put one pixel off. An
        // edge at 2.5 gives 2: as a left edge it includes pixel 2, as a right edge it excludes it.
        while (static_cast<float>(i) + 0.5f < e)
            ++i;
        while (static_cast<float>(i) - 0.5f >= e)
            --i;
        return std::clamp(i, 0, n);
    };
    int w = image_.getWidth(), h = image_.getHeight();
    int px0 = firstCentreFrom(x0, w), px1 = firstCentreFrom(x1, w);
    int py0 = firstCentreFrom(y0, h), py1 = firstCentreFrom(y1, h);
    // Off the image, or too thin to hold a centre: from 2.6 to 3.4 both ends give 3.
    if (px0 >= px1 || py0 >= py1) return true;

    std::uint8_t* dst = image_.data();
    auto row = [&](int y) { return dst + (static_cast<std::size_t>(y) * w + px0) * 4; };
    std::size_t spanBytes = static_cast<std::size_t>(px1 - px0) * 4;
    // The result does not depend on the target here, so one row is built and copied to the others.
    if (blend == BlendMode::REPLACE) {
        const std::uint8_t texel[4] = {color.r, color.g, color.b, color.a};
        std::uint8_t* first = row(py0);
        for (std::size_t b = 0; b < spanBytes; b += 4)
            std::memcpy(first + b, texel, 4);
        for (int y = py0 + 1; y < py1; ++y)
            std::memcpy(row(y), first, spanBytes);
        return true;
    }
    for (int y = py0; y < py1; ++y) {
        std::uint8_t* d = row(y);
        for (int x = px0; x < px1; ++x, d += 4)
            blendPixel(d, color.r, color.g, color.b, color.a, blend);
    }
    return true;
}

void ImageRenderBackend::fillTriangle(const Image* texels, BlendMode blend, const Vertex& va,
                                      const Vertex& vb0, const Vertex& vc0) {
    const Vertex* v0 = &va;
    const Vertex* v1 = &vb0;
    const Vertex* v2 = &vc0;
    float area = edge(v0->position, v1->position, v2->position.x, v2->position.y);
    // Triangles without area, or with coordinates that are not finite, have no usable weights.
    if (area == 0 || !std::isfinite(area)) return;
    // Swapping the pointers moves colour and texture coordinates along with the position, so both
    // windings are drawn alike.
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    Vec2 p0 = v0->position, p1 = v1->position, p2 = v2->position;
    int w = image_.getWidth(), h = image_.getHeight();
    // Clamped in float first: a far-away vertex must not overflow the int conversion.
    auto clampTo = [](float v, int hi) { return std::clamp(v, -1.0f, static_cast<float>(hi) + 1); };
    float minY = clampTo(std::min({p0.y, p1.y, p2.y}), h), maxY = clampTo(std::max({p0.y, p1.y, p2.y}), h);
    float minX = clampTo(std::min({p0.x, p1.x, p2.x}), w), maxX = clampTo(std::max({p0.x, p1.x, p2.x}), w);
    // The bounding box is cut to the image, so the loops below address existing pixels only.
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(maxY)));
    int bx0 = std::max(0, static_cast<int>(std::floor(minX)));
    int bx1 = std::min(w - 1, static_cast<int>(std::ceil(maxX)));
    if (bx0 > bx1 || y0 > y1) return;

    // Edge k is the one opposite vertex k, so its edge value divided by the area is the weight of
    // that vertex.
    const Vec2 ea[3] = {p1, p2, p0}, eb[3] = {p2, p0, p1};
    const bool tl[3] = {isTopLeft(p1, p2), isTopLeft(p2, p0), isTopLeft(p0, p1)};
    auto inside = [&](int x, float py) {
        float px = static_cast<float>(x) + 0.5f;
        for (int k = 0; k < 3; ++k) {
            float e = edge(ea[k], eb[k], px, py);
            if (e < 0 || (e == 0 && !tl[k])) return false;
        }
        return true;
    };
    bool uniform = v0->color == v1->color && v0->color == v2->color;
    int tw = texels ? texels->getWidth() : 0, th = texels ? texels->getHeight() : 0;
    const std::uint8_t* tdata = texels ? texels->data() : nullptr;
    std::uint8_t* dst = image_.data();
    // Scales edge values into weights that add up to 1.
    float inv = 1.0f / area;
    // Barycentric weights change by a constant step along a row (the triangle is affine).
    float db0 = -(p2.y - p1.y) * inv, db1 = -(p0.y - p2.y) * inv, db2 = -(p1.y - p0.y) * inv;

    for (int y = y0; y <= y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        // The span of pixel centres on this row that each edge allows, from e(px) = e(0) + A·px.
        float lo = static_cast<float>(bx0), hi = static_cast<float>(bx1);
        bool empty = false;
        for (int k = 0; k < 3 && !empty; ++k) {
            // How much the edge value grows per pixel to the right. Growing edges limit the span
            // on the left, shrinking ones on the right, and a horizontal edge accepts or rejects
            // the whole row.
            float a = -(eb[k].y - ea[k].y);
            float e0 = edge(ea[k], eb[k], 0, py);
            if (a > 0)
                lo = std::max(lo, std::floor(-e0 / a - 0.5f));
            else if (a < 0)
                hi = std::min(hi, std::ceil(-e0 / a - 0.5f));
            else if (e0 < 0)
                empty = true;
        }
        // Tested before the conversion: with lo <= hi, both lie between bx0 and bx1 and fit an
        // int.
        if (empty || lo > hi) continue;
        int x = static_cast<int>(lo), xEnd = static_cast<int>(hi);
        // The float span is widened by a pixel each way; the exact test (with the fill rule) trims it.
        while (x <= xEnd && !inside(x, py))
            ++x;
        while (xEnd >= x && !inside(xEnd, py))
            --xEnd;
        if (x > xEnd) continue;
        float px = static_cast<float>(x) + 0.5f;
        // Computed afresh for each row, so the rounding errors of the steps do not add up from row
        // to row.
        float b0 = edge(p1, p2, px, py) * inv, b1 = edge(p2, p0, px, py) * inv,
              b2 = edge(p0, p1, px, py) * inv;
        std::uint8_t* d = dst + (static_cast<std::size_t>(y) * w + x) * 4;
        for (; x <= xEnd; ++x, d += 4, b0 += db0, b1 += db1, b2 += db2) {
            int cr, cg, cb, ca;
            // A single colour is taken as it is, free of interpolation rounding, so it matches
            // what fillUprightRect writes.
            if (uniform) {
                cr = v0->color.r, cg = v0->color.g, cb = v0->color.b, ca = v0->color.a;
            } else {
                cr = static_cast<int>(b0 * v0->color.r + b1 * v1->color.r + b2 * v2->color.r + 0.5f);
                cg = static_cast<int>(b0 * v0->color.g + b1 * v1->color.g + b2 * v2->color.g + 0.5f);
                cb = static_cast<int>(b0 * v0->color.b + b1 * v1->color.b + b2 * v2->color.b + 0.5f);
                ca = static_cast<int>(b0 * v0->color.a + b1 * v1->color.a + b2 * v2->color.a + 0.5f);
                // Stepped weights can stray slightly outside 0 to 1, which could push a channel
                // out of range.
                cr = std::clamp(cr, 0, 255), cg = std::clamp(cg, 0, 255), cb = std::clamp(cb, 0, 255);
                ca = std::clamp(ca, 0, 255);
            }
            if (tdata) {
                float u = b0 * v0->texCoord.x + b1 * v1->texCoord.x + b2 * v2->texCoord.x;
                float v = b0 * v0->texCoord.y + b1 * v1->texCoord.y + b2 * v2->texCoord.y;
                // Takes the texel that contains the point, without smoothing: u = 0.6 in a texture
                // 4 wide gives 2.4, so column 2. Coordinates outside 0 to 1 repeat the border
                // texel, and u = 1 gives the last column.
                auto tx = static_cast<int>(
                    std::clamp(u * static_cast<float>(tw), 0.0f, static_cast<float>(tw - 1)));
                auto ty = static_cast<int>(
                    std::clamp(v * static_cast<float>(th), 0.0f, static_cast<float>(th - 1)));
                const std::uint8_t* t = tdata + (static_cast<std::size_t>(ty) * tw + tx) * 4;
                // The vertex colour tints the texel; white at full alpha leaves it unchanged.
                cr = mul255(cr, t[0]);
                cg = mul255(cg, t[1]);
                cb = mul255(cb, t[2]);
                ca = mul255(ca, t[3]);
            }
            blendPixel(d, cr, cg, cb, ca, blend);
        }
    }
}

}  // namespace stage
