/*
 * Draws a rectangle of one 32-bit ARGB picture onto a target on the CPU, taking the nearest texel
 * for each pixel, and computes only the part of the destination that is asked for. Steps turns the
 * source and destination sizes into 16.16 positions, so a part gets the same texels as it would in
 * a drawing of the whole rectangle. One entry point copies the scaled texels into a separate
 * buffer; another picks a row routine specialised by blend and tint and runs it down the part; a
 * third blends a plain colour without a picture. No state is kept between calls. Nothing is
 * clipped here: the part must lie inside both the destination and the target, and the source
 * inside the picture.
 */
#include "engine/render/ScaledRectPart.hpp"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stage {
namespace {

#if defined(__SSE2__)
// x / 255, truncated, in each 16-bit lane, for every x up to 255 · 255.
inline __m128i div255(__m128i x) {
    // Exact without a division: 254 gives 255 >> 8 = 0, and 255 gives 256 >> 8 = 1. At the top of
    // the range 65025 + 1 + 254 = 65280, which still fits the unsigned lane.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// blendRow's arithmetic on two pixels widened to 16-bit lanes (b, g, r, a each): the same results
// to the bit (the divisions are exact; a clear texel gives the pixel back and an opaque one blended
// over replaces it, as blendRow's shortcuts do).
template <PartBlend BLEND, bool MODULATED>
inline __m128i blendTwo(__m128i src, __m128i dst, __m128i mod) {
    if constexpr (MODULATED) src = div255(_mm_mullo_epi16(src, mod));
    if constexpr (BLEND == PartBlend::COPY) {
        return src;
    } else {
        // Lanes 3 and 7 hold the two pixels' alphas; the shuffles below spread each alpha over its
        // own pixel's four lanes.
        const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
        // Colours times the texel's alpha; the alpha lane times 255 stays as it is.
        const __m128i byAlpha =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
        src = div255(_mm_mullo_epi16(src, byAlpha));
        if constexpr (BLEND == PartBlend::OVER) {
            // A colour already multiplied by alpha is at most alpha, and the kept share of dst at
            // most 255 - alpha, so the sum cannot pass 255 and needs no clamp.
            const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
            return _mm_add_epi16(src, div255(_mm_mullo_epi16(keep, dst)));
        } else {
            // Added colours can reach 510, hence the clamp; the target's own alpha is put back
            // unchanged.
            const __m128i sum = _mm_min_epi16(_mm_add_epi16(src, dst), _mm_set1_epi16(255));
            return _mm_or_si128(_mm_andnot_si128(alphaLanes, sum), _mm_and_si128(alphaLanes, dst));
        }
    }
}
#endif

// SDL's steps: the source size over the destination's in 16.16, starting half a step in.
struct Steps {
    std::uint32_t x, y;
    // The destination sides must not be zero, as they divide. A source 4 wide drawn 8 wide gives a
    // step of 262144 / 8 = 32768, half a texel.
    Steps(PixelRect src, PixelRect dst)
        : x(static_cast<std::uint32_t>(src.w << 16) / static_cast<std::uint32_t>(dst.w)),
          y(static_cast<std::uint32_t>(src.h << 16) / static_cast<std::uint32_t>(dst.h)) {}
    // Jumps straight to a column, so a part may begin anywhere in the destination. With a step of
    // 32768, column 2 starts at 16384 + 65536 = 81920, texel 1, and the last column, 7, at 245760,
    // texel 3: still inside the source.
    std::uint32_t firstX(int column) const { return x / 2 + static_cast<std::uint32_t>(column) * x; }
    std::uint32_t firstY(int row) const { return y / 2 + static_cast<std::uint32_t>(row) * y; }
};

// The pitch counts bytes, so the row is found through a byte pointer. The result already includes
// src.x, so callers index texels from the source rectangle's left edge.
const std::uint32_t* texelRow(const ArgbPixels& picture, PixelRect src, std::uint32_t posY) {
    const auto* base = reinterpret_cast<const std::uint8_t*>(picture.pixels);
    return reinterpret_cast<const std::uint32_t*>(
               base + static_cast<std::ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * picture.pitch) +
           src.x;
}

std::uint32_t* pixelRow(const ArgbPixels& target, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target.pitch);
}

// One row, with SDL's arithmetic: tint and fade, then the texel's colour times its alpha, then
// the blend, every product divided by 255 and truncated.
template <PartBlend BLEND, bool MODULATED>
void blendRow(std::uint32_t* row, int count, const std::uint32_t* texels, std::uint32_t posX,
              std::uint32_t stepX, QuadTint mod) {
    int i = 0;
#if defined(__SSE2__)
    // An untinted copy has no arithmetic to share between lanes, so it goes straight to the plain
    // loop.
    if constexpr (BLEND != PartBlend::COPY || MODULATED) {
        const __m128i zero = _mm_setzero_si128();
        // Arguments run from the highest lane down, which puts blue lowest, as in the widened
        // pixels.
        const __m128i mods = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
        for (; i + 4 <= count; i += 4) {
            // Scaled neighbours need not be adjacent in the picture, so the four texels are
            // fetched one by one.
            std::uint32_t four[4];
            for (int k = 0; k < 4; ++k, posX += stepX)
                four[k] = texels[posX >> 16];
            const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i low =
                blendTwo<BLEND, MODULATED>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), mods);
            const __m128i high =
                blendTwo<BLEND, MODULATED>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), mods);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
        }
    }
