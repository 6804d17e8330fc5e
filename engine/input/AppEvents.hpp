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
    void removeAllListeners();
    void dispatch(AppEvent event);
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
};

}  // namespace stage
