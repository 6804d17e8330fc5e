// The parents' corner's pictures and layout: the gear, the card, the music and sound buttons with
// their 'off' sign, one badge per voice language and the ring round the chosen one. Offsets are
// design points from the screen centre.
#pragma once

#include <array>
#include <string>

namespace corner {

inline constexpr const char* GEAR = "corner_gear.png";
inline constexpr const char* CARD = "corner_card.png";
inline constexpr const char* MUSIC = "corner_music.png";
inline constexpr const char* SOUND = "corner_sound.png";
inline constexpr const char* OFF_SIGN = "corner_off.png";
inline constexpr const char* PICK_RING = "corner_pick.png";
inline constexpr const char* CLOSE = "panel_close.png";

// The voice languages, in the order their badges stand (two rows of six).
inline constexpr std::array<const char*, 12> LANGUAGES = {"en", "fr", "gr", "sp", "it", "ru",
                                                          "cn", "kr", "jp", "hu", "pt", "ar"};
inline std::string badge(const std::string& code) {
    return "corner_lang_" + code + ".png";
}
// What a badge says when tapped: the title's greeting, from that language's folder.
inline std::string voiceOf(const std::string& code) {
    return "music_" + code + "/voice_title.ogg";
}

inline constexpr float BUTTON_DX = 110;
inline constexpr float BUTTON_ROW_DY = 128;
inline constexpr int BADGES_PER_ROW = 6;
inline constexpr float BADGE_STEP = 112;
inline constexpr float BADGE_ROW_DY = -8;
inline constexpr float CLOSE_DX = 352;
inline constexpr float CLOSE_DY = 202;

}  // namespace corner
