// ArmatureFixture: a clean engine with a small doll figure to animate. The doll's pictures are plain
// coloured frames registered straight into the SpriteFrameCache, its data is parsed from the JSON
// below and registered by name.
//
// The doll (armature units, y up):
//   root                       no picture
//   body  on root at (0, 0)    40 × 100, pivot bottom centre   → (-20, 0)–(20, 100), z 0
//   head  on body at (0, 100)  60 × 60 (or its blink), pivot bottom centre → (-30, 100)–(30, 160), z 2
//   arm   on body at (20, 80)  10 × 50, pivot top centre, hanging → (15, 30)–(25, 80), z 1
// Movements: idle (loop, 24 frames), wave (one-shot, 12 frames, blends in over 6), jump (one-shot,
// 12 frames at 12 fps, starts crouched at y -10), fade (the body's picture from opacity 255 to 55).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureParser.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture.hpp"
#include "support/EngineFixture.hpp"

namespace test {

inline const char* DOLL_JSON = R"({
  "format": "pelu-armature", "version": 1, "sheets": [],
  "armatures": [{
    "name": "doll", "bounds": [-30, 0, 60, 160],
    "bones": [
      {"name": "root", "parent": "", "display": -1, "displays": []},
      {"name": "body", "parent": "root", "z": 0, "display": 0,
       "displays": [{"type": "frame", "name": "doll_body.png", "pivotX": 0.5, "pivotY": 0}]},
      {"name": "head", "parent": "body", "y": 100, "z": 2, "display": 0,
       "displays": [{"type": "frame", "name": "doll_head.png", "pivotX": 0.5, "pivotY": 0},
                    {"type": "frame", "name": "doll_blink.png", "pivotX": 0.5, "pivotY": 0}]},
      {"name": "arm", "parent": "body", "x": 20, "y": 80, "z": 1, "display": 0,
       "displays": [{"type": "frame", "name": "doll_arm.png", "pivotX": 0.5, "pivotY": 1}]}
    ],
    "movements": [
      {"name": "idle", "fps": 24, "length": 24, "loop": true, "durationTo": 0,
       "tracks": {
         "head": [{"frame": 0, "rotation": 0}, {"frame": 12, "rotation": 10}, {"frame": 24, "rotation": 0}],
         "body": [{"frame": 0, "y": 0, "ease": "sineInOut"}, {"frame": 12, "y": 10, "ease": "sineInOut"},
                  {"frame": 24, "y": 0}]},
       "events": [{"name": "blink", "frame": 6, "bone": "head"}]},
      {"name": "wave", "fps": 24, "length": 12, "loop": false, "durationTo": 6,
       "tracks": {
         "arm": [{"frame": 0, "rotation": 0}, {"frame": 12, "rotation": 90}],
         "head": [{"frame": 0, "display": 0}, {"frame": 6, "display": 1}, {"frame": 12, "display": 1}]},
       "events": [{"name": "lift", "frame": 5, "bone": "arm"}, {"name": "hi", "frame": 12, "bone": "arm"}]},
      {"name": "jump", "fps": 12, "length": 12, "loop": false, "durationTo": 0,
       "tracks": {
         "body": [{"frame": 0, "y": -10, "ease": "quadOut"}, {"frame": 6, "y": 60, "ease": "quadIn"},
                  {"frame": 12, "y": -10}]}},
      {"name": "fade", "fps": 24, "length": 10,
       "tracks": {"body": [{"frame": 0, "opacity": 255}, {"frame": 10, "opacity": 55}]}}
    ]
  }]
})";

// A frame of one flat colour, w × h pixels.
inline stage::SpriteFrame::Ptr flatFrame(int w, int h, stage::Color4B colour, const std::string& name) {
    auto texture = stage::Texture::createWithImage(stage::Image(w, h, colour), name);
    return stage::SpriteFrame::create(texture, stage::Rect(0, 0, float(w), float(h)),
                                      stage::Size(float(w), float(h)), {}, name);
}

inline constexpr stage::Color4B BODY_COLOUR{40, 120, 220, 255};
inline constexpr stage::Color4B HEAD_COLOUR{250, 200, 60, 255};
inline constexpr stage::Color4B BLINK_COLOUR{250, 120, 40, 255};
inline constexpr stage::Color4B ARM_COLOUR{200, 40, 60, 255};

struct RecordedEvent {
    stage::MovementEventType type;
    std::string movement;
    bool operator==(const RecordedEvent&) const = default;
};

struct RecordedFrameEvent {
    std::string bone, name;
    int origin, current;
    bool operator==(const RecordedFrameEvent&) const = default;
};

class ArmatureFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage::ArmatureRegistry::instance().clear();
        auto& cache = stage::SpriteFrameCache::instance();
        cache.removeSpriteFrames();
        cache.addSpriteFrame(flatFrame(40, 100, BODY_COLOUR, "doll_body.png"), "doll_body.png");
        cache.addSpriteFrame(flatFrame(60, 60, HEAD_COLOUR, "doll_head.png"), "doll_head.png");
        cache.addSpriteFrame(flatFrame(60, 60, BLINK_COLOUR, "doll_blink.png"), "doll_blink.png");
        cache.addSpriteFrame(flatFrame(10, 50, ARM_COLOUR, "doll_arm.png"), "doll_arm.png");
        registerJson(DOLL_JSON);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        stage::ArmatureRegistry::instance().clear();
        stage::SpriteFrameCache::instance().removeSpriteFrames();
    }

    static void registerJson(const std::string& text) {
        auto parsed = stage::parseArmatureFile(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const auto& arm : parsed.data->armatures)
            stage::ArmatureRegistry::instance().addArmatureData(arm);
    }

    // A doll on the running scene at (x, y), recording its events.
    stage::Armature::Ptr addDoll(float x = 0, float y = 0) {
        auto doll = stage::Armature::create("doll");
        doll->setPosition(x, y);
        scene->addChild(doll);
        record(*doll);
        return doll;
    }

    void record(stage::Armature& armature) {
        armature.getAnimation()->setMovementEventCallFunc(
            [this](stage::Armature*, stage::MovementEventType type, const std::string& movement) {
                events.push_back({type, movement});
            });
        armature.getAnimation()->setFrameEventCallFunc(
            [this](stage::Bone* bone, const std::string& name, int origin, int current) {
                frameEvents.push_back({bone ? bone->getName() : "", name, origin, current});
            });
    }

    int countEvents(stage::MovementEventType type) const {
        int n = 0;
        for (const auto& e : events)
            n += e.type == type;
        return n;
    }

    std::vector<RecordedEvent> events;
    std::vector<RecordedFrameEvent> frameEvents;
};

inline void expectRect(const stage::Rect& actual, const stage::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), tolerance);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

}  // namespace test
