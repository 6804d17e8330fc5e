/*
 * These tests drive the particle loader along both of its ways in: loadParticleConfig, which finds
 * a file by name through the FileUtils search paths, and parseParticleConfig, which takes the text
 * directly plus a name. Both return a result with an ok flag, an error message, the config and the
 * texture path, so a test looks at ok first and then at the config or the message. The tests that
 * go through the disk build a ParticleFiles first, because its constructor resets the FileUtils
 * instance and sets the root. The refusal tests change one thing in a small file and compare part
 * of the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ParticleFiles.hpp"
#include "engine/particles/ParticleLoader.hpp"

using namespace stage;
using particles_test::BURST_JSON;
using particles_test::ParticleFiles;

TEST(ParticleLoader, ReadsEveryFieldOfAFile) {
    ParticleFiles files;
    // put() creates the missing folders, so the file ends up at res/phone_en_pic/burst.json under
    // the temporary root.
    files.put("res/phone_en_pic/burst.json", BURST_JSON);
    FileUtils::instance().addSearchPath("res");

    // The name leaves out "res": the search path added above supplies it.
    ParticleLoadResult loaded = loadParticleConfig("phone_en_pic/burst.json");
    // An ASSERT, because after a failed load the comparisons below would only add noise to the
    // loader's own message.
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(loaded.error, "");
    const ParticleConfig& c = loaded.config;
    EXPECT_EQ(c.texture, "particle_star.png");
    // The texture is named relative to the folder of its particle file: the folder part
    // "phone_en_pic/" is put before "particle_star.png", and the search path "res" stays out of
    // the result.
    EXPECT_EQ(loaded.texturePath, "phone_en_pic/particle_star.png");
    EXPECT_EQ(c.mode, EmitterMode::GRAVITY);
    // EXPECT_FLOAT_EQ allows a few units in the last place, which covers decimals such as 0.3 that
    // have no exact binary form.
    EXPECT_FLOAT_EQ(c.duration, 0.3f);
    EXPECT_FLOAT_EQ(c.emissionRate, 200);
    EXPECT_EQ(c.maxParticles, 60);
    EXPECT_FLOAT_EQ(c.life, 1.6f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.4f);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.angleVar, 60);
    EXPECT_FLOAT_EQ(c.speed, 420);
    EXPECT_FLOAT_EQ(c.speedVar, 120);
    EXPECT_FLOAT_EQ(c.gravityY, -600);
    EXPECT_FLOAT_EQ(c.radialAccel, 5);
    EXPECT_FLOAT_EQ(c.radialAccelVar, 1);
    EXPECT_FLOAT_EQ(c.tangentialAccel, -7);
    EXPECT_FLOAT_EQ(c.tangentialAccelVar, 2);
    EXPECT_FLOAT_EQ(c.startSize, 36);
    EXPECT_FLOAT_EQ(c.endSizeVar, 6);
    EXPECT_FLOAT_EQ(c.startSpinVar, 180);
    EXPECT_FLOAT_EQ(c.endSpin, 360);
    EXPECT_EQ(c.startColor, (ParticleColor{1, 0.9f, 0.3f, 1}));
    EXPECT_EQ(c.startColorVar, (ParticleColor{0, 0.1f, 0.1f, 0}));
    EXPECT_EQ(c.endColor, (ParticleColor{1, 0.6f, 0.2f, 0}));
    EXPECT_TRUE(c.additive);
    EXPECT_FLOAT_EQ(c.posVarX, 20);
    EXPECT_FLOAT_EQ(c.posVarY, 10);
    EXPECT_TRUE(c.autoRemove);
}

TEST(ParticleLoader, RadialFieldsAndDefaultsForMissingFields) {
    // The text is parsed without touching the disk. It leaves out "version" as well as most
    // settings, and holds an unknown field with a nested object; none of this may make the load
    // fail.
    ParticleLoadResult loaded = parseParticleConfig(R"({"format": "pelu-particles", "texture": "dot.png",
        "mode": "radial", "startRadius": 10, "startRadiusVar": 2, "endRadius": 80, "endRadiusVar": 4,
        "rotatePerSecond": -90, "rotatePerSecondVar": 15, "futureField": {"ignored": true}})",
                                                    "ring.json");
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const ParticleConfig& c = loaded.config;
    // "ring.json" has no folder part, so the texture path is the bare texture name.
    EXPECT_EQ(loaded.texturePath, "dot.png");
    EXPECT_EQ(c.mode, EmitterMode::RADIAL);
    EXPECT_FLOAT_EQ(c.startRadius, 10);
    EXPECT_FLOAT_EQ(c.startRadiusVar, 2);
    EXPECT_FLOAT_EQ(c.endRadius, 80);
    EXPECT_FLOAT_EQ(c.endRadiusVar, 4);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, -90);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVar, 15);
    // The documented defaults.
    EXPECT_FLOAT_EQ(c.duration, -1);
    EXPECT_FLOAT_EQ(c.emissionRate, 10);
    EXPECT_EQ(c.maxParticles, 100);
    EXPECT_FLOAT_EQ(c.life, 1);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.speed, 100);
    EXPECT_FLOAT_EQ(c.startSize, 32);
    EXPECT_FLOAT_EQ(c.endSize, 32);
    EXPECT_EQ(c.startColor, (ParticleColor{1, 1, 1, 1}));
    // The default end colour differs from the start colour in its alpha alone, so a file without
    // colours gives white particles that fade out.
    EXPECT_EQ(c.endColor, (ParticleColor{1, 1, 1, 0}));
    EXPECT_FALSE(c.additive);
    EXPECT_TRUE(c.autoRemove);
}

TEST(ParticleLoader, MalformedFilesAreRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message after the file name
    };
    const Case cases[] = {
        {"", "is not valid JSON"},
        {R"({"format": "pelu-particles", "texture": "a.png", })", "is not valid JSON (parse error at line 1"},
        {"{\n\"format\": \"pelu-particles\",\n\"life\": @\n}", "line 3"},
        {R"([1, 2, 3])", "must hold one JSON object"},
        {R"({"texture": "a.png"})", "field \"format\" must be \"pelu-particles\""},
        {R"({"format": "cocos-plist", "texture": "a.png"})", "field \"format\""},
        {R"({"format": "pelu-particles", "version": 2, "texture": "a.png"})", "field \"version\" is 2"},
        {R"({"format": "pelu-particles"})", "field \"texture\" is missing"},
        {R"({"format": "pelu-particles", "texture": 7})", "field \"texture\" must be text"},
        {R"({"format": "pelu-particles", "texture": "../other/a.png"})",
         "field \"texture\" must be the name"},
        {R"({"format": "pelu-particles", "texture": "a.png", "mode": "spiral"})", "field \"mode\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "life": "long"})",
         "field \"life\" must be a number"},
        {R"({"format": "pelu-particles", "texture": "a.png", "gravityY": null})", "field \"gravityY\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "maxParticles": -1})", "field \"maxParticles\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "maxParticles": 2.5})",
         "field \"maxParticles\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "duration": -2})", "field \"duration\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "emissionRate": -5})", "field \"emissionRate\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "additive": "yes"})", "field \"additive\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "startColor": [1, 1, 1]})",
         "field \"startColor\""},
        {R"({"format": "pelu-particles", "texture": "a.png", "endColorVar": [0, 0, "0", 0]})",
         "field \"endColorVar\""},
    };
    for (const auto& c : cases) {
        // All rows share the expectations below, so the trace shows which text failed.
        SCOPED_TRACE(c.text);
        ParticleLoadResult loaded = parseParticleConfig(c.text, "fx/broken.json");
        EXPECT_FALSE(loaded.ok);
        // rfind with start position 0 can match at the very beginning or not at all, which makes
        // this a "starts with" check. Each message has to begin with the file name it was given.
        EXPECT_EQ(loaded.error.rfind("particle file \"fx/broken.json\": ", 0), 0u) << loaded.error;
        EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
    }
}

TEST(ParticleLoader, AFileAskingForMoreThanItsLimitsIsRefused) {
    // Puts one field into a file that is otherwise valid, so that a refusal can come from that
    // field alone.
    auto with = [](const std::string& field) {
        return R"({"format": "pelu-particles", "texture": "a.png", )" + field + "}";
    };
    // The texts are built at run time, so the pairs own them as std::string; a const char* into
    // the result of with() would dangle. The sizes fail at different stages: 1e400 does not fit a
    // double and is stopped as a number overflow, 1e300 fits a double but no float or int, and
    // -3e38 still fits a float yet lies outside the range for a size.
    const std::pair<std::string, const char*> refused[] = {
        {with(R"("maxParticles": 2000000000)"), "field \"maxParticles\" must be at most 5000"},
        {with(R"("maxParticles": 1e300)"), "field \"maxParticles\" must be at most 5000"},
        {with(R"("emissionRate": 1e30)"), "field \"emissionRate\" must be a number from -10000 to 10000"},
        {with(R"("duration": 1e9)"), "field \"duration\""},
        {with(R"("life": 1e9)"), "field \"life\""},
        {with(R"("speed": 1e400)"), "number overflow"},
        {with(R"("speed": 1e300)"), "field \"speed\""},
        {with(R"("startSize": -3e38)"), "field \"startSize\""},
        {with(R"("endColor": [1, 1, 1e39, 1])"), "field \"endColor\""},
    };
    for (const auto& [text, expected] : refused) {
        SCOPED_TRACE(text);
        ParticleLoadResult loaded = parseParticleConfig(text, "fx/big.json");
        EXPECT_FALSE(loaded.ok);
        EXPECT_NE(loaded.error.find(expected), std::string::npos) << loaded.error;
    }
    // The limits themselves are allowed: 5000 particles pass here, while the larger counts above
    // are refused. The negative speed shows that its range reaches below zero.
    ParticleLoadResult atTheLimits = parseParticleConfig(
        with(
            R"("maxParticles": 5000, "emissionRate": 10000, "duration": 3600, "life": 600, "speed": -100000)"),
        "fx/big.json");
    ASSERT_TRUE(atTheLimits.ok) << atTheLimits.error;
    EXPECT_EQ(atTheLimits.config.maxParticles, 5000);
    // -100000 is a whole number that a float holds exactly, so no tolerance is needed.
    EXPECT_EQ(atTheLimits.config.speed, -100000);
}

TEST(ParticleLoader, MissingFileIsNamed) {
    // Nothing is put into the fresh root, so no file on the machine running the test can match by
    // chance.
    ParticleFiles files;
    ParticleLoadResult loaded = loadParticleConfig("phone_en_pic/nowhere.json");
    EXPECT_FALSE(loaded.ok);
    // The whole message is compared: it gives the name as the caller wrote it, not a path on the
    // disk.
    EXPECT_EQ(loaded.error, "particle file \"phone_en_pic/nowhere.json\": not found in the search paths");
}
