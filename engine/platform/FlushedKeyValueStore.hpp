// FlushedKeyValueStore: a store that hands every change on to somewhere slower behind it. It wraps
// the store the game plays with and, after each write (an entry set or removed, a batch), runs the
// flush it was given: in a page that copies the saved file from the browser's memory into its
// lasting storage, so a reload or a closed tab keeps the last change. Reads are the inner store's.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/KeyValueStore.hpp"

namespace stage {

class FlushedKeyValueStore final : public KeyValueStore {
  public:
    FlushedKeyValueStore(std::unique_ptr<KeyValueStore> inner, std::function<void()> flush);

    int getInteger(const std::string& key, int defaultValue = 0) const override;
    void setInteger(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool contains(const std::string& key) const override;
    void remove(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) const override;
    void setAll(const std::vector<Entry>& entries) override;

  private:
    std::unique_ptr<KeyValueStore> inner_;
    std::function<void()> flush_;
};

}  // namespace stage
