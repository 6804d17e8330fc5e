// Whole-game runs over a damaged install: one file of res/ is overwritten with garbage (through
// pre_res/, which the desktop searches first), and the bot plays on. A broken picture, sheet,
// armature, particle file or sound costs that piece only: the title, the loading scene and the
// waiting room still build, a cure still leads into the next visit, and a treatment that cannot go
// on without its piece ends the visit the way its back button does. No error report is made.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/elements/MyApp.hpp"
#include "app/scenes/SelScene.hpp"
#include "app/treatments/DemoBase.hpp"
#include "app/treatments/GameTreatments.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/TempFolder.hpp"
#include "support/game/BotRunFixture.hpp"
#include "tools/Autoplay.hpp"

namespace {

struct Damage {
    const char* file;  // below res/
    // 0: a lobby piece, after which a Trip cure must still lead to the next visit; k: the piece of
    // treatment k, whose visit must end at once as its back button ends it.
    int treatment;
    // A sparse file that claims 64 GiB instead of garbage: read whole at the size it claimed, it
    // aborted the game.
    bool huge = false;
};
[[maybe_unused]] void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.file;
}

std::string damageName(const ::testing::TestParamInfo<Damage>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class DamagedFiles : public test::BotRunFixture, public ::testing::WithParamInterface<Damage> {
  protected:
    void SetUp() override {
        BotRunFixture::SetUp();
        std::filesystem::create_directory_symlink(std::filesystem::path(PELU_SOURCE_DIR) / "res",
                                                  root.path() / "res");
        const std::string damaged = std::string("pre_res/") + GetParam().file;
        if (GetParam().huge)
            std::filesystem::resize_file(root.put(damaged, ""), 64ull << 30);
        else
            root.put(damaged, "this is not what the file should hold\n");
        stage::FileUtils::instance().setRootFolder(root.path().string());
        reports = stage::errorReportCount();
        startRun(11, 5);
    }

    test::TempFolder root;
    int reports = 0;
};

TEST_P(DamagedFiles, CostOnlyTheirPieceAndPlayGoesOn) {
    const Damage d = GetParam();
    ASSERT_TRUE(playUntil([this] { return inLobby(); }, 20)) << "the bot did not get into the waiting room";
    const int patient = d.treatment ? d.treatment : 1;
    lobby()->setLevel(patient);
    const int next = lobby()->sortAnimal[static_cast<std::size_t>(lobby()->saveLevel)];
    ASSERT_TRUE(playUntil([this] { return lobby()->getCure() != nullptr; }, 25)) << "no treatment started";
    auto* game = dynamic_cast<DemoBase*>(lobby()->getCure());
    ASSERT_NE(game, nullptr);
    if (d.treatment) {
        frames(2);
        EXPECT_EQ(game->bg, nullptr) << "the treatment cannot go on: its visit ends";
        EXPECT_FALSE(lobby()->isCelebrating());
    } else {
        ASSERT_TRUE(playUntil([&] { return game->hasWon(); }, 120)) << "the bot did not cure the patient";
        ASSERT_TRUE(playUntil([this] { return lobby()->isCelebrating(); }, 4));
        ASSERT_TRUE(playUntil([this] { return !lobby()->isCelebrating(); }, 8));
    }
    ASSERT_NE(lobby()->getIllnessAnimal(), nullptr);
    EXPECT_EQ(lobby()->getIllnessAnimal()->index, next) << "the next patient walks in";
    EXPECT_EQ(stage::errorReportCount(), reports);
}

INSTANTIATE_TEST_SUITE_P(
    OneFileDamaged, DamagedFiles,
    ::testing::Values(Damage{"phone_en_pic/pelu.json", 0}, Damage{"phone_en_pic/title_play.json", 0},
                      Damage{"phone_en_pic/pelu.plist", 0}, Damage{"phone_en_pic/pelu.png", 0},
                      Damage{"phone_en_pic/patient.json", 0}, Damage{"phone_en_pic/patient_1.png", 0},
                      Damage{"phone_en_pic/vignette_1.json", 0}, Damage{"phone_en_pic/loading.json", 0},
                      Damage{"phone_en_pic/lobby_nurse.json", 0}, Damage{"phone_en_pic/lobby_bg.png", 0},
                      Damage{"phone_en_pic/hand_tip.json", 0}, Damage{"phone_en_pic/celebrate_1.json", 0},
                      Damage{"phone_en_pic/trip_leg.png", 0}, Damage{"music_en/btn_click.ogg", 0},
                      Damage{"phone_en_pic/eye_patient.json", 2}, Damage{"phone_en_pic/eye_drops.plist", 2},
                      Damage{"phone_en_pic/ice_bag.json", 3}, Damage{"phone_en_pic/trip_cotton_bud.png", 1}),
    damageName);

INSTANTIATE_TEST_SUITE_P(OneFileHuge, DamagedFiles,
                         ::testing::Values(Damage{"phone_en_pic/pelu.json", 0, true},
                                           Damage{"phone_en_pic/pelu.plist", 0, true},
                                           Damage{"phone_en_pic/lobby_bg.png", 0, true},
                                           Damage{"phone_en_pic/celebrate_1.json", 0, true},
                                           Damage{"music_en/btn_click.ogg", 0, true},
                                           Damage{"phone_en_pic/eye_patient.json", 2, true}),
                         damageName);

}  // namespace
