/*
 * Forwards each call to the wrapped store and, once a write has returned, runs the flush; reads
 * never trigger it.
 */
#include "engine/platform/FlushedKeyValueStore.hpp"

#include <utility>

namespace stage {

// Takes ownership of inner, which must not be null because every method uses it unchecked. An
// empty flush is allowed.
FlushedKeyValueStore::FlushedKeyValueStore(std::unique_ptr<KeyValueStore> inner, std::function<void()> flush)
    : inner_(std::move(inner)), flush_(std::move(flush)) {}

int FlushedKeyValueStore::getInteger(const std::string& key, int defaultValue) const {
    return inner_->getInteger(key, defaultValue);
}

void FlushedKeyValueStore::setInteger(const std::string& key, int value) {
    inner_->setInteger(key, value);
    // Comes second so that the flush sees the new value. If the inner store throws, the flush is
    // skipped.
    if (flush_) flush_();
}

std::string FlushedKeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    return inner_->getString(key, defaultValue);
}

void FlushedKeyValueStore::setString(const std::string& key, const std::string& value) {
    inner_->setString(key, value);
    if (flush_) flush_();
}

bool FlushedKeyValueStore::contains(const std::string& key) const {
    return inner_->contains(key);
}

void FlushedKeyValueStore::remove(const std::string& key) {
    inner_->remove(key);
    if (flush_) flush_();
}

std::optional<double> FlushedKeyValueStore::getNumber(const std::string& key) const {
    return inner_->getNumber(key);
}

void FlushedKeyValueStore::setAll(const std::vector<Entry>& entries) {
    inner_->setAll(entries);
    // One flush covers the whole batch, however many entries it has.
    if (flush_) flush_();
}

}  // namespace stage
