#include "engine/platform/HostCallbackTable.hpp"

#include <limits>
#include <utility>

namespace stage {

std::int32_t HostCallbackTable::add(HostBridge::Callback callback) {
    if (!callback) return 0;
    std::lock_guard lock(mutex_);
    // Handles count up (wrapping past the largest to 1) and skip any still waiting, so a stray
    // reply to a handle already answered finds nothing rather than the next callback.
    do {
        last_ = last_ == std::numeric_limits<std::int32_t>::max() ? 1 : last_ + 1;
    } while (callbacks_.count(last_));
    callbacks_.emplace(last_, std::move(callback));
    return last_;
}

HostBridge::Callback HostCallbackTable::take(std::int32_t handle) {
    std::lock_guard lock(mutex_);
    auto found = callbacks_.find(handle);
    if (found == callbacks_.end()) return nullptr;
    HostBridge::Callback callback = std::move(found->second);
    callbacks_.erase(found);
    return callback;
}

std::size_t HostCallbackTable::waiting() const {
    std::lock_guard lock(mutex_);
    return callbacks_.size();
}

}  // namespace stage
