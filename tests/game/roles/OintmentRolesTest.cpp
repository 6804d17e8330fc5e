// The asset roles of the thorn and the mosquito treatments resolve to files in res/, in every
// language folder for the prompts, and their armatures have every movement the games play and every
// bone they touch or fade. Built from the configuration, so a renamed role is checked under its new
// name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/common/Paths.hpp"
#include "app/config/MosquitoConfig.hpp"
#include "app/config/OintmentConfig.hpp"
#include "app/config/PrickConfig.hpp"
#include "app/config/TreatmentConfig.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "game/roles/RolesFixture.hpp"

namespace {

// Movements and bones are plain lists here, so whether a movement loops is not checked. The
// vectors let figures() add whole bone tables after a figure is built.
struct Figure {
    std::string file;
    std::string armature;
    std::vector<std::string> movements;
    std::vector<std::string> bones;
};

// Takes any range whose elements can construct a std::string. emplace_back() also allows explicit
// conversions, which push_back() would refuse.
template <class List>
void append(std::vector<std::string>& out, const List& names) {
    for (const auto& name : names)
        out.emplace_back(name);
}

// Row 4 is the thorn treatment and row 7 the mosquito one. Three figures are built before the
// return because their bones come from tables: the thorn patient joins three of them (thorns,
// wounds, dabs), the bitten patient two and the insect one. A table that grows is covered without
// a change here.
std::vector<Figure> figures() {
    const auto& thorns = treatment::demoRow(4);
    const auto& bites = treatment::demoRow(7);
    Figure thornPatient{std::string(thorns.armature) + ".json",
                        thorns.armature,
                        {thorns.sickIdle, thorns.smile, prick::PATIENT_OUCH, prick::PATIENT_RELIEF},
                        {}};
    append(thornPatient.bones, prick::THORN_BONES);
    append(thornPatient.bones, prick::WOUND_BONES);
    append(thornPatient.bones, prick::DAB_BONES);
    Figure bitePatient{std::string(bites.armature) + ".json",
                       bites.armature,
                       {bites.sickIdle, bites.smile, mosquito::PATIENT_BITTEN, mosquito::PATIENT_HAPPY},
                       {}};
    append(bitePatient.bones, mosquito::BUMP_BONES);
    append(bitePatient.bones, mosquito::DAB_BONES);
    Figure insect{mosquito::MOSQUITO_FILE, mosquito::MOSQUITO, {mosquito::FLYING, mosquito::STRUCK}, {}};
    append(insect.bones, mosquito::BODY_BONES);
    // The tools need no bones, so they are written out in place. The prop plays nothing either: it
    // only has to load.
    return {
        thornPatient,
        bitePatient,
        insect,
        {prick::TWEEZERS_FILE,
         prick::TWEEZERS,
         {prick::TWEEZERS_GRAB, prick::TWEEZERS_HOLD, prick::TWEEZERS_DROP},
         {}},
        {ointment::TUBE_FILE, ointment::TUBE, {ointment::TUBE_IDLE, ointment::TUBE_SQUEEZE}, {}},
        {prick::PROP_FILE, prick::PROP, {}, {}},
    };
}

class OintmentRoles : public test::RolesFixture {};

}  // namespace

// Covers both treatments in one pass; a missing file is reported by name and the rest are still
// checked.
TEST_F(OintmentRoles, TheBackgroundsSoundsAndEveryPromptInEveryLanguageResolve) {
    for (int k : {4, 7}) {
        EXPECT_TRUE(exists(orv::getPicPath(treatment::demoRow(k).background)))
            << treatment::demoRow(k).background;
        EXPECT_TRUE(exists(orv::getMusicPath(treatment::demoRow(k).winSound)))
            << treatment::demoRow(k).winSound;
    }
    std::vector<std::string> effects = {prick::OPENING_SOUND, ointment::SPREAD_SOUND, ointment::RUB_SOUND,
                                        mosquito::MOSQUITO_SOUND, mosquito::SWAT_SOUND};
    // The pull sounds form a table, so they are added as a whole to the effects named one by one.
    append(effects, prick::PULL_SOUNDS);
    for (const auto& sound : effects)
        EXPECT_TRUE(exists(orv::getMusicPath(sound))) << sound;
    // Twelve languages times three prompts, 36 files. Each treatment has its own OINTMENT_PROMPT,
    // and both are looked up. The folder is written out because the fixture's language is fixed to
    // English.
    for (const char* lang : {"en", "fr", "gr", "sp", "it", "ru", "cn", "kr", "jp", "hu", "pt", "ar"})
        for (const char* prompt : {prick::TWEEZERS_PROMPT, prick::OINTMENT_PROMPT, mosquito::OINTMENT_PROMPT})
            EXPECT_TRUE(exists(std::string("res/music_") + lang + "/" + prompt)) << lang << " " << prompt;
}

TEST_F(OintmentRoles, EveryArmatureHasTheMovementsAndBonesTheGamesUse) {
    // The shared check is enough here, as only the presence of names matters. It ends at the first
    // armature that fails to load, so later figures may hide further misses until that one is put
    // right.
    expectFigures(figures());
}
