// Every asset role the code names resolves to a file in res/, and every armature the code builds
// has the movements it plays and the bones it touches. The tables below are built from the
// configuration itself, so a renamed role is checked under its new name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/DesktopWindow.hpp"
#include "app/common/Paths.hpp"
#include "app/common/Sound.hpp"
#include "app/config/CharacterConfig.hpp"
#include "app/config/CornerConfig.hpp"
#include "app/config/HandTipConfig.hpp"
#include "app/config/LoadingConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/PlatformConfig.hpp"
#include "app/config/RibbonConfig.hpp"
#include "app/config/TitleConfig.hpp"
#include "app/elements/AchievementPopup.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "game/roles/RolesFixture.hpp"

namespace {

// What one armature must contain. Sets are used so that a movement serving as both stand and touch
// is listed once. expectFigures reads these fields by name, so renaming one breaks that template.
struct Figure {
    std::string file;      // armature file below the picture folder
    std::string armature;  // armature the code builds
    std::set<std::string> movements;
    std::set<std::string> bones;
};

// Collects role names, not paths; the test turns each into a path with getPicPath. A picture added
// as a single constant must be entered here by hand, while new rows in the tables looped over
// below are picked up by themselves.
std::vector<std::string> pictures() {
    std::vector<std::string> p = {std::string(loading::BACKGROUND),
                                  std::string(loading::ROW_HEAD),
                                  title::BACKGROUND,
                                  title::STAR_A,
                                  title::STAR_B,
                                  lobby::BACKGROUND,
                                  lobby::DOOR,
                                  lobby::DOOR2,
                                  lobby::LIST_BUTTON,
                                  lobby::HOME_BUTTON,
                                  lobby::BUBBLE,
                                  lobby::QUESTION_MARK,
                                  lobby::PANEL,
                                  lobby::PANEL_CLOSE,
                                  std::string(achievement::ICON)};
    for (auto dot : loading::DOTS)
        p.emplace_back(dot);
    for (auto a : lobby::AILMENT_PICTURES)
        p.emplace_back(a);
    // Only these two ribbon rows are read; each lists its pictures in pathTbl.
    for (int row : {RIBBON_STRIPS, RIBBON_STARS})
        for (const auto& name : getWidget_RibbonConfig(row).pathTbl)
            p.push_back(name);
    return p;
}

// Kept apart from the pictures only for the failure message; the files are looked up through
// getPicPath as well.
std::vector<std::string> particleFiles() {
    return {std::string(achievement::BURST)};
}

// Roles for getMusicPath. A sound used by several rows appears several times, which merely repeats
// its check.
std::vector<std::string> sounds() {
    std::vector<std::string> s = {title::MUSIC,
                                  title::VOICE,
                                  lobby::MUSIC,
                                  lobby::FOOTSTEPS_SOUND,
                                  lobby::PELU_ASKING_VOICE,
                                  lobby::PELU_SUGGESTION_VOICE,
                                  orv::BTN_CLICK_SOUND};
    for (auto w : lobby::winSoundConfig)
        s.emplace_back(w);
    // Every patient needs a complaint, but the sad sound is optional. The test reads the first
    // character, so a row without one must hold an empty string, not a null pointer.
    for (const auto& row : lobby::skinConfig) {
        s.emplace_back(row.complaint);
        if (*row.sad) s.emplace_back(row.sad);
    }
    for (const auto& row : lobby::tipAnimalConfig)
        if (*row.sound) s.emplace_back(row.sound);
    // Background figures on the title and in the lobby share one row type, which lets one loop
    // cover both tables. Their sound is a std::string, hence empty() instead of a look at the
    // first character.
    for (const auto& rows : {title::figureConfig(), lobby::bgBoneConfig()})
        for (const auto& row : rows)
            if (!row.sound.empty()) s.push_back(row.sound);
    return s;
}

// Turns a configuration row into the list of what its armature must hold. Stand and touch may each
// be empty, and an empty name is left out because no armature would have such a movement.
Figure touchFigure(const std::string& file, const BoneStandTouchConfig& row) {
    Figure f{file, row.name, {}, {}};
    for (const auto& m : {row.stand, row.touch})
        if (!m.empty()) f.movements.insert(m);
    // Without touchNodeCf the bone set stays empty, and only the movements are checked for this
    // figure.
    if (row.touchNodeCf)
        for (const auto& b : *row.touchNodeCf)
            f.bones.insert(b);
    return f;
}

// Lists the figures with fixed names first, then adds one entry per configuration row. For those
// rows the file is always the armature name plus .json.
std::vector<Figure> figures() {
    std::vector<Figure> f = {
        {std::string(loading::CHARACTER_FILE),
         std::string(loading::CHARACTER),
         {std::string(loading::CHARACTER_MOVEMENT)},
         {}},
        {HAND_TIP_FILE, HAND_TIP_ARMATURE, {HAND_TIP_TAP_MOVEMENT}, {}},
        {"pelu.json",
         lobby::PELU_ARMATURE,
         {lobby::PELU_IDLE, lobby::PELU_WALK, lobby::PELU_ASKING, lobby::PELU_TALKING},
         {}},
        {"patient.json",
         lobby::PATIENT_ARMATURE,
         {lobby::PATIENT_IDLE, lobby::PATIENT_WALK, lobby::PATIENT_COMPLAINT, lobby::PATIENT_HAPPY},
         {}},
    };
    auto titleRows = title::figureConfig();
    for (std::size_t i = 0; i < titleRows.size(); ++i) {
        Figure fig = touchFigure(titleRows[i].name + ".json", titleRows[i]);
        // The play sign needs one bone and one movement that its row does not mention. It is
        // recognised by its index, so PLAY_SIGN has to follow when the title rows are reordered.
        if (i == title::PLAY_SIGN) {
            fig.bones.insert(title::PLAY_BONE);
            fig.movements.insert(title::PLAY_PRESSED);
        }
        f.push_back(fig);
    }
    for (const auto& row : lobby::bgBoneConfig())
        f.push_back(touchFigure(row.name + ".json", row));
    // The first movement is required. The second is optional and empty when there is none, for the
    // same reason as the optional sounds.
    for (const auto& row : lobby::tipAnimalConfig) {
        Figure fig{std::string(row.armature) + ".json", row.armature, {row.first}, {}};
        if (*row.second) fig.movements.insert(row.second);
        f.push_back(fig);
    }
    return f;
}

class AssetRoles : public test::RolesFixture {};

}  // namespace

