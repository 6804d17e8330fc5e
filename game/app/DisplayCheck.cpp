/*
 * Judges by the driver SDL really started: "offscreen" and "dummy" count as a display only when
 * SDL_VIDEODRIVER names that same driver, in upper or lower case.
 */
#include "app/DisplayCheck.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace DisplayCheck {

bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasecmp(asked, driver) == 0;
}

}  // namespace DisplayCheck
