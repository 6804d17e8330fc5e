// FigureFixture: a clean engine with two tiny armatures for the wrapper and effect tests, their
// pictures flat frames put straight into the SpriteFrameCache.
//
// "toy" (armature units, y up), rest bounds (0, 0)–(130, 60):
//   body  100 × 60, lower-left corner at the origin           → (0, 0)–(100, 60), z 0
//   hand  20 × 20, centred on (120, 20)                       → (110, 10)–(130, 30), z 1
// Movements (24 fps unless noted):
//   idle   loop, 24 frames, hand bobs up 10 and back
//   slide  once, 12 frames at 12 fps, hand moves right by 60  → ends at (170, 10)–(190, 30)
//   wave   once, 12 frames, frame events "ping" at 3 and "pong" at 6
//   lift   once, 12 frames, hand from 40 up down to its rest place
//   spin   loop, 12 frames, hand turns once
//   nod    once, 6 frames, body dips by 5 (a one-shot idle)
// The finger of the hint (HAND_TIP_ARMATURE): one 30 × 40 picture, a tap movement of 12 frames that
// loops, as the real rig's does.
//
// Sounds: a temporary folder on the search path holds music_en/ding.ogg; res/ is on the path too, so
// the confetti pictures are the game's own.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/common/Random.hpp"
#include "app/config/HandTipConfig.hpp"
#include "engine/armature/ArmatureParser.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/Director.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/EngineFixture.hpp"
#include "support/game/EngineReset.hpp"

namespace figure_test {

inline std::string figureJson() {
    return std::string(R"({
  "format": "pelu-armature", "version": 1, "sheets": [],
  "armatures": [{
    "name": "toy",
    "bones": [
      {"name": "body", "z": 0, "displays": [{"type": "frame", "name": "toy_body.png", "pivotX": 0, "pivotY": 0}]},
      {"name": "hand", "x": 120, "y": 20, "z": 1,
       "displays": [{"type": "frame", "name": "toy_hand.png", "pivotX": 0.5, "pivotY": 0.5}]}
    ],
    "movements": [
      {"name": "idle", "fps": 24, "length": 24, "loop": true,
       "tracks": {"hand": [{"frame": 0, "y": 0}, {"frame": 12, "y": 10}, {"frame": 24, "y": 0}]}},
      {"name": "slide", "fps": 12, "length": 12,
       "tracks": {"hand": [{"frame": 0, "x": 0}, {"frame": 12, "x": 60}]}},
      {"name": "wave", "fps": 24, "length": 12,
       "tracks": {"hand": [{"frame": 0, "rotation": 0}, {"frame": 12, "rotation": 30}]},
       "events": [{"name": "ping", "frame": 3, "bone": "hand"}, {"name": "pong", "frame": 6, "bone": "hand"}]},
      {"name": "lift", "fps": 24, "length": 12,
       "tracks": {"hand": [{"frame": 0, "y": 40}, {"frame": 12, "y": 0}]}},
      {"name": "spin", "fps": 24, "length": 12, "loop": true,
       "tracks": {"hand": [{"frame": 0, "rotation": 0}, {"frame": 12, "rotation": 360}]}},
      {"name": "nod", "fps": 24, "length": 6,
       "tracks": {"body": [{"frame": 0, "y": 0}, {"frame": 3, "y": -5}, {"frame": 6, "y": 0}]}}
    ]
  }, {
    "name": ")") +
           HAND_TIP_ARMATURE + R"(",
    "bones": [{"name": "finger", "displays": [{"type": "frame", "name": "toy_finger.png", "pivotX": 0.3, "pivotY": 1}]}],
    "movements": [{"name": ")" +
           HAND_TIP_TAP_MOVEMENT + R"(", "fps": 24, "length": 12, "loop": true,
       "tracks": {"finger": [{"frame": 0, "y": 0}, {"frame": 6, "y": -12}, {"frame": 12, "y": 0}]}}]
  }]
})";
}

// A frame of one flat colour, w × h pixels.
inline stage::SpriteFrame::Ptr flatFrame(int w, int h, stage::Color4B colour, const std::string& name) {
    auto texture = stage::Texture::createWithImage(stage::Image(w, h, colour), name);
    return stage::SpriteFrame::create(texture, stage::Rect(0, 0, float(w), float(h)),
                                      stage::Size(float(w), float(h)), {}, name);
}

class FigureFixture : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        orv::seedRandom(20240611);
        auto& cache = stage::SpriteFrameCache::instance();
        cache.removeSpriteFrames();
        cache.addSpriteFrame(flatFrame(100, 60, {40, 120, 220, 255}, "toy_body.png"), "toy_body.png");
        cache.addSpriteFrame(flatFrame(20, 20, {220, 40, 60, 255}, "toy_hand.png"), "toy_hand.png");
        cache.addSpriteFrame(flatFrame(30, 40, {250, 200, 60, 255}, "toy_finger.png"), "toy_finger.png");
        auto& registry = stage::ArmatureRegistry::instance();
        registry.clear();
        auto parsed = stage::parseArmatureFile(figureJson());
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const auto& data : parsed.data->armatures)
            registry.addArmatureData(data);

        std::string pattern = (std::filesystem::temp_directory_path() / "pelu-figures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        soundFolder = pattern;
        std::filesystem::create_directories(soundFolder / "music_en");
        std::ofstream(soundFolder / "music_en" / "ding.ogg", std::ios::binary) << "OggS and then some";
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().addSearchPath(soundFolder.string());
        stage::FileUtils::instance().addSearchPath(std::string(PELU_SOURCE_DIR) + "/res");

        audio = &stage::RecordingAudioBackend::installShared();
        audio->setClock([] { return stage::Director::instance().getTotalTime(); });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        test::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(soundFolder, ec);
    }

    // A press and lift at one screen point through the real dispatcher.
    static void tap(stage::Vec2 point) {
        auto& touches = stage::Director::instance().touchDispatcher();
        touches.touchBegan(point);
        touches.touchEnded(point);
    }

    std::filesystem::path soundFolder;
    stage::RecordingAudioBackend* audio = nullptr;
};

inline void expectRect(const stage::Rect& actual, const stage::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), tolerance);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

}  // namespace figure_test
