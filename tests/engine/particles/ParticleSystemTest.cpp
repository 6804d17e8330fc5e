/*
 * These tests run particle systems inside a scene, frame by frame, and compare the live particles
 * with values worked out by hand. A system takes its settings from a ParticleConfig or a file,
 * emits while it is in the running scene, and may take itself out once it has finished. Frames
 * last 1/60 second, and a particle is still at age 0 at the end of the frame it is born in, so
 * many tests run one frame for the birth and count time from there. Random draws come from a seed
 * per system, which keeps the tests with spreads repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ParticleFiles.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/EngineFixture.hpp"

using namespace stage;

namespace {

// Adds two helpers to the engine fixture: start() puts a seeded system into the scene, and
// single() gives settings for one particle whose path can be worked out exactly.
class ParticleSystemTest : public test::EngineFixture {
  protected:
    // Adds a system made from config to the scene and returns it.
    ParticleSystem::Ptr start(const ParticleConfig& config) {
        auto system = ParticleSystem::createWithConfig(config);
        // Seeded before the system enters the scene, so the first birth already draws from the
        // fixed sequence.
        system->setRandomSeed(1);
        scene->addChild(system);
        return system;
    }

    // Exactly one particle, born in the first frame, no spreads, nothing moving it.
    static ParticleConfig single() {
        ParticleConfig c;
        // One frame at 60 births a second gives 1/60 × 60 = 1 particle, and then emission is over.
        // The maximum of 10 is higher than that, so the cap plays no part.
        c.duration = FRAME;
        c.emissionRate = 60;
        c.maxParticles = 10;
        c.speed = 0;
        c.life = 1;
        // Keeps the system in the scene after its emission ends and its particle dies, so that
        // removal does not mix into tests about motion.
        c.autoRemove = false;
        return c;
    }
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

// The numbers fit together: 0.3 s × 200 a second = 60 births, which is also the maximum, and 0.3 s
// is 18 frames.
TEST_F(ParticleSystemTest, BurstEmitsRateTimesDurationThenRemovesItselfAfterTheLastParticle) {
    ParticleConfig c;
    c.duration = 0.3f;
    c.emissionRate = 200;
    c.maxParticles = 60;
    c.life = 1;
    auto system = ParticleSystem::createWithConfig(c);
    frames(5);
    EXPECT_EQ(system->getParticleCount(), 0u) << "emits only while in the running scene";

    scene->addChild(system);
    // The test watches through a weak pointer and gives up its own reference, so the scene is left
    // as the owner. An expired pointer at the end then proves that the system was destroyed and
    // not merely detached.
    std::weak_ptr<ParticleSystem> watch = system;
    system.reset();
    std::size_t most = 0;
    for (int frame = 1; frame <= 18; ++frame) {
        frames(1);
        most = std::max(most, watch.lock()->getParticleCount());
    }
    EXPECT_EQ(most, 60u);
    EXPECT_FALSE(watch.lock()->isActive()) << "duration over";
    frames(50);  // the first particles die one second after their birth
    ASSERT_FALSE(watch.expired());
    // 68 frames, about 1.13 s, have passed since the system joined the scene. Particles born in
    // the first 0.13 s or so are dead, the later ones still live, so the count lies between 0 and
    // 60.
    EXPECT_GT(watch.lock()->getParticleCount(), 0u);
    EXPECT_LT(watch.lock()->getParticleCount(), 60u);
    EXPECT_EQ(watch.lock()->getParent(), scene.get());
    // This makes 80 frames, about 1.33 s, just past the 1.3 s at which the last particle dies (0.3
    // s of emission plus 1 s of life).
    frames(12);
    EXPECT_TRUE(watch.expired()) << "removed itself (with clean-up) once its last particle died";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, BirthsAreSpreadEvenlyAndNeverPassTheMaximum) {
    ParticleConfig c;
    c.emissionRate = 30;
    c.life = 100;
    c.maxParticles = 1000;
    // The duration keeps its default of -1, so emission goes on, and a life of 100 s means that
    // nobody dies during the test. The count is therefore simply the births: 30 × 10/60 = 5, then
    // 30 after 60 frames.
    auto even = start(c);
    frames(10);
    EXPECT_EQ(even->getParticleCount(), 5u);
    frames(50);
    EXPECT_EQ(even->getParticleCount(), 30u);

    // Only the part of the last frame inside the duration emits: 600 × 0.105, not 600 × 7 frames.
    c.duration = 0.105f;
    c.emissionRate = 600;
    auto burst = start(c);
    frames(10);
    EXPECT_EQ(burst->getParticleCount(), 63u);

    c.duration = ParticleConfig::DURATION_INFINITY;
    c.emissionRate = 1000;
    c.maxParticles = 25;
    c.life = 0.1f;
    // Uncapped, 1000 births a second with a life of 0.1 s would keep about 100 particles alive, so
    // the limit of 25 is really put to work.
    auto capped = start(c);
    std::size_t most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        ASSERT_LE(capped->getParticleCount(), 25u);
        most = std::max(most, capped->getParticleCount());
    }
    // Shows that the cap is reached; the check in the loop alone would also pass for a system that
    // emits nothing.
    EXPECT_EQ(most, 25u);

    capped->setTotalParticles(5);
    capped->setEmissionRate(2000);
    // 12 frames are 0.2 s, twice the life, so the particles from before the lower maximum have
    // died and the count has to respect the new one.
    frames(12);
    EXPECT_LE(capped->getParticleCount(), 5u);
    EXPECT_EQ(capped->getTotalParticles(), 5);
}

TEST_F(ParticleSystemTest, ForeverSystemNeverRemovesItselfUntilStopped) {
    ParticleConfig c;
    c.duration = ParticleConfig::DURATION_INFINITY;
    c.emissionRate = 50;
    c.life = 0.5f;
    // Removal is switched on, so it is the endless duration that keeps the system in the scene.
    c.autoRemove = true;
    auto system = start(c);
    // 20 seconds are 40 lifetimes, ample time for a wrong removal to show.
    advance(20);
    EXPECT_EQ(system->getParent(), scene.get());
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // 20 frames are 0.33 s, less than the 0.5 s life of the particles born just before the stop.
    // The 15 frames after that bring it to 0.58 s, when the last of them is gone.
    frames(20);
    EXPECT_EQ(system->getParent(), scene.get()) << "its particles still live";
    frames(15);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStaysAndCanBeReset) {
    ParticleConfig c;
    c.duration = 0.1f;
    c.emissionRate = 100;
    c.life = 0.2f;
    c.autoRemove = true;
    auto system = start(c);
    // The config asks for removal, so this also shows that the setter wins over the config.
    system->setAutoRemoveOnFinish(false);
    // One second is well past the 0.1 s of emission plus the 0.2 s of life.
    advance(1);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), scene.get());

    system->setDuration(0.5f);
    // The reset starts the finished system again, with its time counted from zero against the new
    // duration: still active at 0.45 s, over at 0.55 s.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    advance(0.45);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    advance(0.1);
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, ParticlesDieWhenTheyReachTheirLife) {
    ParticleConfig c = single();
    c.life = 0.5f;
    auto system = start(c);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    frames(29);  // age 29/60
    EXPECT_EQ(system->getParticleCount(), 1u);
    EXPECT_NEAR(system->getParticles()[0].age, 29.0f / 60, 1e-4);
    // Goes from 29 to 31 frames of age, 0.517 s, and so steps over 30/60, which equals the life
    // and where float rounding could decide the result.
    frames(2);
    EXPECT_EQ(system->getParticleCount(), 0u);

    c.life = 0.1f;
    c.lifeVar = 0.3f;  // a third of the drawn lives are 0 or less: those are never born
    c.emissionRate = 6000;
    c.maxParticles = 1000;
    // The emission of one frame is 6000/60 = 100 births. Lives are drawn from -0.2 to 0.4 s, so
    // about 67 of them are above zero; the bounds of 50 and 85 leave room for the luck of the
    // draw.
    auto someBorn = start(c);
    frames(1);
    EXPECT_GT(someBorn->getParticleCount(), 50u);
    EXPECT_LT(someBorn->getParticleCount(), 85u);
    for (const auto& p : someBorn->getParticles())
        EXPECT_GT(p.life, 0);
}

TEST_F(ParticleSystemTest, GravityAcceleratesTheParticleAlongItself) {
    struct Case {
        Vec2 gravity;
    };
    // One vertical and one horizontal pull, so that a mix-up of the axes or a wrong sign cannot
    // pass.
    for (const Case& g : {Case{{0, -600}}, Case{{200, 0}}}) {
        ParticleConfig c = single();
        c.gravityX = g.gravity.x;
        c.gravityY = g.gravity.y;
        auto system = start(c);
        frames(1);
        // With the unit vector along gravity, the dot product gives the distance fallen and the
        // cross product the sideways offset, so the same checks work for both directions.
        Vec2 unit = g.gravity / g.gravity.length();
        float previous = 0, lastStep = 0;
        for (int frame = 0; frame < 30; ++frame) {
            frames(1);
            // Fetched anew in each frame, so no reference is kept across an update of the particle
            // list.
            const Particle& p = system->getParticles().at(0);
            float along = p.pos.dot(unit);
            float step = along - previous;
            EXPECT_GT(step, lastStep) << "each frame covers more ground than the one before";
            EXPECT_NEAR(p.pos.cross(unit), 0, 1e-3) << "no sideways drift";
            previous = along;
            lastStep = step;
        }
        // Half a second of constant acceleration.
        expectNear(system->getParticles()[0].velocity, g.gravity * 0.5f, 0.5f);
        // Distance is half the acceleration times the time squared: 0.5 × 600 × 0.25 = 75 points
        // for the first case. The tolerance of 1% of the pull, 6 points here, absorbs the error of
        // moving in whole frames.
        EXPECT_NEAR(previous, 0.5f * g.gravity.length() * 0.25f, g.gravity.length() * 0.01f);
        // Takes this system out so that the next case runs alone in the scene.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadialAndTangentialAccelerationsFollowTheDirectionFromTheOrigin) {
    ParticleConfig c = single();
    c.angle = 0;
    // A particle exactly at the origin has no direction to be pushed in. The small speed along +x
    // moves it off and fixes which way "outward" is.
    c.speed = 10;
    c.radialAccel = 100;
    auto pushed = start(c);
    frames(61);
    const Particle& p = pushed->getParticles().at(0);
    // Of the 60 updates after the birth frame, the first finds the particle still at the origin,
    // so 59 of them accelerate it: 10 + 100 × 59/60 is about 108.3. The tolerance is smaller than
    // the 1.67 that one frame adds.
    EXPECT_NEAR(p.velocity.x, 10 + 100 * (59.0f / 60), 0.5f) << "pushed away from the origin";
    EXPECT_NEAR(p.velocity.y, 0, 1e-3);

    c.radialAccel = 0;
    c.tangentialAccel = 100;
    auto swirl = start(c);
    c.tangentialAccel = -100;
    auto swirlBack = start(c);
    // One frame for the birth and half a second of swirl. The particles set out along +x, where
    // counter-clockwise means towards +y, so the sign of y tells the two directions apart.
    frames(31);
    EXPECT_GT(swirl->getParticles().at(0).pos.y, 1) << "positive swirls counter-clockwise";
    EXPECT_LT(swirlBack->getParticles().at(0).pos.y, -1);
}

TEST_F(ParticleSystemTest, RadialModeMovesAlongTheRadiusAndTurnsAtItsRate) {
    ParticleConfig c = single();
    c.mode = EmitterMode::RADIAL;
    c.angle = 45;
    c.startRadius = 0;
    c.endRadius = 100;
    auto outward = start(c);
    frames(1);
    // At birth the particle sits at the start radius, which is 0, whatever its angle.
    expectNear(outward->getParticles().at(0).pos, {0, 0}, 1e-4);
    for (int k = 1; k <= 3; ++k) {
        frames(15);
        Vec2 pos = outward->getParticles().at(0).pos;
        // The radius grows from 0 to 100 over a life of 1 s, so each 15 frames, a quarter second,
        // add 25: 25, 50, 75.
        EXPECT_NEAR(pos.length(), 25.0f * k, 0.05f);
        EXPECT_NEAR(std::atan2(pos.y, pos.x) * 180 / 3.14159265f, 45, 1e-2);
    }

    c.angle = 0;
    // With equal radii the distance stays fixed and the turning is the only motion left.
    c.startRadius = c.endRadius = 50;
    c.rotatePerSecond = 90;
    auto circling = start(c);
    frames(1);
    expectNear(circling->getParticles().at(0).pos, {50, 0}, 1e-3);
    frames(30);  // half a second at 90 degrees a second
    // Half a second at 90 degrees a second is 45 degrees, 0.785398 in radians, so the particle
    // goes from (50, 0) to about (35.36, 35.36).
    expectNear(circling->getParticles().at(0).pos, {50 * std::cos(0.785398f), 50 * std::sin(0.785398f)},
               0.05f);
}

TEST_F(ParticleSystemTest, SizeSpinAndColourChangeLinearlyOverTheLife) {
    ParticleConfig c = single();
    c.startColor = {1, 0, 0, 1};
    c.endColor = {0, 0.5f, 1, 0};
    c.startSize = 10;
    c.endSize = 30;
    c.startSpin = 0;
    c.endSpin = 90;
    c.life = 2;
    auto system = start(c);
    frames(1);
    const Particle& born = system->getParticles().at(0);
    // At age 0 the particle has exactly its start values, so the colour can be compared without a
    // tolerance.
    EXPECT_EQ(born.color, (ParticleColor{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(born.size, 10);
    frames(30);  // a quarter of its life
    const Particle& p = system->getParticles().at(0);
    // Each value is start + (end - start) × 0.25, as 0.5 s of 2 s have passed: red 1 - 0.25 =
    // 0.75, green 0.5 × 0.25 = 0.125, size 10 + 20 × 0.25 = 15, spin 90 × 0.25 = 22.5.
    EXPECT_NEAR(p.color.r, 0.75f, 1e-3);
    EXPECT_NEAR(p.color.g, 0.125f, 1e-3);
    EXPECT_NEAR(p.color.b, 0.25f, 1e-3);
    EXPECT_NEAR(p.color.a, 0.75f, 1e-3);
    EXPECT_NEAR(p.size, 15, 1e-2);
    EXPECT_NEAR(p.spin, 22.5f, 1e-2);
}

TEST_F(ParticleSystemTest, SpreadsStayInTheirRangesAndColoursAreClamped) {
    ParticleConfig c;
    // 30000 births a second over one frame are 500, exactly the maximum. All of them are then
    // inspected at age 0, before speed or ageing can change the drawn values.
    c.emissionRate = 30000;
    c.maxParticles = 500;
    c.life = 2;
    c.lifeVar = 0.5f;
    c.startSize = 5;
    // Sizes are drawn from -15 to 25, so about 15/40 of the 500, some 187, come out below zero and
    // have to be raised to 0.
    c.startSizeVar = 20;
    c.posVarX = 40;
    c.startColor = {0.8f, 0.5f, 0.1f, 1};
    // Red is drawn from 0.3 to 1.3, blue from -0.2 to 0.4 and alpha from 0.5 to 1.5, so both ends
    // of the clamp to 0..1 are used. Green has no spread and must stay at 0.5.
    c.startColorVar = {0.5f, 0, 0.3f, 0.5f};
    auto system = start(c);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 500u);
    // The lows start high and the highs start low, so real particles replace them.
    float lowR = 1, lowLife = 10, highLife = 0, lowX = 100, highX = -100;
    int zeroSize = 0;
    for (const auto& p : system->getParticles()) {
        for (float v : {p.color.r, p.color.g, p.color.b, p.color.a}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 1);
        }
        EXPECT_FLOAT_EQ(p.color.g, 0.5f);
        EXPECT_GE(p.size, 0);
        zeroSize += p.size == 0;
        lowR = std::min(lowR, p.color.r);
        lowLife = std::min(lowLife, p.life);
        highLife = std::max(highLife, p.life);
        lowX = std::min(lowX, p.pos.x);
        highX = std::max(highX, p.pos.x);
    }
    EXPECT_LT(lowR, 0.4f);
    EXPECT_GE(lowR, 0.3f);
    EXPECT_GT(zeroSize, 100) << "sizes below 0 are drawn as 0";
    // The life range is 2 ± 0.5. Each pair of checks asks that no draw passes an end and that some
    // draw comes close to it, so a spread that is too narrow fails as well.
    EXPECT_GE(lowLife, 1.5f);
    EXPECT_LT(lowLife, 1.55f);
    EXPECT_LE(highLife, 2.5f);
    EXPECT_GT(highLife, 2.45f);
    EXPECT_LT(lowX, -35);
    EXPECT_GT(highX, 35);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // Life, angle, speed and colour all have a spread, so a draw made out of order would show in
    // the compared values.
    ParticleConfig c;
    c.emissionRate = 120;
    c.life = 1;
    c.lifeVar = 0.5f;
    c.angleVar = 180;
    c.speedVar = 50;
    c.gravityY = -300;
    c.startColorVar = {0.5f, 0.5f, 0.5f, 0};
    // Flattens the values that depend on the draws into one list, so that two systems can be
    // compared with a single ==.
    auto positions = [](const ParticleSystem& s) {
        std::vector<float> out;
        for (const auto& p : s.getParticles())
            out.insert(out.end(), {p.pos.x, p.pos.y, p.life, p.color.r});
        return out;
    };
    auto a = start(c);
    auto b = start(c);
    auto other = start(c);
    // start() gave all three the seed 1. They are seeded again before the first frame, so no
    // particle has used the old sequence.
    a->setRandomSeed(42);
    b->setRandomSeed(42);
    other->setRandomSeed(43);
    frames(40);
    // Exact equality is meant: the same draws put through the same steps give the same floats.
    EXPECT_EQ(positions(*a), positions(*b));
    EXPECT_NE(positions(*a), positions(*other));

    // Seeds handed to new systems repeat when their sequence restarts.
    ParticleSystem::seedNewSystems(7);
    // Created directly and not through start(), which would replace the handed-out seed with 1.
    auto first = ParticleSystem::createWithConfig(c);
    auto second = ParticleSystem::createWithConfig(c);
    // Two seeds have been taken by now. The restart gives the third system the seed the first one
    // got, so it matches the first and not the second.
    ParticleSystem::seedNewSystems(7);
    auto again = ParticleSystem::createWithConfig(c);
    for (const auto& s : {first, second, again})
        scene->addChild(s);
    frames(40);
    EXPECT_EQ(positions(*first), positions(*again));
    EXPECT_NE(positions(*first), positions(*second));
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatLiveParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        Vec2 shift;  // of the particle in the world after the emitter moved by (100, 0) in its parent
                     // and the parent by (0, 50)
    };
    // A FREE particle stays where it is in the world, a RELATIVE one follows the parent's move,
    // and a GROUPED one follows both moves, hence (0, 0), (0, 50) and (100, 50).
    const Case cases[] = {
        {ParticleSystem::PositionType::FREE, {0, 0}},
        {ParticleSystem::PositionType::RELATIVE, {0, 50}},
        {ParticleSystem::PositionType::GROUPED, {100, 50}},
    };
    for (const auto& k : cases) {
        auto parent = Node::create();
        parent->setPosition(200, 100);
        scene->addChild(parent);
        ParticleConfig c = single();
        c.angle = 0;
        c.speed = 60;  // one point a frame along +x
        auto system = ParticleSystem::createWithConfig(c);
        system->setPositionType(k.type);
        system->setPosition(30, 40);
        parent->addChild(system);
        // One frame for the birth and one for the move of a single point: x is 200 + 30 + 1 = 231,
        // y is 100 + 40 = 140.
        frames(2);
        const Particle& p = system->getParticles().at(0);
        Vec2 before = system->particleWorldPosition(p, system->getNodeToWorldTransform());
        expectNear(before, {231, 140}, 1e-3);
        // No frame runs between the two readings, so the particle itself does not move and the
        // difference comes from the nodes alone.
        system->setPosition(130, 40);
        parent->setPosition(200, 150);
        Vec2 after = system->particleWorldPosition(p, system->getNodeToWorldTransform());
        expectNear(after - before, k.shift, 1e-3);
        // Newborns start at the emitter where it is now, whatever the type.
        system->setDuration(-1);
        // The reset also has to drop the old particle, since entry 0 is read as a newborn below.
        // It should be at the emitter's new place, (200 + 130, 150 + 40) = (330, 190).
        system->resetSystem();
        frames(1);
        expectNear(
            system->particleWorldPosition(system->getParticles().at(0), system->getNodeToWorldTransform()),
            {330, 190}, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileGivesAnEmptySystemThatGoesAwayAtOnce) {
    particles_test::ParticleFiles files;
    files.put("fx/damaged.json", R"({"format": "pelu-particles", "texture": "a.png", "life": "long"})");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"fx/missing.json", "particle file \"fx/missing.json\": not found in the search paths\n"},
        {"fx/damaged.json", "particle file \"fx/damaged.json\": field \"life\" must be a number\n"},
    };
    int reportsBefore = errorReportCount();
    for (const auto& k : cases) {
        // Capturing starts before create(), because the message is written while the system is
        // being made.
        testing::internal::CaptureStderr();
        auto system = ParticleSystem::create(k.file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.message);
        // A failed load still gives a usable node, so callers can add it to the scene without a
        // check.
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getFileName(), k.file);
        // getLoadError() holds the same text as the console line, without the line break.
        EXPECT_EQ(system->getLoadError() + "\n", k.message);
        EXPECT_FALSE(system->isActive());
        scene->addChild(system);
        frames(1);
        // With nothing to emit and no particles to wait for, the system takes itself out in its
        // first frame.
        EXPECT_EQ(system->getParent(), nullptr);
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
    EXPECT_EQ(errorReportCount(), reportsBefore) << "an asset fault, not a programming error";
}

TEST_F(ParticleSystemTest, AFileSystemTakesItsPictureFromItsOwnFolderAndItsSettingsFromTheFile) {
    particles_test::ParticleFiles files;
    files.put("res/phone_en_pic/burst.json", particles_test::BURST_JSON);
    // The sides differ, so a swap of width and height would show. put() has to come first, as it
    // creates the folder the picture is saved into.
    ASSERT_TRUE(Image(24, 12, {255, 255, 255, 255})
                    .savePng((files.root() / "res/phone_en_pic/particle_star.png").string()));
    FileUtils::instance().addSearchPath("res");

    auto system = ParticleSystem::create("phone_en_pic/burst.json");
    EXPECT_EQ(system->getLoadError(), "");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 24);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 12);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_EQ(system->getTotalParticles(), 60);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.3f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 200);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    // The cache is a shared instance that outlives this test, so the picture is taken out again
    // under its path, which is its key.
    TextureCache::instance().removeTextureForKey("phone_en_pic/particle_star.png");

    // Without its picture it still plays, as plain squares.
    files.put("res/phone_en_pic/lost.json", R"({"format": "pelu-particles", "texture": "gone.png"})");
    testing::internal::CaptureStderr();
    auto lost = ParticleSystem::create("phone_en_pic/lost.json");
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("gone.png"), std::string::npos) << console;
    // A missing picture is reported on the console but does not count as a failed load: the
    // settings are valid and the texture is simply null.
    EXPECT_EQ(lost->getLoadError(), "");
    EXPECT_EQ(lost->getTexture(), nullptr);
    scene->addChild(lost);
    frames(30);
    EXPECT_GT(lost->getParticleCount(), 0u);
}
