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

namespace toolkit_test {

// A fresh folder under the system temp folder, removed with its contents at the end of the test.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelu-toolkit-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file (folders made as needed) and returns its full path.
    std::string put(const std::string& name, const std::string& bytes) const {
        std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

  private:
    std::filesystem::path path_;
};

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
