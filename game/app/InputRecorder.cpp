/*
 * Turns each input that InputWatch reports into an InputEvent, stamps it with the run's time and
 * writes it as one line of text. The listener callbacks all end in write(), and afterUpdate()
 * advances the time and flushes what was written. The recorder owns the file and registers itself
 * in open(), so it must stay alive while it is the listener.
 */
#include "app/InputRecorder.hpp"

#include <cerrno>
#include <cstring>

#include "engine/core/Director.hpp"
#include "engine/input/SdlInput.hpp"

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, int width, int height,
                                                   std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write \"" + path + "\" (" + std::strerror(errno) + ")";
        return nullptr;
    }
    // From here the recorder closes the file.
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(file));
    std::fprintf(file, "%s\nsize %d %d\n", InputScript::HEADER, width, height);
    // Marks the header for the first flush, so that a run without any input still leaves a valid
    // start of a record.
    recorder->written_ = true;
    stage::InputWatch::setListener(recorder.get());
    return recorder;
}

InputRecorder::~InputRecorder() {
    // Another listener may have taken over since; that one must stay registered.
    if (stage::InputWatch::listener() == this) stage::InputWatch::setListener(nullptr);
    // Closing writes out what is still buffered and can fail too. An error already reported is not
    // reported twice.
    if (std::fclose(file_) != 0 && !failed_)
        std::fprintf(stderr, "pelu-clinic: the input record could not be written in full\n");
}

void InputRecorder::afterUpdate(int, float dt) {
    // Time advances only after the step, so input during a frame carries the time at which it
    // began: in the third frame of 1/60 s, about 0.033.
    now_ += dt;
    // Once a frame, so that a run cut short still leaves what it played.
    if (written_ && !failed_ && std::fflush(file_) != 0) {
        failed_ = true;
        std::fprintf(stderr, "pelu-clinic: cannot write the input record (%s); recording stops\n",
                     std::strerror(errno));
    }
    written_ = false;
}

void InputRecorder::write(InputEvent event) {
    if (failed_) return;
    event.at = now_;
    std::fprintf(file_, "%s\n", InputScript::format(event).c_str());
    written_ = true;
}

void InputRecorder::touch(stage::TouchPhase phase, stage::Vec2 point) {
    const stage::Size frame = stage::Director::instance().getFrameSize();
    // Points depend on the frame size, so the record holds pixels, the same unit as its size line.
    const stage::Vec2 px =
        stage::SdlInput::pointsToPixels(point, static_cast<int>(frame.width), static_cast<int>(frame.height));
    InputEvent event;
    // A cancel has no line of its own: the finger leaves where it was.
    event.kind = phase == stage::TouchPhase::Began   ? InputEvent::Kind::Down
                 : phase == stage::TouchPhase::Moved ? InputEvent::Kind::Move
                                                     : InputEvent::Kind::Up;
    event.x = px.x;
    event.y = px.y;
    write(event);
}

void InputRecorder::key(const std::string& name) {
    // Other keys have no event kind in the script and are left out.
    if (name != "back") return;
    InputEvent event;
    event.kind = InputEvent::Kind::Back;
    write(event);
}

void InputRecorder::appEvent(stage::AppEvent what) {
    InputEvent event;
    event.kind =
        what == stage::AppEvent::Background ? InputEvent::Kind::Background : InputEvent::Kind::Foreground;
    write(event);
}

void InputRecorder::frameSize(int pixelWidth, int pixelHeight) {
    InputEvent event;
    event.kind = InputEvent::Kind::Resize;
    event.width = pixelWidth;
    event.height = pixelHeight;
    write(event);
}
