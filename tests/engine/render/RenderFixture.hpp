// Render tests draw a real scene through the headless software renderer and look at its pixels.
// The frame is 1136 × 640 pixels, so one design point is one pixel; design (x, y) is pixel
// (x, 639 − y).
#pragma once

#include "support/TempFolder.hpp"

#include <initializer_list>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/EngineFixture.hpp"

namespace test {

// A folder of its own under the system's temporary folder, removed with the object.
using TempDir = TempFolder;

inline stage::Image solidImage(int w, int h, stage::Color4B c) {
    return stage::Image(w, h, c);
}

inline stage::Texture::Ptr solidTexture(int w, int h, stage::Color4B c) {
    return stage::Texture::createWithImage(solidImage(w, h, c), "(solid)");
}

// Channels within tol of each other.
inline ::testing::AssertionResult near(stage::Color4B got, stage::Color4B want, int tol = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tol; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
               << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << "," << int(want.a)
               << ")";
    return ::testing::AssertionSuccess();
}

// A point of the last drawn frame and the colour expected there.
struct PixelProbe {
    const char* what;
    float x, y;
    stage::Color4B want;
};

class RenderFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage::FileUtils::resetInstance();
        renderer = stage::Renderer::createHeadless(1136, 640);
        renderer->installAsDrawHandler();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        stage::SpriteFrameCache::instance().removeSpriteFrames();
        stage::TextureCache::instance().waitForWorker();
        stage::TextureCache::instance().removeAllTextures();
        renderer.reset();
        stage::FileUtils::resetInstance();
    }

    // Draws one frame and keeps its pixels.
    void drawFrame() {
        frames(1);
        shot = renderer->readPixels();
    }
    // The pixel at design point (x, y) of the last drawn frame.
    stage::Color4B at(float x, float y) const {
        return shot.getPixel(static_cast<int>(x), shot.getHeight() - 1 - static_cast<int>(y));
    }
    // Checks each probe against the last drawn frame (within near()'s tolerance).
    void expectPixels(std::initializer_list<PixelProbe> probes) const {
        for (const auto& p : probes)
            EXPECT_TRUE(near(at(p.x, p.y), p.want)) << p.what;
    }

    std::unique_ptr<stage::Renderer> renderer;
    stage::Image shot;
};

}  // namespace test
