// Helpers shared by the audio tests: the sample folder, waiting on MainQueue, counting console lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"

namespace pelu_test {

inline std::string audioDataFolder() {
    return std::string(PELU_SOURCE_DIR) + "/tests/engine/audio/data/";
}

// Drains MainQueue until done() holds or two seconds pass; returns done().
inline bool drainUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        stage::MainQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

inline int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Points FileUtils at the sample folder for one test.
class AudioFilesFixture : public testing::Test {
  protected:
    void SetUp() override {
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().setRootFolder(audioDataFolder());
        stage::MainQueue::instance().drain();  // nothing left over from another test
    }
    void TearDown() override {
        stage::MainQueue::instance().drain();
        stage::FileUtils::resetInstance();
    }
};

}  // namespace pelu_test
