// Scaled upright pictures on the off-screen surface are drawn by our own code (SDL scaled one that
// reaches past the edges into a fresh temporary surface each time, and blends scaled pixels through
// a slow generic path); the pixels must be exactly the ones SDL's software renderer gives the same
// quad, whatever the blend, tint and fade.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SdlRenderBackend.hpp"
#include "engine/render/Texture.hpp"

namespace {

using stage::BlendMode;
using stage::Color4B;
using stage::Image;
using stage::Vertex;

// Both surfaces have this size, and the case rectangles are chosen against it: a right edge at 220
// overhangs by 60 pixels.
constexpr int W = 160, H = 120;
// The picture's size also serves as the divisor that turns texel positions into the 0 to 1
// coordinates a vertex carries.
constexpr int TW = 150, TH = 100;

// Every texel different, clear, faint and opaque ones among them (or all opaque, which the
// backend copies instead of blending when drawn untinted).
Image picture(bool opaque) {
    // The clear test comes before the opaque one, so texel (0,0), which meets both, gets alpha 0.
    // Texel (5,0) gets 255 and (1,0) gets 31. Sums beyond a byte wrap: red at (149,99) is 1142,
    // stored as 118.
    Image image(TW, TH);
    for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x)
            image.setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5 + x * 3),
                 static_cast<std::uint8_t>(x * y),
                 opaque ? std::uint8_t{255}
                        : static_cast<std::uint8_t>((x + 2 * y) % 7 == 0 ? 0
                                                    : (x + y) % 5 == 0   ? 255
                                                                         : (x * 31 + y * 17) % 256)});
    return image;
}

// Creates a separate surface with the same contents on each call, so both renderers start from
// equal pixels. Alpha varies as well as colour, so the comparison also covers what blending does
// to the destination's alpha.
SDL_Surface* backdrop() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            px[y * (s->pitch / 4) + x] = static_cast<std::uint32_t>((x * 13 + y * 3) % 256) << 24 |
                                         static_cast<std::uint32_t>(x * 3) << 16 |
                                         static_cast<std::uint32_t>(y * 2) << 8 |
                                         static_cast<std::uint32_t>(x ^ y);
    return s;
}

// One rectangle on the surface and the part of the picture stretched over it. Their ratio gives
// the scale, separately across and down.
struct Case {
    const char* name;
    float x0, y0, x1, y1;  // whole pixels, top-left to bottom-right
    float u0, v0, u1, v1;  // texels
};

}  // namespace

