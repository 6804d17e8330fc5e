#include "engine/input/AppEvents.hpp"

#include <algorithm>

#include "engine/core/Director.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/input/InputWatch.hpp"

namespace stage {

AppEvents& AppEvents::instance() {
    // Not deleted, so code running during program exit can still reach it.
    static AppEvents* events = new AppEvents();
    return *events;
}

AppEvents::ListenerId AppEvents::addListener(AppEvent event, int priority, std::function<void()> listener) {
    ListenerId id = nextId_++;
    Listener entry{id, event, priority, std::move(listener)};
    // Keep sorted by priority; a new listener goes after those of equal priority.
    auto it = std::upper_bound(listeners_.begin(), listeners_.end(), priority,
                               [](int p, const Listener& l) { return p < l.priority; });
    listeners_.insert(it, std::move(entry));
    return id;
}

void AppEvents::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AppEvents::removeAllListeners() {
    listeners_.clear();
    inBackground_ = false;
}

void AppEvents::dispatch(AppEvent event) {
    if (auto* watch = InputWatch::listener()) watch->appEvent(event);
    inBackground_ = event == AppEvent::Background;
    // A phone ends the touch of an app that leaves the screen: the finger is lifted where it was,
    // so nothing the child held stays in mid-air while the game is away.
    if (auto& touches = Director::instance().touchDispatcher();
        event == AppEvent::Background && touches.isTouchActive())
        touches.touchEnded(touches.lastPoint());
    auto snapshot = listeners_;  // listeners may add or remove listeners
    for (auto& l : snapshot) {
        if (l.event != event) continue;
        bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                      [&](const Listener& x) { return x.id == l.id; });
        if (stillThere) runGuarded(l.fn);
    }
}

}  // namespace stage
