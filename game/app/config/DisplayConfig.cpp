/*
 * Copies the director's visible width into CONFIG_SCREEN_WIDTH, which cx() halves.
 */
#include "app/config/DisplayConfig.hpp"

#include "engine/core/Director.hpp"

void fitScreenConfig() {
    CONFIG_SCREEN_WIDTH = stage::Director::instance().getVisibleSize().width;
}