TEST(ScaledUprightRect, DrawsTheSamePixelsAsSdlsSoftwareRenderer) {
    // The numbers in the names are approximate scales: the first case puts 150 texels on 112
    // pixels and 100 on 75, about 0.75. The unscaled case keeps 150 by 100 and reaches x 250 on a
    // surface 160 wide.
    const Case cases[] = {
        {"off the top-left, 0.75", -37, -11, 75, 64, 0, 0, TW, TH},
        {"off the bottom-right, 1.2", 40, 30, 220, 150, 0, 0, TW, TH},
        {"past every edge, 2.4", -60, -50, 300, 190, 0, 0, TW, TH},
        {"a part of the picture, off the left", -23, 10, 96, 93, 13.0f, 7.0f, 131.0f, 88.0f},
        {"texel edges between texels", -5, -7, 130, 70, 2.5f, 1.25f, 140.75f, 99.5f},
        {"off the right only, unscaled", 100, 20, 250, 120, 0, 0, TW, TH},
        {"inside, 0.75", 10, 5, 122, 80, 0, 0, TW, TH},
        {"inside, a part at 1.3", 3, 2, 156, 106, 20.0f, 11.0f, 138.0f, 92.0f},
        {"inside, texel edges between texels", 7, 9, 101, 77, 2.5f, 1.25f, 140.75f, 99.5f},
    };
    // No tint, a fade alone, then a tint together with a fade.
    const Color4B colours[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 90, 255, 200}};
    for (bool opaque : {false, true})
        for (const Case& c : cases)
            for (Color4B colour : colours)
                for (BlendMode blend : {BlendMode::NORMAL, BlendMode::ADDITIVE}) {
                    // The loops make 2 x 9 x 3 x 2 = 108 combinations that share the same checks,
                    // so a failure has to say which one it belongs to.
                    SCOPED_TRACE(::testing::Message()
                                 << c.name << ", alpha " << int(colour.a) << ", blend "
                                 << static_cast<int>(blend) << (opaque ? ", opaque" : ""));
                    const Image image = picture(opaque);
                    // Ours: through the backend, which takes the overhanging rectangle itself.
                    SDL_Surface* ours = backdrop();
                    // A software renderer draws straight into the surface's memory, which is why
                    // the result can be read from the surface itself afterwards.
                    SDL_Renderer* oursRenderer = SDL_CreateSoftwareRenderer(ours);
                    ASSERT_NE(oursRenderer, nullptr);
                    // Declared outside the block because the copy has to outlive the backend, and
                    // is compared once SDL has drawn its own version.
                    std::vector<std::uint32_t> oursPixels;
                    {
                        // The backend gets the surface as well as the renderer drawing on it, so
                        // both lead to the same pixels.
                        stage::SdlRenderBackend backend(oursRenderer, ours, nullptr);
                        auto texture = stage::Texture::createWithImage(image, "(overhang)");
                        // Corners run clockwise from the top left. Texels become fractions of the
                        // picture: u0 = 75 would be 75 / 150 = 0.5.
                        const Vertex quad[4] = {{{c.x0, c.y0}, {c.u0 / TW, c.v0 / TH}, colour},
                                                {{c.x1, c.y0}, {c.u1 / TW, c.v0 / TH}, colour},
                                                {{c.x1, c.y1}, {c.u1 / TW, c.v1 / TH}, colour},
                                                {{c.x0, c.y1}, {c.u0 / TW, c.v1 / TH}, colour}};
                        // Two triangles sharing the diagonal from corner 0 to corner 2. SDL's half
                        // of the test uses the same split.
                        const int indices[6] = {0, 1, 2, 0, 2, 3};
                        backend.drawGeometry(texture.get(), blend, quad, 4, indices, 6);
                        // Presenting the full surface area comes before the read, so that drawing
                        // still waiting in the backend is in the pixels.
                        backend.present({{0, 0, W, H}});
                        const auto* px = static_cast<const std::uint32_t*>(ours->pixels);
                        // One straight copy is enough because rows of 32-bit pixels have no
                        // padding here: 160 x 4 = 640 bytes a row.
                        oursPixels.assign(px, px + W * H);
                    }
                    // SDL's: the same quad straight to SDL_RenderGeometry.
                    SDL_Surface* sdls = backdrop();
                    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(sdls);
                    SDL_Surface* rgba = image.toSurface();
                    // The texture below is ARGB8888, and SDL_UpdateTexture copies bytes without
                    // converting them, so the picture must be brought to that layout first.
                    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
                    SDL_Texture* texture = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_STREAMING, TW, TH);
                    SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
                    // Nearest sampling picks one texel for a pixel. Any filtering would mix
                    // neighbours and the exact comparison would lose its meaning.
                    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                    SDL_SetTextureBlendMode(
                        texture, blend == BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
                    const SDL_Color k{colour.r, colour.g, colour.b, colour.a};
                    // SDL_Vertex puts the colour before the texture coordinates, the other way
                    // round from Vertex above; the values are the same.
                    const SDL_Vertex quad[4] = {{{c.x0, c.y0}, k, {c.u0 / TW, c.v0 / TH}},
                                                {{c.x1, c.y0}, k, {c.u1 / TW, c.v0 / TH}},
                                                {{c.x1, c.y1}, k, {c.u1 / TW, c.v1 / TH}},
                                                {{c.x0, c.y1}, k, {c.u0 / TW, c.v1 / TH}}};
                    const int indices[6] = {0, 1, 2, 0, 2, 3};
                    SDL_RenderGeometry(sdlRenderer, texture, quad, 4, indices, 6);
                    // SDL may queue render commands. Without the flush the surface could still
                    // show the bare backdrop when it is read.
                    SDL_RenderFlush(sdlRenderer);
                    const auto* px = static_cast<const std::uint32_t*>(sdls->pixels);
                    int differing = 0, firstX = -1, firstY = -1;
                    // The counter is raised only on a mismatch, because && stops early, and its
                    // old value is 0 just once, so the position kept is the first one. Index 1765
                    // gives x = 5, y = 11.
                    for (int i = 0; i < W * H; ++i)
                        if (px[i] != oursPixels[static_cast<std::size_t>(i)] && differing++ == 0)
                            firstX = i % W, firstY = i / W;
                    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
                    // The texture goes before its renderer, and the renderer before the surface it
                    // draws on.
                    SDL_DestroyTexture(texture);
                    SDL_FreeSurface(argb);
                    SDL_FreeSurface(rgba);
                    SDL_DestroyRenderer(sdlRenderer);
                    SDL_FreeSurface(sdls);
                }
}

