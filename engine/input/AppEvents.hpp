// AppEvents: the application-level events (entering the background, returning to the foreground)
// and the back key. Listeners have a priority: lower numbers run first; equal priorities run in
// the order they were added. Each listener runs behind the error guard. Entering the background
// first ends a touch in progress where the finger was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stage {

enum class AppEvent { Background, Foreground };

class AppEvents {
  public:
    using ListenerId = std::uint64_t;

    static AppEvents& instance();

    ListenerId addListener(AppEvent event, int priority, std::function<void()> listener);
    void removeListener(ListenerId id);
    // Removes every listener and forgets a background (a fresh start, for tests).
    void removeAllListeners();
    void dispatch(AppEvent event);
    // Between a Background and the next Foreground: the game's clock stands still (the runner
    // steps no frame) and nothing that plays like a child touches it.
    bool isInBackground() const { return inBackground_; }
    std::size_t listenerCount() const { return listeners_.size(); }

  private:
    struct Listener {
        ListenerId id;
        AppEvent event;
        int priority;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    bool inBackground_ = false;
};

}  // namespace stage
