/*
 * Plays a recorded script back into the Director as if the input were live. beforeUpdate()
 * delivers the events due by now_, in script order from next_, and afterUpdate() adds the step to
 * now_, so events at time 0 arrive before the first step. When asked to end the run, it sets the
 * exit code some time after the last event.
 */
#include "app/InputReplay.hpp"

#include "engine/core/Director.hpp"
#include "engine/input/AppEvents.hpp"
#include "engine/input/SdlInput.hpp"

namespace {

// Times are written to the microsecond; a frame's start is a sum of float steps.
constexpr double DUE_SLACK = 1e-4;

}  // namespace

InputReplay::InputReplay(InputScript script, bool endAfterLast)
    : script_(std::move(script)), endAfterLast_(endAfterLast) {}

void InputReplay::beforeUpdate(int, float) {
    auto& director = stage::Director::instance();
    // Applied again before each frame, so that the script's size wins over one set elsewhere in
    // the meantime.
    if (inForce_) director.setFrameSize(inForce_->first, inForce_->second);
    const auto& events = script_.events;
    // Without the slack an event written as 0.016667 would miss the frame starting at 0.0166666
    // and arrive one frame late.
    auto due = [&](std::size_t i) { return i < events.size() && events[i].at <= now_ + DUE_SLACK; };
    for (; due(next_); ++next_) {
        // For three moves and an up all due now, the first two moves are skipped, then the third
        // and the up are delivered. The finger still lifts from its last position.
        const InputEvent& event = events[next_];
        // Of the moves due now, only the latest before the next other event counts.
        if (event.kind == InputEvent::Kind::Move && due(next_ + 1) &&
            events[next_ + 1].kind == InputEvent::Kind::Move)
            continue;
        deliver(event);
    }
}

void InputReplay::afterUpdate(int, float dt) {
    now_ += dt;
    if (endAfterLast_ && !exit_ && isFinished()) {
        // The run goes on for END_AFTER_LAST seconds past the last event, so its effects can still
        // play out. An empty script counts from 0.
        const double last = script_.events.empty() ? 0 : script_.events.back().at;
        if (now_ >= last + END_AFTER_LAST - DUE_SLACK) exit_ = 0;
    }
}

void InputReplay::deliver(const InputEvent& event) {
    auto& director = stage::Director::instance();
    auto& touches = director.touchDispatcher();
    // Read anew for each event, since a resize delivered just before changes how later pixels map
    // to points.
    const stage::Size frame = director.getFrameSize();
    const stage::Vec2 point = stage::SdlInput::pixelsToPoints(event.x, event.y, static_cast<int>(frame.width),
                                                              static_cast<int>(frame.height));
    switch (event.kind) {
        case InputEvent::Kind::Down:
            touches.touchBegan(point);
            break;
        case InputEvent::Kind::Move:
            touches.touchMoved(point);
            break;
        case InputEvent::Kind::Up:
            touches.touchEnded(point);
            break;
        case InputEvent::Kind::Back:
            director.dispatchKey("back");
            break;
        case InputEvent::Kind::Background:
            stage::AppEvents::instance().dispatch(stage::AppEvent::Background);
            break;
        case InputEvent::Kind::Foreground:
            stage::AppEvents::instance().dispatch(stage::AppEvent::Foreground);
            break;
        case InputEvent::Kind::Resize:
            // With a resize_ handler the change is left to it, and inForce_ stays unset.
            if (resize_) {
                resize_(event.width, event.height);
            } else {
                inForce_ = {event.width, event.height};
                director.setFrameSize(event.width, event.height);
            }
            break;
    }
}
