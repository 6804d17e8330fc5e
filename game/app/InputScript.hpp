// InputScript: a run's input as plain text that a person can read and write by hand, the form
// --record-input writes and --replay-input reads (docs/input-format.md):
//
//   pelu-input 1
//   size 1136 640
//   at 2.500000 down 400 300
//   at 2.516667 move 420 300
//   at 2.533333 up 420 300
//
// Times are seconds of the run as the frame loop counts them; points are window pixels, origin
// top-left. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct InputEvent {
    enum class Kind { Down, Move, Up, Back, Background, Foreground, Resize };
    double at = 0;
    Kind kind = Kind::Down;
    float x = 0, y = 0;         // down, move, up
    int width = 0, height = 0;  // resize
};

struct InputScript {
    static constexpr const char* HEADER = "pelu-input 1";
    // The largest file read (a recorded hour of busy play is a few MB).
    static constexpr long long MAX_BYTES = 64LL << 20;

    int width = 0, height = 0;  // the window the input was made for
    std::vector<InputEvent> events;

    // The script in the text, or nothing with error set to one line ("line N: why").
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    // The same from a file (a missing, special or oversized file is refused).
    static std::optional<InputScript> load(const std::string& path, std::string& error);
    // One event's line, without the newline.
    static std::string format(const InputEvent& event);
};
