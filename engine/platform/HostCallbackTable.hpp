// HostCallbackTable: the callbacks a host has yet to answer, each under a small integer handle that
// travels to the host with its command (a host that cannot hold a native function holds the
// handle). Handle 0 means "no callback". A handle is taken back exactly once: by the host's reply,
// or by the bridge when the call failed and no reply will come. Thread-safe: hosts reply from
// threads of their own.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/platform/HostBridge.hpp"

namespace stage {

class HostCallbackTable {
  public:
    // 0 for an empty callback; otherwise a handle no waiting callback has.
    std::int32_t add(HostBridge::Callback callback);
    // The callback under handle, removed from the table; empty for 0 or a handle not waiting.
    HostBridge::Callback take(std::int32_t handle);
    std::size_t waiting() const;

  private:
    mutable std::mutex mutex_;
    std::map<std::int32_t, HostBridge::Callback> callbacks_;
    std::int32_t last_ = 0;
};

}  // namespace stage