// Compares an untextured quad through the backend with SDL's own rectangle fill, again pixel for
// pixel.
TEST(ScaledUprightRect, TranslucentFillsGiveSdlsPixels) {
    struct Fill {
        float x0, y0, x1, y1;
    };
    // One fill overlaps the surface by 10 on each side, one lies inside, and one is 3 pixels wide
    // and runs 10 past the bottom.
    const Fill fills[] = {{-10, -10, W + 10, H + 10}, {3, 4, 61, 33}, {100, 50, 103, 130}};
    // Alphas 1 and 254 sit next to the ends of the range, where a rounding difference of one step
    // would show.
    const Color4B colours[] = {{0, 0, 0, 150}, {255, 255, 255, 1}, {200, 40, 90, 128}, {10, 250, 30, 254}};
    for (const Fill& f : fills)
        for (Color4B colour : colours) {
            SCOPED_TRACE(::testing::Message() << f.x0 << "," << f.y0 << " alpha " << int(colour.a));
            SDL_Surface* ours = backdrop();
            std::vector<std::uint32_t> oursPixels;
            {
                stage::SdlRenderBackend backend(SDL_CreateSoftwareRenderer(ours), ours, nullptr);
                const Vertex quad[4] = {{{f.x0, f.y0}, {}, colour},
                                        {{f.x1, f.y0}, {}, colour},
                                        {{f.x1, f.y1}, {}, colour},
                                        {{f.x0, f.y1}, {}, colour}};
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                // With a null texture the quad is a plain fill in the vertex colour, so the
                // texture coordinates are left at their defaults.
                backend.drawGeometry(nullptr, BlendMode::NORMAL, quad, 4, indices, 6);
                backend.present({{0, 0, W, H}});
                const auto* px = static_cast<const std::uint32_t*>(ours->pixels);
                oursPixels.assign(px, px + W * H);
            }
            SDL_Surface* sdls = backdrop();
            SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(sdls);
            // SDL's draw blend mode starts as none, which would overwrite the backdrop instead of
            // blending with it.
            SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdlRenderer, colour.r, colour.g, colour.b, colour.a);
            // SDL wants a width and height rather than a second corner: the first fill becomes 180
            // by 140 at (-10, -10).
            const SDL_FRect rect{f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0};
            SDL_RenderFillRectF(sdlRenderer, &rect);
            SDL_RenderFlush(sdlRenderer);
            const auto* px = static_cast<const std::uint32_t*>(sdls->pixels);
            int differing = 0;
            for (int i = 0; i < W * H; ++i)
                differing += px[i] != oursPixels[static_cast<std::size_t>(i)];
            EXPECT_EQ(differing, 0);
            SDL_DestroyRenderer(sdlRenderer);
            SDL_FreeSurface(sdls);
        }
}
