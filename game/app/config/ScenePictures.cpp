/*
 * Collects the picture file names that the loading scene, the title, the lobby and a single
 * treatment need, drawing them from the config headers so that a name is spelled in one place.
 * Each function builds a fresh list and returns it by value, so the calls share no state and can
 * come in any order. Names are appended as they come, and nothing here removes duplicates.
 */
#include "app/config/ScenePictures.hpp"

#include "app/config/CharacterConfig.hpp"
#include "app/config/CornerConfig.hpp"
#include "app/config/LoadingConfig.hpp"
#include "app/config/LobbyConfig.hpp"
#include "app/config/RibbonConfig.hpp"
#include "app/config/TitleConfig.hpp"
#include "app/config/TreatmentConfig.hpp"

namespace pictures {
namespace {

// The textures of the particle files the lobby and the treatments burst.
constexpr const char* PARTICLE_PICTURES[] = {"particle_glow.png", "particle_heart.png",
                                             "particle_sparkle.png", "particle_square.png",
                                             "particle_star.png"};

}  // namespace

std::vector<std::string> loadingScene() {
    std::vector<std::string> files = {std::string(loading::BACKGROUND), std::string(loading::ROW_HEAD)};
    for (auto dot : loading::DOTS)
        files.emplace_back(dot);
    return files;
}

std::vector<std::string> titleScene() {
    // With the parents' corner's, so that opening it decodes nothing on the UI thread.
    std::vector<std::string> files = {title::BACKGROUND, title::STAR_A, title::STAR_B, corner::GEAR,
                                      corner::CARD,      corner::MUSIC, corner::SOUND, corner::OFF_SIGN,
                                      corner::PICK_RING, corner::CLOSE};
    // The badges follow the language table, so a code added there is listed here without a change.
    for (const char* code : corner::LANGUAGES)
        files.push_back(corner::badge(code));
    return files;
}

std::vector<std::string> lobbyScene() {
    std::vector<std::string> files = {
        lobby::BACKGROUND, lobby::DOOR,          lobby::DOOR2, lobby::LIST_BUTTON, lobby::HOME_BUTTON,
        lobby::BUBBLE,     lobby::QUESTION_MARK, lobby::PANEL, lobby::PANEL_CLOSE, treatment::BACK_BUTTON};
    for (auto picture : lobby::AILMENT_PICTURES)
        files.emplace_back(picture);
    // The patient's costumes other than the rig's own sheet are swapped in at each arrival.
    for (const auto& row : lobby::skinConfig)
        files.push_back(std::string(row.skin) + ".png");
    // A confetti piece may draw any picture of its row, so both rows are listed whole.
    for (int row : {RIBBON_STRIPS, RIBBON_STARS})
        for (const auto& picture : getWidget_RibbonConfig(row).pathTbl)
            files.push_back(picture);
    files.insert(files.end(), std::begin(PARTICLE_PICTURES), std::end(PARTICLE_PICTURES));
    return files;
}

// The index goes to demoRow unchecked, so it must be one that demoRow accepts.
std::vector<std::string> treatment(int patientIndex) {
    const treatment::DemoRow& row = treatment::demoRow(patientIndex);
    // The background comes first; a row with no further pictures still yields this one name.
    std::vector<std::string> files = {row.background};
    files.insert(files.end(), row.pictures.begin(), row.pictures.end());
    return files;
}

}  // namespace pictures
