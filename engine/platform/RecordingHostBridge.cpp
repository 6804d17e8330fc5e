/*
 * Stores each command before answering it, so commands sent from inside a callback are listed
 * after the one that caused them.
 */
#include "engine/platform/RecordingHostBridge.hpp"

#include <memory>

namespace stage {

void RecordingHostBridge::call(const std::string& command, const std::string& argument, Callback callback) {
    calls_.push_back({command, argument});
    if (callback) callback("");
}

std::vector<std::string> RecordingHostBridge::commands() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const auto& call : calls_)
        names.push_back(call.command);
    return names;
}

RecordingHostBridge& RecordingHostBridge::installShared() {
    auto host = std::make_unique<RecordingHostBridge>();
    // Taken before the move empties the pointer; the object itself stays in place on the heap, so
    // the reference remains good.
    RecordingHostBridge& ref = *host;
    HostBridge::setShared(std::move(host));
    return ref;
}

}  // namespace stage