#endif
    // Carries on from the i and posX the four-pixel loop left, for the last three pixels at most,
    // or does the whole row when that loop did not run.
    for (; i < count; ++i, posX += stepX) {
        const std::uint32_t texel = texels[posX >> 16];
        std::uint32_t srcA = texel >> 24, srcR = (texel >> 16) & 0xff, srcG = (texel >> 8) & 0xff,
                      srcB = texel & 0xff;
        if constexpr (MODULATED) {
            srcR = srcR * mod.r / 255, srcG = srcG * mod.g / 255, srcB = srcB * mod.b / 255;
            srcA = srcA * mod.a / 255;
        }
        if constexpr (BLEND == PartBlend::COPY) {
            // Copying stores the texel's alpha as well and does not multiply the colours by it.
            row[i] = srcA << 24 | srcR << 16 | srcG << 8 | srcB;
            continue;
        } else {
            // A clear texel leaves the pixel as it is, an opaque one (blended over) replaces it.
            if (srcA == 0) continue;
            if (BLEND == PartBlend::OVER && srcA == 255) {
                row[i] = 0xff000000u | srcR << 16 | srcG << 8 | srcB;
                continue;
            }
            if (srcA < 255) srcR = srcR * srcA / 255, srcG = srcG * srcA / 255, srcB = srcB * srcA / 255;
            const std::uint32_t dst = row[i];
            std::uint32_t dstA = dst >> 24, dstR = (dst >> 16) & 0xff, dstG = (dst >> 8) & 0xff,
                          dstB = dst & 0xff;
            if constexpr (BLEND == PartBlend::OVER) {
                // Red 200 at alpha 128 over red 100: 200 * 128 / 255 = 100, plus 127 * 100 / 255 =
                // 49, gives 149.
                const std::uint32_t keep = 255 - srcA;
                dstR = srcR + keep * dstR / 255, dstG = srcG + keep * dstG / 255,
                dstB = srcB + keep * dstB / 255;
                dstA = srcA + keep * dstA / 255;
            } else {
                dstR = dstR + srcR > 255 ? 255 : dstR + srcR;
                dstG = dstG + srcG > 255 ? 255 : dstG + srcG;
                dstB = dstB + srcB > 255 ? 255 : dstB + srcB;
            }
            row[i] = dstA << 24 | dstR << 16 | dstG << 8 | dstB;
        }
    }
}

