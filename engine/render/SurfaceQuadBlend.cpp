#include "engine/render/SurfaceQuadBlend.hpp"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Straight-alpha "over" of a tinted texel onto an ARGB pixel (the output's alpha kept as SDL does).
inline std::uint32_t over(std::uint32_t dst, std::uint32_t texel, QuadTint tint) {
    std::uint32_t a = mul255(texel >> 24, tint.a);
    if (a == 0) return dst;
    std::uint32_t r = mul255((texel >> 16) & 0xff, tint.r), g = mul255((texel >> 8) & 0xff, tint.g),
                  b = mul255(texel & 0xff, tint.b);
    if (a == 255) return 0xff000000u | r << 16 | g << 8 | b;
    std::uint32_t keep = 255 - a;
    std::uint32_t outR = mul255(r, a) + mul255((dst >> 16) & 0xff, keep);
    std::uint32_t outG = mul255(g, a) + mul255((dst >> 8) & 0xff, keep);
    std::uint32_t outB = mul255(b, a) + mul255(dst & 0xff, keep);
    std::uint32_t outA = a + mul255(dst >> 24, keep);
    return std::min(outA, 255u) << 24 | std::min(outR, 255u) << 16 | std::min(outG, 255u) << 8 |
           std::min(outB, 255u);
}

