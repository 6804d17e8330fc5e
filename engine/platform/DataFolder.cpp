/*
 * Picks the folder by falling through a fixed list: the caller's override, the XDG variable, HOME,
 * the user database, then the current directory. The first usable source wins, and nothing here
 * checks that the folder exists.
 */
#include "engine/platform/DataFolder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace stage {

namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string homeFromUserDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit, so a fixed size stands in.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing user entry also returns 0 and only leaves found null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    // pw_dir points into buffer; building the returned string copies it before buffer is
    // destroyed.
    return found->pw_dir;
}

}  // namespace

std::string userDataFolder(const std::string& overrideFolder, const std::string& appFolder,
                           const std::function<const char*(const char* name)>& getEnv) {
    if (!overrideFolder.empty()) return withSlash(overrideFolder);
    auto lookup = [&](const char* name) -> const char* { return getEnv ? getEnv(name) : std::getenv(name); };

    const char* dataHome = lookup("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return withSlash(dataHome) + appFolder + "/";

    const char* home = lookup("HOME");
    std::string homeFolder = home && *home ? home : homeFromUserDatabase();
    if (homeFolder.empty()) return std::string(".") + appFolder + "/";
    return withSlash(homeFolder) + ".local/share/" + appFolder + "/";
}

}  // namespace stage
