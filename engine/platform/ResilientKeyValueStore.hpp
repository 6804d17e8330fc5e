// ResilientKeyValueStore: the store a game plays with. It uses the SQLite file while it can and
// memory while it cannot (no folder, a damaged file it may not move, a lock held elsewhere, a full
// disk, a read-only file), so a bad saved state never stops play. What is written meanwhile is
// held here and reaches the file, in one transaction, once the file can be opened and written.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/KeyValueStore.hpp"

namespace stage {

class ResilientKeyValueStore final : public KeyValueStore {
  public:
    // Seconds on a steady clock; tests pass their own.
    using Clock = std::function<double()>;

    // Never throws. The file is tried again at most every retrySeconds, on the next use after that.
    ResilientKeyValueStore(std::string path, double retrySeconds, Clock clock = nullptr);

    int getInteger(const std::string& key, int defaultValue = 0) const override;
    void setInteger(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool contains(const std::string& key) const override;
    void remove(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) const override;
    void setAll(const std::vector<Entry>& entries) override;

    // Whether writes currently reach the file (false while they are held in memory).
    bool keepsToFile() const { return !offline_; }

  private:
    using Value = std::variant<int, std::string>;
    // A write not yet in the file: a value, or nothing for a removal.
    struct Held {
        std::optional<Value> value;
        bool keepExisting = false;
    };

    // The held write of key, or the file's answer; `ask` runs on the file when nothing is held.
    template <class T, class FromHeld, class FromFile>
    T read(const std::string& key, T fallback, FromHeld fromHeld, FromFile fromFile) const;
    void write(const std::function<void(KeyValueStore&)>& toFile, const std::function<void()>& hold);
    void holdEntry(const Entry& entry);
    void retryIfDue() const;
    void goOffline(const std::string& why) const;

    std::string path_;
    double retrySeconds_;
    Clock clock_;
    // Mutable: a read may find the file gone and switch to memory, or find it back.
    mutable std::unique_ptr<KeyValueStore> file_;
    mutable std::map<std::string, Held> held_;
    mutable bool offline_ = false;
    mutable double nextRetry_ = 0;
};

}  // namespace stage
