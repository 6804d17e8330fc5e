/*
 * Builds both confetti rows on the first lookup and returns references to these statics, so a
 * caller can hold one without copying the picture list.
 */
#include "app/config/RibbonConfig.hpp"

#include <string>

#include "engine/core/ErrorGuard.hpp"

namespace {

// Numbers run from 1 to count inclusive: "confetti_" with 6 gives confetti_1.png to
// confetti_6.png.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(stem + std::to_string(i) + ".png");
    return names;
}

}  // namespace

const RibbonConfig& getWidget_RibbonConfig(int row) {
    static const RibbonConfig strips{numbered("confetti_", 6), 0.8f, {30, 30}, {0.1f, 0.3f}, 200, 150, 100};
    static const RibbonConfig stars{numbered("star_", 10), 0.6f, {80, 80}, {0.3f, 0.5f}, 200, 150, 100};
    STAGE_ASSERT(row == RIBBON_STRIPS || row == RIBBON_STARS,
                 "ribbon row " + std::to_string(row) + " does not exist");
    return row == RIBBON_STRIPS ? strips : stars;
}
