/*
 * Places the title figures around the horizontal centre, reading cx() anew on each call and
 * returning the rows by value, so the positions follow the current centre.
 */
#include "app/config/TitleConfig.hpp"

#include "app/config/DisplayConfig.hpp"

namespace title {

std::vector<BoneStandTouchConfig> figureConfig() {
    const float half = cx();
    using Bones = std::vector<std::string>;
    // With cx() at 480, for example, the doctor stands at x 320 and the logo and play figure share
    // x 630.
    return {
        {"title_doctor", half - 160, 220, 0.8f, "idle", "reaction", "doctor_touch.ogg",
         Bones{"head", "body"}},
        {"title_logo", half + 150, LOGO_START_Y, 0.9f, "idle", "reaction", "logo_touch.ogg", Bones{"board"}},
        {"title_play", half + 150, 240, 0.8f, "idle", "", "", std::nullopt},
        {"title_bunny", half + 330, 70, 0.9f, "idle", "reaction", "bunny_touch.ogg", Bones{"head", "body"}},
        {"title_snail", half - 360, 60, 0.9f, "idle", "reaction", "snail_touch.ogg", Bones{"shell", "body"}},
    };
}

}  // namespace title
