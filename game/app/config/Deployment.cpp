#include "app/config/Deployment.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

Deployment& current() {
    static Deployment settings;
    return settings;
}

std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

void check(std::string& value, const char* name, bool ok) {
    if (value.empty() || ok) return;
    std::fprintf(stderr, "deployment: %s has the wrong shape and is ignored\n", name);
    value.clear();
}

}  // namespace

bool Deployment::isHostKey(const std::string& value) {
    if (value.size() != 8) return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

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
    std::ifstream file(path);
    std::stringstream text;
    if (file)
        text << file.rdbuf();
    else
        std::fprintf(stderr, "deployment: no settings file at %s\n", path.c_str());
    Deployment d = parse(text.str());
    if (const char* v = std::getenv("PELU_GAME_STATE_KEY")) d.GAME_STATE_KEY = v;
    if (const char* v = std::getenv("PELU_BD_KEY1")) d.BD_KEY1 = v;
    if (const char* v = std::getenv("PELU_BD_KEY2")) d.BD_KEY2 = v;
    check(d.GAME_STATE_KEY, "GAME_STATE_KEY", isStateKey(d.GAME_STATE_KEY));
    check(d.BD_KEY1, "BD_KEY1", isHostKey(d.BD_KEY1));
    check(d.BD_KEY2, "BD_KEY2", isHostKey(d.BD_KEY2));
    return d;
}

const Deployment& deployment() {
    return current();
}
void setDeployment(Deployment settings) {
    current() = std::move(settings);
}
