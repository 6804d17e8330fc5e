/*
 * Ties audio pausing and the two virtual hooks to the life of each object through a pair of
 * application event listeners.
 */
#include "app/elements/AppBase.hpp"

#include "engine/audio/AudioEngine.hpp"

AppBase::AppBase() {
    auto& events = stage::AppEvents::instance();
    backgroundListener_ = events.addListener(stage::AppEvent::Background, LISTENER_PRIORITY, [this] {
        stage::AudioEngine::shared().pauseAll();
        onBackground();
    });
    foregroundListener_ = events.addListener(stage::AppEvent::Foreground, LISTENER_PRIORITY, [this] {
        stage::AudioEngine::shared().resumeAll();
        onForeground();
    });
}

AppBase::~AppBase() {
    auto& events = stage::AppEvents::instance();
    // Both callbacks capture this, so they must be gone before the object is.
    events.removeListener(backgroundListener_);
    events.removeListener(foregroundListener_);
}
