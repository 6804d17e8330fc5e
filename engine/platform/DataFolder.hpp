// The folder where the game keeps what it writes (its key-value store): the --data-dir override
// when given, else "$XDG_DATA_HOME/pelu-clinic/", else "~/.local/share/pelu-clinic/".
#pragma once

#include <functional>
#include <string>

namespace stage {

// The folder, always ending in '/'. It is not created here (KeyValueStore::openFile creates the
// folders it needs). XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules say;
// without HOME the user database is asked; failing that, ".pelu-clinic/" in the current directory.
// getEnv defaults to the process environment; tests pass their own.
std::string userDataFolder(const std::string& overrideFolder,
                           const std::function<const char*(const char* name)>& getEnv = nullptr);

// The application's folder name under the data home.
inline constexpr const char* DATA_FOLDER_NAME = "pelu-clinic";

}  // namespace stage
