// RecordingHostBridge: a host for tests that keeps every command in order. A callback, when given,
// runs at once with "" (like a host that has no reply).
#pragma once

#include <string>
#include <vector>

#include "engine/platform/HostBridge.hpp"

namespace stage {

class RecordingHostBridge final : public HostBridge {
  public:
    struct Call {
        std::string command;
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    void call(const std::string& command, const std::string& argument = "",
              Callback callback = nullptr) override;

    const std::vector<Call>& calls() const { return calls_; }
    // Just the command names, in order.
    std::vector<std::string> commands() const;
    void clear() { calls_.clear(); }

    // Makes a recording host the shared one and returns it (valid until the next setShared()).
    static RecordingHostBridge& installShared();

  private:
    std::vector<Call> calls_;
};

}  // namespace stage
