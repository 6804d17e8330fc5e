// A test fixture that gives each test a clean Director on the virtual clock, with a running scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.hpp"
#include "engine/core/Scene.hpp"

namespace test {

class EngineFixture : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override {
        auto& d = stage::Director::instance();
        d.reset();
        d.setFrameSize(1136, 640);
        scene = stage::Scene::create();
        d.runWithScene(scene);
        d.step(0);  // applies the scene
    }
    void TearDown() override {
        stage::Director::instance().reset();
        stage::Director::instance().setDrawOnDemand(false);
    }

    // Advances the virtual clock by whole frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            stage::Director::instance().step(FRAME);
    }
    // Advances by at least `seconds` in 1/60 s frames.
    void advance(double seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5);
        frames(n);
    }
    double now() const { return stage::Director::instance().getTotalTime(); }

    std::shared_ptr<stage::Scene> scene;
};

}  // namespace test
