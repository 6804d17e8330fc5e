// One event of the single finger, in world (screen) design points.
#pragma once

#include <string>

#include "engine/core/Geometry.hpp"

namespace stage {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 point;  // current point
    Vec2 start;  // where the touch began
    Vec2 prev;   // the point of the previous event

    // "began", "moved", "ended" or "cancelled".
    const char* name() const {
        switch (phase) {
            case TouchPhase::Began:
                return "began";
            case TouchPhase::Moved:
                return "moved";
            case TouchPhase::Ended:
                return "ended";
            case TouchPhase::Cancelled:
                return "cancelled";
        }
        return "";
    }
};

}  // namespace stage
