// The pop-up for a newly collected animal: its icon fades in at the upper right of the running
// scene, two celebration bursts go off on it, and it fades out again. The icon stays, invisible,
// until its scene goes.
#pragma once

#include <string_view>

namespace achievement {

inline constexpr std::string_view ICON = "achievement.png";
inline constexpr std::string_view BURST = "achievement_burst.json";

// Shows the pop-up on the running scene (nothing when no scene runs).
void showPopup();

}  // namespace achievement
