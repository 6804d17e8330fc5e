// RolesFixture: the repository's res/ as the only search path, in English, for checks that the asset
// roles the code names resolve to files and that its armatures hold what the code plays and touches.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/common/Paths.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/EngineFixture.hpp"

namespace test {

class RolesFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        stage::FileUtils::resetInstance();
        stage::FileUtils::instance().setRootFolder(PELU_SOURCE_DIR);
        stage::FileUtils::instance().addSearchPath("res/");
        stage::Device::setLanguageOverride("en");
    }
    void TearDown() override {
        stage::ArmatureRegistry::instance().clear();
        stage::Device::resetOverrides();
        stage::FileUtils::resetInstance();
        EngineFixture::TearDown();
    }
    static bool exists(const std::string& path) { return stage::FileUtils::instance().isFileExist(path); }

    // Loads the armature file below the picture folder into `out`; a fatal failure if the file or
    // the armature in it is missing.
    static void loadArmature(const std::string& file, const std::string& armature,
                             std::shared_ptr<const stage::ArmatureData>& out) {
        auto& registry = stage::ArmatureRegistry::instance();
        ASSERT_TRUE(registry.addArmatureFile(orv::getPicPath(file)));
        out = registry.getArmatureData(armature);
        ASSERT_NE(out, nullptr);
    }
    template <class Names>
    static void expectMovements(const stage::ArmatureData& data, const Names& names) {
        std::set<std::string> movements;
        for (const auto& m : data.movements)
            movements.insert(m.name);
        for (const auto& m : names)
            EXPECT_TRUE(movements.count(m)) << "movement " << m;
    }
    template <class Names>
    static void expectBones(const stage::ArmatureData& data, const Names& names) {
        std::set<std::string> bones;
        for (const auto& b : data.bones)
            bones.insert(b.name);
        for (const auto& b : names)
            EXPECT_TRUE(bones.count(b)) << "bone " << b;
    }
    // Every figure's armature holds its movements and bones; figures have file, armature,
    // movements and bones.
    template <class Figures>
    static void expectFigures(const Figures& figures) {
        for (const auto& fig : figures) {
            SCOPED_TRACE(fig.file + " / " + fig.armature);
            std::shared_ptr<const stage::ArmatureData> data;
            loadArmature(fig.file, fig.armature, data);
            if (::testing::Test::HasFatalFailure()) return;
            expectMovements(*data, fig.movements);
            expectBones(*data, fig.bones);
        }
    }
};

}  // namespace test
