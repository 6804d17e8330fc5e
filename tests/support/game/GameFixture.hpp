// GameFixture: a headless game for tests. A clean Director on the virtual clock, the repository's
// res/ as the search path, the recording audio backend (timed by the virtual clock), the recording
// host, an in-memory store and an off-screen renderer, so scenes build, draw and play exactly as in
// the game. startGame() runs the real start-up (MyApp).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/core/Director.hpp"
#include "engine/platform/KeyValueStore.hpp"
#include "engine/platform/RecordingHostBridge.hpp"
#include "engine/render/Renderer.hpp"

class MyApp;

namespace test {

class GameFixture : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Runs the game's start-up with a fixed seed.
    void startGame(std::uint64_t seed = 7);
    void frames(int n);
    // Advances by `seconds` in 1/60 s frames.
    void advance(double seconds);
    // Steps until pred holds or `limit` seconds passed; returns whether it held.
    template <class Pred>
    bool advanceUntil(Pred pred, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60 + 0.5); ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    double now() const { return stage::Director::instance().getTotalTime(); }
    std::vector<std::string> hostCommands() const { return host->commands(); }
    void tap(stage::Vec2 point);
    // Draws every following frame (pixel checks).
    void drawFrames();
    // Draws the running scene now and saves it as a PNG.
    bool screenshot(const std::string& path);

    stage::RecordingAudioBackend* audio = nullptr;
    stage::RecordingHostBridge* host = nullptr;
    stage::KeyValueStore* store = nullptr;
    std::unique_ptr<stage::Renderer> renderer;
    std::unique_ptr<MyApp> app;
};

}  // namespace test
