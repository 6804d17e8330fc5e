// The asset roles of the fever and the vaccination resolve to files in res/, in every language
// folder for the prompts, and their armatures have every movement the games play (the ones the games
// wait for play once, so they end) and every bone they touch or switch. Built from the
// configuration, so a renamed role is checked under its new name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/common/Paths.hpp"
#include "app/config/FeverConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "app/config/VaccineConfig.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "game/roles/RolesFixture.hpp"

namespace {

// What a movement's loop flag must be: false for Once, true for Loops. Either asks only that the
// movement exists.
enum class Plays { Once, Loops, Either };

// Unlike a plain list of names, the map ties each movement to one expectation about looping. That
// is why this file walks its figures itself: expectFigures() looks up plain names and cannot take
// pairs.
struct Figure {
    std::string file;
    std::string armature;
    std::map<std::string, Plays> movements;
    std::vector<std::string> bones;
};

// With both namespaces open, a name declared in both is ambiguous unless it is qualified, so take
// care when adding a constant to either game.
std::vector<Figure> figures() {
    using namespace fever;
    using namespace vaccine;
    // Row 5 is the fever and row 6 the vaccination. The patients' armature, sick idle and smile
    // come from these rows, the other movements from the games' own constants.
    const auto& hot = treatment::demoRow(5);
    const auto& shot = treatment::demoRow(6);
    // A figure with empty braces, such as the thermometer or the syringe, is still checked: its
    // file must load and contain the armature.
    return {
        {std::string(hot.armature) + ".json",
         hot.armature,
         {{hot.sickIdle, Plays::Loops},
          {fever::PATIENT_MEASURE_START, Plays::Once},
          {PATIENT_MEASURE_HOLD, Plays::Loops},
          {PATIENT_MEASURE_END, Plays::Once},
          {PATIENT_DRINK_1, Plays::Once},
          {PATIENT_DRINK_2, Plays::Loops},
          {PATIENT_DRINK_3, Plays::Once},
          {hot.smile, Plays::Once},
          {fever::PATIENT_HAPPY, Plays::Loops}},
         {HEAD_BONE}},
        {THERMOMETER_FILE, THERMOMETER, {}, {}},
        {JUG_FILE, JUG, {}, {}},
        {CUP_FILE, CUP, {{CUP_EMPTY, Plays::Either}, {CUP_POURING, Plays::Once}}, {}},
        {PATCH_FILE,
         PATCH,
         {{PATCH_IDLE, Plays::Loops},
          {PATCH_LEFT_FIRST, Plays::Once},
          {PATCH_RIGHT_SECOND, Plays::Once},
          {PATCH_RIGHT_FIRST, Plays::Once},
          {PATCH_LEFT_SECOND, Plays::Once},
          {PATCH_COOLING, Plays::Loops}},
         {}},
        {std::string(shot.armature) + ".json",
         shot.armature,
         {{shot.sickIdle, Plays::Loops},
          {PATIENT_INJECTION, Plays::Once},
          {PATIENT_INJECTION_IDLE, Plays::Loops},
          {PATIENT_TAP_1, Plays::Once},
          {PATIENT_WAIT_2, Plays::Loops},
          {PATIENT_TAP_2, Plays::Once},
          {PATIENT_RECOVER_1, Plays::Once},
          {PATIENT_RECOVER_2, Plays::Once},
          {PATIENT_RECOVER_3, Plays::Once},
          {shot.smile, Plays::Either}},
         {MARK_BONE, RING_BONE}},
        {SYRINGE_FILE, SYRINGE, {}, {}},
    };
}

class FeverVaccineRoles : public test::RolesFixture {};

}  // namespace

// Collects the names first and resolves them afterwards: pictures through getPicPath(), effects
// through getMusicPath(). Misses do not stop the test, so all of them are reported.
TEST_F(FeverVaccineRoles, ThePicturesSoundsAndEveryPromptInEveryLanguageResolve) {
    using namespace fever;
    using namespace vaccine;
    std::vector<std::string> pictures = {
        TOWEL, HOT_TOWEL, CUP_OUTLINE, FOREHEAD_OUTLINE, GAUGE, MERCURY, GAUGE_SHINE, GAUGE_HOT, COTTON};
    std::vector<std::string> effects = {
        THERMOMETER_SOUND, THERMOMETER_IN_SOUND, GAUGE_SOUND,    POUR_SOUND,
        GULP_SOUND,        TOWEL_ON_SOUND,       PATCH_ON_SOUND, COOLING_SOUND,
        SCARED_SOUND,      INJECTION_SOUND,      END_SOUND,      treatment::PARTICLE_SOUND_1};
    // Backgrounds and win sounds are held in the treatment rows, so they are read from there and
    // not listed again.
    for (int k : {5, 6}) {
        pictures.emplace_back(treatment::demoRow(k).background);
        effects.emplace_back(treatment::demoRow(k).winSound);
    }
    for (const auto& picture : pictures)
        EXPECT_TRUE(exists(orv::getPicPath(picture))) << picture;
    EXPECT_TRUE(exists(orv::getPicPath(treatment::CELEBRATION_PARTICLE_1)));
    for (const auto& sound : effects)
        EXPECT_TRUE(exists(orv::getMusicPath(sound))) << sound;
    // Twelve languages times five prompts, 60 files. The folder is spelled out because the fixture
    // fixes the language to English, and each language's own folder has to be looked into.
    for (const char* lang : {"en", "fr", "gr", "sp", "it", "ru", "cn", "kr", "jp", "hu", "pt", "ar"})
        for (const char* prompt :
             {THERMOMETER_PROMPT, MEASURE_VOICE, WATER_PROMPT, COTTON_PROMPT, INJECTION_VOICE})
            EXPECT_TRUE(exists(std::string("res/music_") + lang + "/" + prompt)) << lang << " " << prompt;
}

TEST_F(FeverVaccineRoles, EveryArmatureHasTheMovementsAndBonesTheGamesUse) {
    for (const auto& fig : figures()) {
        SCOPED_TRACE(fig.file + " / " + fig.armature);
        std::shared_ptr<const stage::ArmatureData> data;
        loadArmature(fig.file, fig.armature, data);
        // The assertions in loadArmature() return only from that helper, not from this test.
        // Without this check a file that failed to load would leave data null for the loop below.
        if (HasFatalFailure()) return;
        for (const auto& [name, plays] : fig.movements) {
            const stage::MovementData* movement = nullptr;
            for (const auto& m : data->movements)
                if (m.name == name) movement = &m;
            // Fatal, because the loop flag is read through this pointer next.
            ASSERT_NE(movement, nullptr) << "movement " << name;
            if (plays != Plays::Either) {
                // Both remaining cases in one comparison: for Once the right side is false, so the
                // movement must not loop; for Loops it is true, so it must.
                EXPECT_EQ(movement->loop, plays == Plays::Loops) << "movement " << name;
            }
        }
        // Reached only when all of the figure's movements were found, since a missing one ends the
        // test above.
        expectBones(*data, fig.bones);
    }
}
