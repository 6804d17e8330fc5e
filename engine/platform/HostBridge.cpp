/*
 * Keeps the process-wide host in one slot that is filled on first use; storing a new host destroys
 * the previous one, and storing null empties the slot.
 */
#include "engine/platform/HostBridge.hpp"

#include "engine/platform/RecordingHostBridge.hpp"

namespace stage {

namespace {

std::unique_ptr<HostBridge>& sharedSlot() {
    static std::unique_ptr<HostBridge> host;
    return host;
}

}  // namespace

HostBridge& HostBridge::shared() {
    auto& host = sharedSlot();
    if (!host) host = std::make_unique<RecordingHostBridge>();
    return *host;
}

void HostBridge::setShared(std::unique_ptr<HostBridge> host) {
    sharedSlot() = std::move(host);
}

}  // namespace stage
