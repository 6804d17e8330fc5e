/*
 * Turns recorded input from text into events and back. Loading checks the file's kind and size,
 * reads it whole and hands the text to the parser, which goes line by line: header, window size,
 * then one event a line. The first bad line ends the parse with no script, so a caller gets the
 * whole script or an error text. Reading and writing share one table of event names.
 */
#include "app/InputScript.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// The window sizes --size takes.
bool validSize(long long w, long long h) {
    // The sides are tested before the product, so the product cannot overflow. 8192x4608 passes;
    // 8192x8192 has both sides in range but is refused for its area.
    return w >= 16 && w <= 8192 && h >= 16 && h <= 8192 && w * h <= 8192LL * 4608;
}

// Far outside any window, but finite: a release past the window's edge is a real event.
constexpr double MAX_COORDINATE = 1e6;
// Over 11 days, as the longest --seconds.
constexpr double MAX_TIME = 1e6;

struct Kinds {
    const char* name;
    InputEvent::Kind kind;
};
// Both directions use this table: readEvent() looks a name up, format() looks a kind up. A new
// kind needs a row here, or format() would write it as "down".
constexpr Kinds KINDS[] = {
    {"down", InputEvent::Kind::Down},
    {"move", InputEvent::Kind::Move},
    {"up", InputEvent::Kind::Up},
    {"back", InputEvent::Kind::Back},
    {"background", InputEvent::Kind::Background},
    {"foreground", InputEvent::Kind::Foreground},
    {"resize", InputEvent::Kind::Resize},
};

// Reads the words of one line into the event; the reason when they do not make one.
std::string readEvent(std::istringstream& words, InputEvent& event) {
    std::string at, name;
    if (!(words >> at) || at != "at") return "an event line starts with \"at SECONDS\"";
    if (!(words >> event.at) || !std::isfinite(event.at) || event.at < 0 || event.at > MAX_TIME)
        return "the time is not a number of seconds from 0 to 1000000";
    if (!(words >> name)) return "no event after the time";
    const Kinds* found = nullptr;
    for (const Kinds& k : KINDS)
        if (name == k.name) found = &k;
    if (!found)
        return "unknown event \"" + name + "\" (down, move, up, back, background, foreground or resize)";
    event.kind = found->kind;
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Up: {
            double x = 0, y = 0;
            if (!(words >> x >> y) || !std::isfinite(x) || !std::isfinite(y) ||
                std::fabs(x) > MAX_COORDINATE || std::fabs(y) > MAX_COORDINATE)
                return name + " takes X Y in window pixels";
            event.x = static_cast<float>(x);
            event.y = static_cast<float>(y);
            break;
        }
        case InputEvent::Kind::Resize: {
            long long w = 0, h = 0;
            if (!(words >> w >> h) || !validSize(w, h))
                return "resize takes W H in pixels, 16 to 8192 a side and at most 8192x4608 in all";
            event.width = static_cast<int>(w);
            event.height = static_cast<int>(h);
            break;
        }
        default:
            break;
    }
    // Numbers stop at the first character that does not fit, so "resize 800 600px" reads 600 and
    // leaves "px", which is refused here.
    std::string extra;
    if (words >> extra) return "unexpected \"" + extra + "\" at the end";
    return "";
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool header = false, size = false;
    // Sets the error and gives the empty result in one step; number is captured by reference, so
    // the message names the line being read.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // A file with CRLF line ends leaves '\r' here; without this, a blank line would count as
        // an event line and fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        if (!header) {
            // The two words are joined with one space before comparing, so the spacing between
            // them in the file is free, but a third word is refused.
            std::string magic, version, extra;
            words >> magic >> version;
            if (magic + " " + version != HEADER || (words >> extra))
                return fail(std::string("not a pelu-input file (the first line must be \"") + HEADER + "\")");
            header = true;
            continue;
        }
        if (!size) {
            std::string word, extra;
            long long w = 0, h = 0;
            if (!(words >> word) || word != "size" || !(words >> w >> h) || !validSize(w, h) ||
                (words >> extra))
                return fail("the second line must be \"size W H\" (the window in pixels)");
            script.width = static_cast<int>(w);
            script.height = static_cast<int>(h);
            size = true;
            continue;
        }
        InputEvent event;
        if (std::string why = readEvent(words, event); !why.empty()) return fail(why);
        // Equal times are allowed and keep the file's order. InputReplay walks the events with one
        // index, so the list must be sorted by time.
        if (!script.events.empty() && event.at < script.events.back().at)
            return fail("the time goes back (events are listed in the order they happen)");
        script.events.push_back(event);
    }
    // Reached when the text ends early, as with an empty file; no single line is to blame, so the
    // message has no line number.
    if (!header || !size) {
        error = std::string("not a pelu-input file (it starts with \"") + HEADER + "\" and \"size W H\")";
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = "there is no file \"" + path + "\"";
        return std::nullopt;
    }
    // Refused before opening: opening a named pipe, for one, could block until something writes to
    // it.
    if (!fs::is_regular_file(status)) {
        error = "\"" + path + "\" is not a regular file";
        return std::nullopt;
    }
    const auto bytes = fs::file_size(path, ec);
    if (ec || bytes > static_cast<std::uintmax_t>(MAX_BYTES)) {
        error = "\"" + path + "\" is larger than 64 MB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file skips the
    // copy and is left for parse() to refuse.
    if (!in || (bytes > 0 && !(text << in.rdbuf()))) {
        error = "cannot read \"" + path + "\"";
        return std::nullopt;
    }
    std::string why;
    auto script = parse(text.str(), why);
    if (!script) error = "\"" + path + "\" " + why;
    return script;
}

std::string InputScript::format(const InputEvent& event) {
    char line[128];
    const char* name = "down";
    for (const Kinds& k : KINDS)
        if (k.kind == event.kind) name = k.name;
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Up:
            // Nine significant digits: a float point goes there and back unchanged.
            std::snprintf(line, sizeof line, "at %.6f %s %.9g %.9g", event.at, name, event.x, event.y);
            break;
        case InputEvent::Kind::Resize:
            std::snprintf(line, sizeof line, "at %.6f %s %d %d", event.at, name, event.width, event.height);
            break;
        default:
            std::snprintf(line, sizeof line, "at %.6f %s", event.at, name);
            break;
    }
    return line;
}
