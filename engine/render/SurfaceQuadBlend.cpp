#include "engine/render/SurfaceQuadBlend.hpp"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

enum class Mode { PLAIN, FADED, TINTED };

#if defined(__SSE2__)
// mul255 in each 16-bit lane: x / 255 rounded, for x up to 255 · 255.
inline __m128i mul255Lanes(__m128i x) {
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// over() and overUntinted() on two pixels widened to 16-bit lanes (b, g, r, a): the same results to
// the bit, their shortcuts included (a clear texel gives the pixel back, an opaque one replaces it).
template <Mode MODE>
inline __m128i overTwo(__m128i texel, __m128i pixel, __m128i tint) {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_and_si128(alphaLanes, _mm_set1_epi16(255));
    __m128i src = texel;
    if constexpr (MODE == Mode::TINTED) src = mul255Lanes(_mm_mullo_epi16(src, tint));
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
    if constexpr (MODE == Mode::FADED) alpha = mul255Lanes(_mm_mullo_epi16(alpha, tint));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The source's alpha lane counts as 255: the result's alpha is a + dstA · (1 − a).
    src = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), full);
    if constexpr (MODE == Mode::FADED)
        return mul255Lanes(_mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(pixel, keep)));
    return _mm_add_epi16(mul255Lanes(_mm_mullo_epi16(src, alpha)), mul255Lanes(_mm_mullo_epi16(pixel, keep)));
}

template <Mode MODE>
int blendFours(std::uint32_t* row, const std::uint32_t* texels, int count, QuadTint tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tints = MODE == Mode::FADED
                              ? _mm_set1_epi16(tint.a)
                              : _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i low = overTwo<MODE>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), tints);
        const __m128i high = overTwo<MODE>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), tints);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
    }
    return i;
}
#endif

// Blends count fetched texels onto the row's pixels.
void blendStretch(std::uint32_t* row, const std::uint32_t* texels, int count, Mode mode, QuadTint tint) {
    int i = 0;
    if (mode == Mode::PLAIN) {
        // Untinted and unfaded: opaque texels replace, clear ones leave the pixel alone.
        for (; i < count; ++i) {
            const std::uint32_t texel = texels[i], alpha = texel >> 24;
            if (alpha == 255)
                row[i] = texel;
            else if (alpha != 0)
                row[i] = over(row[i], texel, tint);
        }
        return;
    }
#if defined(__SSE2__)
    i = mode == Mode::FADED ? blendFours<Mode::FADED>(row, texels, count, tint)
                            : blendFours<Mode::TINTED>(row, texels, count, tint);
#endif
    for (; i < count; ++i)
        row[i] =
            mode == Mode::FADED ? overUntinted(row[i], texels[i], tint.a) : over(row[i], texels[i], tint);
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
                        QuadTint tint, const PixelRect* clip) {
    const PixelRect area = clip ? *clip : PixelRect{0, 0, target.width, target.height};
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
    int rowFirst = std::max(area.y, static_cast<int>(std::ceil(yMin - 0.5f)));
    int rowEnd = std::min(area.y + area.h, static_cast<int>(std::ceil(yMax - 0.5f)));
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
        xFirst = std::max(xFirst, 0), xEnd = std::min({xEnd, target.width, area.x + area.w});
        if (std::max(xFirst, area.x) >= xEnd) continue;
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
        if (xFirst < area.x) {
            // Clipped on the left: stepped on from where the whole quad's row starts, to the bit.
            u += uStep * (area.x - xFirst);
            v += vStep * (area.x - xFirst);
            xFirst = area.x;
        }
        const auto* texels = reinterpret_cast<const std::uint8_t*>(picture.pixels);
        // The texels of a stretch of the row first, then their blend, several pixels at a time.
        constexpr int STRETCH = 64;
        std::uint32_t fetched[STRETCH];
        for (int x0 = xFirst; x0 < xEnd; x0 += STRETCH) {
            const int count = std::min(STRETCH, xEnd - x0);
            for (int k = 0; k < count; ++k, u += uStep, v += vStep) {
                int tu = std::clamp(static_cast<int>(u >> 16), texLeft, texRight);
                int tv = std::clamp(static_cast<int>(v >> 16), texTop, texBottom);
                fetched[k] = reinterpret_cast<const std::uint32_t*>(texels + static_cast<std::ptrdiff_t>(tv) *
                                                                                 picture.pitch)[tu];
                if (largePicture) {
                    // The texels a few pixels on are seldom in the cache yet (a picture is read once
                    // a frame); a small one stays there and gains nothing.
                    int au = std::clamp(static_cast<int>((u + AHEAD * uStep) >> 16), texLeft, texRight);
                    int av = std::clamp(static_cast<int>((v + AHEAD * vStep) >> 16), texTop, texBottom);
                    __builtin_prefetch(texels + static_cast<std::ptrdiff_t>(av) * picture.pitch + au * 4);
                }
            }
            blendStretch(row + x0, fetched, count,
                         plain      ? Mode::PLAIN
                         : untinted ? Mode::FADED
                                    : Mode::TINTED,
                         tint);
        }
    }
    return true;
}

}  // namespace stage
