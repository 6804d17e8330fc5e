#include <emscripten/emscripten.h>

#include <cstdio>
#include <utility>

#include "app/HostPlatform.hpp"
#include "engine/platform/FlushedKeyValueStore.hpp"

namespace {

// Where the browser's storage (IndexedDB, through emscripten's IDBFS) is mounted.
constexpr const char* STORAGE_FOLDER = "/pelu-data";

std::function<int()>& pendingStart() {
    static auto* start = new std::function<int()>();  // until the storage answers
    return *start;
}

// clang-format off
// Mounts the browser's storage and copies the saved files in; then calls pelu_storage_ready with 1,
// or with 0 when the browser keeps nothing here (private windows), where the game plays in memory.
EM_JS(void, bringSavedStateIn, (const char* folder), {
    var path = UTF8ToString(folder);
    var ready = function(kept) {
        Module.peluStorage = kept;
        _pelu_storage_ready(kept ? 1 : 0);
    };
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.warn("pelu-clinic: no saved state in this browser (" + e + "); playing on in memory");
        ready(false);
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) console.warn("pelu-clinic: no saved state in this browser (" + error + "); playing on in memory");
        ready(!error);
    });
});

// Copies the saved files out to the browser's storage. A change made while a copy is under way
// starts one more copy when it ends, so the last change always reaches the storage;
// Module.peluSaving is true until then.
EM_JS(void, sendSavedStateOut, (), {
    if (!Module.peluStorage) return;
    if (Module.peluSaving) {
        Module.peluSaveAgain = true;
        return;
    }
    Module.peluSaving = true;
    var save = function() {
        FS.syncfs(false, function(error) {
            if (error) console.warn("pelu-clinic: the saved state could not be stored (" + error + ")");
            if (Module.peluSaveAgain) {
                Module.peluSaveAgain = false;
                save();
            } else {
                Module.peluSaving = false;
            }
        });
    };
    save();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pelu_storage_ready(int kept) {
    if (!kept) std::fputs("pelu-clinic: the saved state is kept in memory only\n", stderr);
    auto start = std::exchange(pendingStart(), nullptr);
    if (start && start() != 0) std::fputs("pelu-clinic: the game could not start\n", stderr);
}

namespace host_platform {

int whenStorageIsReady(std::function<int()> start) {
    pendingStart() = std::move(start);
    bringSavedStateIn(STORAGE_FOLDER);
    return 0;
}

std::unique_ptr<stage::KeyValueStore> openPlayStore(const LaunchOptions&) {
    return std::make_unique<stage::FlushedKeyValueStore>(
        stage::KeyValueStore::openForPlay(std::string(STORAGE_FOLDER) + "/state.db"),
        [] { sendSavedStateOut(); });
}

}  // namespace host_platform
