// A key-value store for the saved-state tests: an in-memory store that also records every write,
// so a test can see exactly what was written (and that nothing was).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.hpp"

class RecordingStore : public stage::KeyValueStore {
  public:
    // One line per write: "int <key>=<value>", "text <key>=<value>" or "remove <key>".
    std::vector<std::string> writes;
    // The size of each setAll batch (its entries are in `writes` too, marked "keep" when an entry
    // already there wins).
    std::vector<std::size_t> batches;

    int getInteger(const std::string& key, int defaultValue = 0) const override {
        return inner_->getInteger(key, defaultValue);
    }
    void setInteger(const std::string& key, int value) override {
        writes.push_back("int " + key + "=" + std::to_string(value));
        inner_->setInteger(key, value);
    }
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override {
        return inner_->getString(key, defaultValue);
    }
    void setString(const std::string& key, const std::string& value) override {
        writes.push_back("text " + key + "=" + value);
        inner_->setString(key, value);
    }
    bool contains(const std::string& key) const override { return inner_->contains(key); }
    void remove(const std::string& key) override {
        writes.push_back("remove " + key);
        inner_->remove(key);
    }

    std::optional<double> getNumber(const std::string& key) const override { return inner_->getNumber(key); }
    void setAll(const std::vector<Entry>& entries) override {
        batches.push_back(entries.size());
        for (const Entry& e : entries) {
            std::string prefix = e.keepExisting && inner_->contains(e.key) ? "keep " : "";
            if (const int* n = std::get_if<int>(&e.value))
                writes.push_back(prefix + "int " + e.key + "=" + std::to_string(*n));
            else
                writes.push_back(prefix + "text " + e.key + "=" + std::get<std::string>(e.value));
        }
        inner_->setAll(entries);
    }

  private:
    std::unique_ptr<stage::KeyValueStore> inner_ = stage::KeyValueStore::inMemory();
};
