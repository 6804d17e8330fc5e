/*
 * Appends the current time in seconds, so calls within one second give equal names.
 */
#include "app/elements/SceneClasses.hpp"

#include <ctime>

std::string orv::timedSceneName(const std::string& name) {
    return name + std::to_string(static_cast<long long>(std::time(nullptr)));
}
