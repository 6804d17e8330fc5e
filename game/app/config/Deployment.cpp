/*
 * Turns a settings text and the environment into the three keys the program runs with. Loading
 * reads the file, parses it, lets the environment replace single values, and only then checks
 * shapes, so both sources meet the same test. Values that fail are emptied and reported by name,
 * and loading still returns a result. The settings in force live in one shared object, which stays
 * empty until a loaded result is stored there.
 */
#include "app/config/Deployment.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/FileUtils.hpp"

namespace {

// Built on first use and assigned in place later, so references handed out by deployment() see the
// new values.
Deployment& current() {
    static Deployment settings;
    return settings;
}

// Carriage returns count as blanks, so files with Windows line ends parse the same.
std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Clears a value of the wrong shape; returns whether the value is usable.
bool check(std::string& value, const char* name, bool ok) {
    // An empty value gets no message here; load lists it among the missing names.
    if (value.empty()) return false;
    if (ok) return true;
    std::fprintf(stderr, "deployment: %s has the wrong shape and is ignored\n", name);
    value.clear();
    return true;  // said already
}

}  // namespace

bool Deployment::isHostKey(const std::string& value) {
    if (value.size() != 8) return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Only the length in bytes is tested; any characters pass.
bool Deployment::isStateKey(const std::string& value) {
    return value.size() == 16;
}

Deployment Deployment::parse(const std::string& text) {
    Deployment d;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        // The first equals sign splits the line, so "NAME = a=b" gives the value "a=b". A # after
        // a value stays part of it, and a repeated name keeps its last value.
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (name == "GAME_STATE_KEY")
            d.GAME_STATE_KEY = value;
        else if (name == "BD_KEY1")
            d.BD_KEY1 = value;
        else if (name == "BD_KEY2")
            d.BD_KEY2 = value;
    }
    return d;
}

Deployment Deployment::load(const std::string& path) {
    std::error_code ec;
    std::string text;
    bool readable = false;
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "deployment: %s is a folder, not a settings file; it is ignored\n",
                     path.c_str());
    } else {
        // Bounded and regular only: a FIFO in its place would hang the start, a link to /dev/zero
        // would never end.
        std::string error;
        text = stage::FileUtils::readPath(path, DEPLOYMENT_FILE_LIMIT, &error);
        // An empty file counts as readable, so its unset names are still reported below.
        readable = error.empty() || error == "the file is empty";
        if (error == "the file was not found")
            std::fprintf(stderr, "deployment: no settings file at %s\n", path.c_str());
        else if (!readable)
            std::fprintf(stderr, "deployment: %s: %s; it is ignored\n", path.c_str(), error.c_str());
    }
    Deployment d = parse(text);
    // A variable that is set but empty also replaces the file's value. These values are not
    // trimmed.
    if (const char* v = std::getenv("PELU_GAME_STATE_KEY")) d.GAME_STATE_KEY = v;
    if (const char* v = std::getenv("PELU_BD_KEY1")) d.BD_KEY1 = v;
    if (const char* v = std::getenv("PELU_BD_KEY2")) d.BD_KEY2 = v;
    // Building this array also clears the misshapen values in d. Its flag is false only for values
    // that were already empty, so no name is reported twice.
    const std::pair<const char*, bool> given[] = {
        {"GAME_STATE_KEY", check(d.GAME_STATE_KEY, "GAME_STATE_KEY", isStateKey(d.GAME_STATE_KEY))},
        {"BD_KEY1", check(d.BD_KEY1, "BD_KEY1", isHostKey(d.BD_KEY1))},
        {"BD_KEY2", check(d.BD_KEY2, "BD_KEY2", isHostKey(d.BD_KEY2))},
    };
    if (readable) {
        // A file that is there but does not set a value (garbage, a truncated copy) is said once,
        // by the names it lacks, never by the values it holds.
        std::string missing;
        for (const auto& [name, set] : given)
            if (!set) missing += std::string(missing.empty() ? "" : ", ") + name;
        if (!missing.empty())
            std::fprintf(stderr, "deployment: %s gives no usable %s; left empty\n", path.c_str(),
                         missing.c_str());
    }
    return d;
}

const Deployment& deployment() {
    return current();
}
void setDeployment(Deployment settings) {
    current() = std::move(settings);
}