// The part is in target coordinates; subtracting the destination's corner gives the column and row
// to sample. With dst.x 10 and part.x 13, sampling starts at column 3.
template <PartBlend BLEND, bool MODULATED>
void blendRows(const ArgbPixels& target, const ArgbPixels& picture, PixelRect src, PixelRect dst,
               PixelRect part, QuadTint mod) {
    const Steps steps(src, dst);
    for (int j = 0; j < part.h; ++j)
        blendRow<BLEND, MODULATED>(pixelRow(target, part.y + j) + part.x, part.w,
                                   texelRow(picture, src, steps.firstY(part.y - dst.y + j)),
                                   steps.firstX(part.x - dst.x), steps.x, mod);
}

}  // namespace

// Writes the part's top-left pixel at out[0], with outPitch in bytes between rows. Texels are
// copied whole, alpha included, with no tint or blend.
void scaleRectPart(const ArgbPixels& picture, PixelRect src, PixelRect dst, PixelRect part,
                   std::uint32_t* out, int outPitch) {
    const Steps steps(src, dst);
    const ArgbPixels into{out, part.w, part.h, outPitch};
    for (int j = 0; j < part.h; ++j) {
        const std::uint32_t* texels = texelRow(picture, src, steps.firstY(part.y - dst.y + j));
        std::uint32_t* row = pixelRow(into, j);
        std::uint32_t posX = steps.firstX(part.x - dst.x);
        for (int i = 0; i < part.w; ++i, posX += steps.x)
            row[i] = texels[posX >> 16];
    }
}

void blendRectPart(const ArgbPixels& target, const ArgbPixels& picture, PixelRect src, PixelRect dst,
                   PixelRect part, PartBlend blend, QuadTint mod) {
    // Multiplying by 255 and dividing by 255 changes nothing, so a full white, opaque tint can
    // take the variants without that step.
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    // Blend and tint become template arguments here, once per call, so the pixel loops need not
    // test them.
    switch (blend) {
        case PartBlend::COPY:
            if (modulated)
                blendRows<PartBlend::COPY, true>(target, picture, src, dst, part, mod);
            else
                blendRows<PartBlend::COPY, false>(target, picture, src, dst, part, mod);
            break;
        case PartBlend::OVER:
            if (modulated)
                blendRows<PartBlend::OVER, true>(target, picture, src, dst, part, mod);
            else
                blendRows<PartBlend::OVER, false>(target, picture, src, dst, part, mod);
            break;
        case PartBlend::ADD:
            if (modulated)
                blendRows<PartBlend::ADD, true>(target, picture, src, dst, part, mod);
            else
                blendRows<PartBlend::ADD, false>(target, picture, src, dst, part, mod);
            break;
    }
}

// Blends over the target as PartBlend::OVER does. Alpha 0 leaves the pixels as they are; alpha 255
// makes keep 0 and replaces them.
void fillRectPart(const ArgbPixels& target, PixelRect part, QuadTint colour) {
    // SDL's arithmetic: the colour times its alpha once, then each pixel times what is left.
    const std::uint32_t a = colour.a, keep = 255 - a;
    // Red 255 at alpha 128 becomes 128 with keep 127; over a pixel of red 200 that gives 127 * 200
    // / 255 = 99, plus 128, so 227.
    const std::uint32_t r = colour.r * a / 255, g = colour.g * a / 255, b = colour.b * a / 255;
    for (int j = 0; j < part.h; ++j) {
        std::uint32_t* row = pixelRow(target, part.y + j) + part.x;
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i add = _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                                          static_cast<short>(b), static_cast<short>(a), static_cast<short>(r),
                                          static_cast<short>(g), static_cast<short>(b));
        const __m128i times = _mm_set1_epi16(static_cast<short>(keep));
        for (; i + 4 <= part.w; i += 4) {
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i low =
                _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), times)), add);
            const __m128i high =
                _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), times)), add);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
        }
#endif
        for (; i < part.w; ++i) {
            const std::uint32_t d = row[i];
            // Each channel's sum stays within 255, so none carries into its neighbour when they
            // are packed together.
            row[i] = (keep * (d >> 24) / 255 + a) << 24 | (keep * ((d >> 16) & 0xff) / 255 + r) << 16 |
                     (keep * ((d >> 8) & 0xff) / 255 + g) << 8 | (keep * (d & 0xff) / 255 + b);
        }
    }
}

}  // namespace stage
