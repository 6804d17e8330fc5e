/*
 * Calls start directly and passes its result back, and opens the play store on state.db in the
 * data folder, which is worked out from the dataDir option and DATA_FOLDER_NAME.
 */
#include "app/HostPlatform.hpp"

#include <filesystem>

#include "app/config/PlatformConfig.hpp"
#include "engine/platform/DataFolder.hpp"

namespace host_platform {

int whenStorageIsReady(std::function<int()> start) {
    return start();
}

std::unique_ptr<stage::KeyValueStore> openPlayStore(const LaunchOptions& options) {
    const std::filesystem::path folder = stage::userDataFolder(options.dataDir, DATA_FOLDER_NAME);
    return stage::KeyValueStore::openForPlay((folder / "state.db").string());
}

}  // namespace host_platform
