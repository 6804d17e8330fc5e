#include "app/HostPlatform.hpp"

#include <filesystem>

#include "app/common/HostCall.hpp"
#include "app/config/PlatformConfig.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DesktopHostBridge.hpp"

namespace host_platform {

std::unique_ptr<stage::HostBridge> makeHostBridge(const LaunchOptions& options, std::function<void()> quit) {
    stage::DesktopHostBridge::Options hostOptions;
    hostOptions.logFile = options.hostLog;
    hostOptions.maskedCommands = {orv::host::INIT_KEY1, orv::host::INIT_KEY2};
    hostOptions.quitCommand = orv::host::QUIT;
    auto host = std::make_unique<stage::DesktopHostBridge>(hostOptions);
    host->setQuitHook(std::move(quit));
    return host;
}

int whenStorageIsReady(std::function<int()> start) {
    return start();
}

std::unique_ptr<stage::KeyValueStore> openPlayStore(const LaunchOptions& options) {
    const std::filesystem::path folder = stage::userDataFolder(options.dataDir, DATA_FOLDER_NAME);
    return stage::KeyValueStore::openForPlay((folder / "state.db").string());
}

}  // namespace host_platform
