// The folder where an application keeps what it writes (its key-value store): the override when
// given, else "$XDG_DATA_HOME/<app>/", else "~/.local/share/<app>/", app being the folder name the
// application passes.
#pragma once

#include <functional>
#include <string>

namespace stage {

// The folder, always ending in '/'. It is not created here (KeyValueStore::openFile creates the
// folders it needs). XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules say;
// without HOME the user database is asked; failing that, ".<app>/" in the current directory.
// getEnv defaults to the process environment; tests pass their own.
std::string userDataFolder(const std::string& overrideFolder, const std::string& appFolder,
                           const std::function<const char*(const char* name)>& getEnv = nullptr);

}  // namespace stage
