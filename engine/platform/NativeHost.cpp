/*
 * Keeps one process-wide host name and bridge maker behind a mutex, which install() replaces
 * together and the other calls read.
 */
#include "engine/platform/NativeHost.hpp"

#include <mutex>
#include <utility>

namespace stage {

namespace {

struct Installed {
    std::mutex mutex;
    std::string name;
    NativeHost::Maker make;
};

// Installed from the thread that loads the library, read from the game's thread.
Installed& installed() {
    // Built on first use, so install() works even while a library is still loading.
    static Installed slot;
    return slot;
}

}  // namespace

void NativeHost::install(std::string name, Maker make) {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    slot.name = std::move(name);
    slot.make = std::move(make);
}

void NativeHost::clear() {
    install("", nullptr);
}

bool NativeHost::present() {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    return static_cast<bool>(slot.make);
}

std::string NativeHost::name() {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    return slot.name;
}

std::unique_ptr<HostBridge> NativeHost::makeBridge() {
    Maker make;
    {
        auto& slot = installed();
        std::lock_guard lock(slot.mutex);
        make = slot.make;
    }
    // Runs on a copy after the lock is released, so a maker may call NativeHost itself without
    // deadlocking.
    return make ? make() : nullptr;
}

}  // namespace stage