// The same for an untinted texel: red with blue and alpha with green share one multiply each, the
// output's alpha blended as 255 from the source (one rounding instead of two: at most 1 apart).
inline std::uint32_t overUntinted(std::uint32_t dst, std::uint32_t texel, std::uint32_t fade) {
    std::uint32_t a = mul255(texel >> 24, fade);
    if (a == 0) return dst;
    if (a == 255) return texel | 0xff000000u;
    std::uint32_t keep = 255 - a;
    auto div255 = [](std::uint32_t lanes) {
        lanes += 0x00800080u;
        return ((lanes + ((lanes >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    std::uint32_t rb = div255((texel & 0x00ff00ffu) * a + (dst & 0x00ff00ffu) * keep);
    std::uint32_t ag = div255((0x00ff0000u | ((texel >> 8) & 0xffu)) * a + ((dst >> 8) & 0x00ff00ffu) * keep);
    return ag << 8 | rb;
}

// Narrows [lo, hi) to the x where 0 <= s0 + ds·x < 1.
inline void clampSpan(double s0, double ds, double& lo, double& hi) {
    if (ds == 0) {
        if (s0 < 0 || s0 >= 1) hi = lo;
        return;
    }
    double a = (0 - s0) / ds, b = (1 - s0) / ds;
    if (ds < 0) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

}  // namespace

bool blendParallelogram(const ArgbPixels& target, const ArgbPixels& picture, const QuadCorner corner[4],
                        QuadTint tint) {
    const QuadCorner &c0 = corner[0], &c1 = corner[1], &c2 = corner[2], &c3 = corner[3];
    double ex = c1.x - c0.x, ey = c1.y - c0.y, fx = c3.x - c0.x, fy = c3.y - c0.y;
    double det = ex * fy - ey * fx;
    double size = std::max({std::fabs(ex), std::fabs(ey), std::fabs(fx), std::fabs(fy)});
    if (!(std::fabs(det) >= 1) || !std::isfinite(det)) return false;
    // A parallelogram in pixels and in texels (the fourth corner where the other three say).
    if (std::fabs(c0.x + ex + fx - c2.x) > 0.01 * std::max(size, 1.0) ||
        std::fabs(c0.y + ey + fy - c2.y) > 0.01 * std::max(size, 1.0) ||
        std::fabs(c1.u + c3.u - c0.u - c2.u) > 1e-2f || std::fabs(c1.v + c3.v - c0.v - c2.v) > 1e-2f)
        return false;
    float uMin = std::min({c0.u, c1.u, c2.u, c3.u}), uMax = std::max({c0.u, c1.u, c2.u, c3.u});
    float vMin = std::min({c0.v, c1.v, c2.v, c3.v}), vMax = std::max({c0.v, c1.v, c2.v, c3.v});
    if (uMin < -0.01f || vMin < -0.01f || uMax > picture.width + 0.01f || vMax > picture.height + 0.01f)
        return false;
    // The texels the quad shows, for clamping rounding at its edges.
    int texLeft = static_cast<int>(std::floor(uMin + 0.5f)),
        texRight = static_cast<int>(std::ceil(uMax - 0.5f)) - 1;
    int texTop = static_cast<int>(std::floor(vMin + 0.5f)),
        texBottom = static_cast<int>(std::ceil(vMax - 0.5f)) - 1;
    texLeft = std::clamp(texLeft, 0, picture.width - 1),
    texRight = std::clamp(texRight, texLeft, picture.width - 1);
    texTop = std::clamp(texTop, 0, picture.height - 1),
    texBottom = std::clamp(texBottom, texTop, picture.height - 1);

    // (s, t) of a point: where it lies along the rows' and the columns' edges, each in [0, 1).
    double sx = fy / det, sy = -fx / det, tx = -ey / det, ty = ex / det;
    double du = c1.u - c0.u, dv = c1.v - c0.v, gu = c3.u - c0.u, gv = c3.v - c0.v;
    float yMin = std::min({c0.y, c1.y, c2.y, c3.y}), yMax = std::max({c0.y, c1.y, c2.y, c3.y});
    float xMin = std::min({c0.x, c1.x, c2.x, c3.x}), xMax = std::max({c0.x, c1.x, c2.x, c3.x});
    int rowFirst = std::max(0, static_cast<int>(std::ceil(yMin - 0.5f)));
    int rowEnd = std::min(target.height, static_cast<int>(std::ceil(yMax - 0.5f)));
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255, plain = untinted && tint.a == 255;
    const bool largePicture = static_cast<std::int64_t>(picture.pitch) * picture.height > (1 << 20);
    for (int y = rowFirst; y < rowEnd; ++y) {
        double py = y + 0.5 - c0.y;
        // At pixel centre x + 0.5: s = s0 + sx·x, t = t0 + tx·x.
        double s0 = (0.5 - c0.x) * sx + py * sy, t0 = (0.5 - c0.x) * tx + py * ty;
        double lo = std::max(0.0, std::floor(xMin) - 1.0),
               hi = std::min<double>(target.width, std::ceil(xMax) + 1.0);
        clampSpan(s0, sx, lo, hi);
        clampSpan(t0, tx, lo, hi);
        int xFirst = static_cast<int>(std::ceil(lo)), xEnd = static_cast<int>(std::ceil(hi));
        xFirst = std::max(xFirst, 0), xEnd = std::min(xEnd, target.width);
        if (xFirst >= xEnd) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        double s = s0 + sx * xFirst, t = t0 + tx * xFirst;
        // Texel coordinates in 16.16 fixed point: whole texels are the upper bits (the quad's edges
        // keep them from going negative by more than rounding, which the clamp takes).
        constexpr double ONE = 65536.0;
        constexpr std::int64_t AHEAD = 24;
        auto u = static_cast<std::int64_t>(std::llround((c0.u + s * du + t * gu) * ONE));
        auto v = static_cast<std::int64_t>(std::llround((c0.v + s * dv + t * gv) * ONE));
        auto uStep = static_cast<std::int64_t>(std::llround((sx * du + tx * gu) * ONE));
        auto vStep = static_cast<std::int64_t>(std::llround((sx * dv + tx * gv) * ONE));
        const auto* texels = reinterpret_cast<const std::uint8_t*>(picture.pixels);
        for (int x = xFirst; x < xEnd; ++x, u += uStep, v += vStep) {
            int tu = std::clamp(static_cast<int>(u >> 16), texLeft, texRight);
            int tv = std::clamp(static_cast<int>(v >> 16), texTop, texBottom);
            std::uint32_t texel = reinterpret_cast<const std::uint32_t*>(
                texels + static_cast<std::ptrdiff_t>(tv) * picture.pitch)[tu];
            if (largePicture) {
                // The texels a few pixels on are seldom in the cache yet (a picture is read once a
                // frame); a small one stays there and gains nothing.
                int au = std::clamp(static_cast<int>((u + AHEAD * uStep) >> 16), texLeft, texRight);
                int av = std::clamp(static_cast<int>((v + AHEAD * vStep) >> 16), texTop, texBottom);
                __builtin_prefetch(texels + static_cast<std::ptrdiff_t>(av) * picture.pitch + au * 4);
            }
            if (plain) {
                // Untinted and unfaded: opaque texels replace, clear ones leave the pixel alone.
                std::uint32_t alpha = texel >> 24;
                if (alpha == 255)
                    row[x] = texel;
                else if (alpha != 0)
                    row[x] = over(row[x], texel, tint);
            } else if (untinted) {
                row[x] = overUntinted(row[x], texel, tint.a);
            } else {
                row[x] = over(row[x], texel, tint);
            }
        }
    }
    return true;
}

}  // namespace stage