// Uses EXPECT throughout, so one run reports every missing file instead of stopping at the first.
TEST_F(AssetRoles, EveryPictureParticleAndSoundResolves) {
    for (const auto& p : pictures())
        EXPECT_TRUE(exists(orv::getPicPath(p))) << "picture " << p;
    for (const auto& p : particleFiles())
        EXPECT_TRUE(exists(orv::getPicPath(p))) << "particle file " << p;
    for (const auto& s : sounds())
        EXPECT_TRUE(exists(orv::getMusicPath(s))) << "sound " << s;
    // A costume is a sprite sheet: the .plist describes the frames and the .png holds the image,
    // so both must exist under the same name.
    for (const auto& row : lobby::skinConfig) {
        EXPECT_TRUE(exists(orv::getPicPath(std::string(row.skin) + ".plist"))) << "costume " << row.skin;
        EXPECT_TRUE(exists(orv::getPicPath(std::string(row.skin) + ".png"))) << "costume " << row.skin;
    }
}

TEST_F(AssetRoles, TheParentsCornerHasEveryPictureABadgeAndAVoicePerLanguageAndTheWindowItsIcon) {
    for (const char* p : {corner::GEAR, corner::CARD, corner::MUSIC, corner::SOUND, corner::OFF_SIGN,
                          corner::PICK_RING, corner::CLOSE})
        EXPECT_TRUE(exists(orv::getPicPath(p))) << "picture " << p;
    for (const char* code : corner::LANGUAGES) {
        EXPECT_TRUE(exists(orv::getPicPath(corner::badge(code)))) << "badge " << code;
        // voiceOf is passed to exists as it is, without getMusicPath, so it has to return a path
        // and not a role.
        EXPECT_TRUE(exists(corner::voiceOf(code))) << "the greeting in " << code;
        EXPECT_TRUE(stage::Device::isLanguage(gameLanguages(), code)) << code;
    }
    // The loop shows that every code with a badge is a game language. Equal counts add the other
    // direction: provided no code is listed twice, no game language is left without a badge.
    EXPECT_EQ(corner::LANGUAGES.size(), gameLanguages().fromIso.size()) << "a badge for every language";
    EXPECT_TRUE(exists(desktop::WINDOW_ICON)) << desktop::WINDOW_ICON;
}

TEST_F(AssetRoles, EveryArmatureHasTheMovementsAndBonesTheCodeUses) {
    // A missing movement or bone is reported and the check goes on, but a file or armature that
    // fails to load ends it, leaving the later figures unchecked in that run.
    expectFigures(figures());
}

TEST_F(AssetRoles, TheLobbyDeclaresEveryArmatureFileItBuilds) {
    // begin and end come from two separate calls, so lobbyBoneFiles() must return the same
    // container each time; a fresh copy per call would give iterators that do not belong together.
    std::set<std::string> declared(lobby::lobbyBoneFiles().begin(), lobby::lobbyBoneFiles().end());
    // The check runs one way: every figure built must be declared, while a declared file that no
    // figure uses passes.
    for (const auto& row : lobby::bgBoneConfig())
        EXPECT_TRUE(declared.count(row.name + ".json")) << row.name;
    for (const auto& row : lobby::tipAnimalConfig)
        EXPECT_TRUE(declared.count(std::string(row.armature) + ".json")) << row.armature;
    // These figures are in neither table, so their files are named directly.
    for (auto file : {"pelu.json", "patient.json", HAND_TIP_FILE})
        EXPECT_TRUE(declared.count(file)) << file;
}
