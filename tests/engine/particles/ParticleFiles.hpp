// Particle files for one test: written into a fresh temporary folder that FileUtils takes as its
// root, removed with the folder when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/FileUtils.hpp"

namespace particles_test {

// The burst a treatment shows at its win, as the asset build writes it.
inline const char* const BURST_JSON = R"({
  "format": "pelu-particles", "version": 1, "texture": "particle_star.png", "mode": "gravity",
  "duration": 0.3, "emissionRate": 200, "maxParticles": 60,
  "life": 1.6, "lifeVar": 0.4, "angle": 90, "angleVar": 60, "speed": 420, "speedVar": 120,
  "gravityX": 0, "gravityY": -600, "radialAccel": 5, "radialAccelVar": 1,
  "tangentialAccel": -7, "tangentialAccelVar": 2,
  "startRadius": 0, "startRadiusVar": 0, "endRadius": 0, "endRadiusVar": 0,
  "rotatePerSecond": 0, "rotatePerSecondVar": 0,
  "startSize": 36, "startSizeVar": 12, "endSize": 14, "endSizeVar": 6,
  "startSpin": 0, "startSpinVar": 180, "endSpin": 360, "endSpinVar": 180,
  "startColor": [1, 0.9, 0.3, 1], "startColorVar": [0, 0.1, 0.1, 0],
  "endColor": [1, 0.6, 0.2, 0], "endColorVar": [0, 0, 0, 0],
  "additive": true, "posVarX": 20, "posVarY": 10, "autoRemove": true
})";

class ParticleFiles {
  public:
    ParticleFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelu-particles-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root_ = pattern;
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().setRootFolder(root_.string());
    }
    ~ParticleFiles() {
        stage::FileUtils::resetInstance();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ParticleFiles(const ParticleFiles&) = delete;
    ParticleFiles& operator=(const ParticleFiles&) = delete;

    // Writes name (relative to the root) with the given bytes.
    void put(const std::string& name, const std::string& bytes) const {
        std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace particles_test
