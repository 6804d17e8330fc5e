/*
 * Renders particle systems into an in-memory image and reads single pixels back to check blending,
 * tint, shape and position. Each test makes particles that do not move, runs one frame so that
 * they are born, then draws the system by itself. Drawing does not advance the clock, so a system
 * can be changed and drawn again with the same particles. The probe points lie well inside or
 * outside the expected quads, away from their edges.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Draws into a 100 × 100 image, one pixel per point, cleared to opaque black every frame.
class ParticleDrawTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = Renderer::createForImage(target);
    }
    // The renderer goes before the base fixture is torn down, the reverse of the order in which
    // they were set up.
    void TearDown() override {
        renderer.reset();
        EngineFixture::TearDown();
    }

    // `count` still particles born together at the emitter, which stands at (50, 50).
    ParticleSystem::Ptr still(int count, Texture::Ptr texture, ParticleColor color = {1, 0, 0, 0.5f}) {
        // Emission lasts one frame at 60 × count a second, which yields exactly `count` particles.
        // Zero speed and a life of 10 s keep them in place and alive for the drawing, and equal
        // start and end values keep size and colour constant. Without switching off the automatic
        // removal, the system could leave the scene once its emission is over.
        ParticleConfig c;
        c.duration = FRAME;
        c.emissionRate = 60.0f * static_cast<float>(count);
        c.speed = 0;
        c.life = 10;
        c.startSize = c.endSize = 40;
        c.startColor = c.endColor = color;
        c.autoRemove = false;
        auto system = ParticleSystem::createWithConfig(c, std::move(texture));
        system->setPosition(50, 50);
        // The system has to be in the running scene before the frame runs, or nothing would be
        // emitted.
        scene->addChild(system);
        frames(1);
        EXPECT_EQ(system->getParticleCount(), static_cast<std::size_t>(count));
        return system;
    }

    // Visits just this node with the identity transform, so one point is one pixel. Pixels and
    // batch counts are read after the frame has ended.
    void draw(Node& node) {
        renderer->beginFrame();
        node.visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
    }
    // The pixel under design point (x, y).
    Color4B at(int x, int y) const { return target.getPixel(x, target.getHeight() - 1 - y); }

    // White leaves the tint unchanged, so a pixel shows the particle's colour directly.
    static Texture::Ptr white(int w, int h) {
        return Texture::createWithImage(Image(w, h, {255, 255, 255, 255}));
    }

    // Declared before the renderer that draws into it, so it is destroyed after it.
    Image target{100, 100};
    std::unique_ptr<Renderer> renderer;
};

}  // namespace

TEST_F(ParticleDrawTest, ParticlesAreOneBatchOfTintedQuadsInTheSystemsBlend) {
    struct Case {
        bool additive;
        int count;
        int red;  // over black, each particle red at half opacity
    };
    const Case cases[] = {
        {false, 1, 128},
        {false, 2, 191},  // 0.5 + 0.5 × 0.5
        {true, 1, 128},
        {true, 2, 255},  // light adds up
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "additive " << k.additive << ", " << k.count << " particles");
        auto system = still(k.count, white(8, 8));
        system->setBlendAdditive(k.additive);
        draw(*system);
        EXPECT_EQ(renderer->getLastFrameBatches(), 1);
        // Each particle is a quad of two triangles, and however many there are they share one
        // batch.
        EXPECT_EQ(renderer->getLastFrameTriangles(), 2 * k.count);
        Color4B centre = at(50, 50);
        EXPECT_NEAR(centre.r, k.red, 3);
        EXPECT_EQ(centre.g, 0);
        // A quad 40 wide centred on 50 covers 30 to 70, so 75 must still be the cleared black.
        EXPECT_EQ(at(50 + 25, 50).r, 0) << "the quad is 40 points wide";
        system->removeFromParent();
    }
}

TEST_F(ParticleDrawTest, NodeColourAndOpacityAreMultipliedIn) {
    auto system = still(1, white(8, 8), {1, 1, 1, 1});
    system->setColor({0, 255, 128});
    draw(*system);
    Color4B tinted = at(50, 50);
    EXPECT_EQ(tinted.r, 0);
    EXPECT_EQ(tinted.g, 255);
    EXPECT_NEAR(tinted.b, 128, 2);
    system->setOpacity(0);
    // Black here also shows that the green of the previous draw was cleared.
    draw(*system);
    EXPECT_EQ(at(50, 50).g, 0);
}

TEST_F(ParticleDrawTest, PictureKeepsItsAspectTurnsWithItsSpinAndStaysWhereItWasBorn) {
    // A 20 × 10 picture at 40 points wide is 40 × 20; spun a quarter turn it is 20 × 40.
    auto system = still(1, white(20, 10), {1, 1, 1, 1});
    // The quad covers x 30 to 70 but y 40 to 60, so the same offset of 15 is inside sideways and
    // outside upwards.
    draw(*system);
    EXPECT_EQ(at(50 + 15, 50).r, 255);
    EXPECT_EQ(at(50, 50 + 15).r, 0);

    // Copying the configuration keeps the one-frame emission and the size. The new system is built
    // without the helper, so it needs its own position, scene and frame before it has a particle
    // to draw.
    ParticleConfig spun = system->getConfig();
    spun.startSpin = spun.endSpin = 90;
    system->removeFromParent();
    system = ParticleSystem::createWithConfig(spun, white(20, 10));
    system->setPosition(50, 50);
    scene->addChild(system);
    frames(1);
    draw(*system);
    EXPECT_EQ(at(50 + 15, 50).r, 0);
    EXPECT_EQ(at(50, 50 + 15).r, 255);

    // Free particles do not follow their emitter.
    system->setPosition(10, 10);
    // No frame runs after the move, so the lit pixel shows that the draw itself does not shift old
    // particles by the emitter's new position.
    draw(*system);
    EXPECT_EQ(at(50, 50 + 15).r, 255);
}

TEST_F(ParticleDrawTest, WithoutATextureParticlesAreSquaresOfTheirColour) {
    auto system = still(1, nullptr, {0, 0, 1, 1});
    draw(*system);
    EXPECT_EQ(at(50, 50).b, 255);
    // This point is about 21 from the centre, beyond a circle of radius 20, so it tells a square
    // from a round dot.
    EXPECT_EQ(at(50 + 15, 50 + 15).b, 255);
    EXPECT_EQ(at(50 + 25, 50).b, 0);
}
