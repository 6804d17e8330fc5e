// InputWatch: one listener told of every input the game receives, whoever delivers it (the
// platform's events, a bot, a replayed file): touches, named keys, background/foreground and
// changes of the frame's pixel size. Runs are recorded through it; nothing else depends on it.
#pragma once

#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/input/TouchEvent.hpp"

namespace stage {

class InputWatch {
  public:
    class Listener {
      public:
        virtual ~Listener() = default;
        // point in world design points; a cancel comes as TouchPhase::Cancelled.
        virtual void touch(TouchPhase phase, Vec2 point) = 0;
        virtual void key(const std::string& name) = 0;
        virtual void appEvent(AppEvent event) = 0;
        virtual void frameSize(int pixelWidth, int pixelHeight) = 0;
    };

    // At most one listener; null stops watching. The listener must outlive its registration.
    static void setListener(Listener* listener) { listener_ = listener; }
    static Listener* listener() { return listener_; }

  private:
    static inline Listener* listener_ = nullptr;
};

}  // namespace stage
