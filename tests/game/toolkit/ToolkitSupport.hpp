// Helpers for the toolkit tests: a temp folder that FileUtils searches, and a fixture that adds it
// (and a clean language setting) to the engine fixture's running scene.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempFolder.hpp"

namespace toolkit_test {

using test::TempFolder;

// The engine fixture with the temp folder as the only search path and no language override.
class ToolkitFixture : public test::EngineFixture {
  protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().addSearchPath(files.path().string());
        stage::Device::resetOverrides();
    }
    void TearDown() override {
        stage::Device::resetOverrides();
        stage::FileUtils::resetInstance();
        test::EngineFixture::TearDown();
    }

    TempFolder files;
};

}  // namespace toolkit_test
