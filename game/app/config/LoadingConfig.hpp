// The loading scene's asset roles and layout constants.
#pragma once

#include <array>
#include <string_view>

namespace loading {

// A string_view does not turn into a std::string implicitly, so callers building string lists
// convert these names explicitly.
inline constexpr std::string_view BACKGROUND = "loading_bg.png";
inline constexpr std::string_view ROW_HEAD = "loading_head.png";
// Keep the size equal to the number of names: a shorter list would leave empty entries that
// loadingScene still adds.
inline constexpr std::array<std::string_view, 3> DOTS = {"loading_dot_1.png", "loading_dot_2.png",
                                                         "loading_dot_3.png"};
inline constexpr std::string_view CHARACTER_FILE = "loading.json";
inline constexpr std::string_view CHARACTER = "loading";
inline constexpr std::string_view CHARACTER_MOVEMENT = "loading";

}  // namespace loading
