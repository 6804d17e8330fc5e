/*
 * Puts a layer of held writes in front of the file store. Each public read or write first retries
 * the file if that is due; reads then look at the held writes before the file, and writes go to
 * the file or, when that fails, into the held map. A failed write leaves the open file readable,
 * while a failed read closes it. A successful retry replays the held writes into a newly opened
 * store before that store takes over.
 */
#include "engine/platform/ResilientKeyValueStore.hpp"

#include <chrono>
#include <cstdio>
#include <exception>

namespace stage {

namespace {

// A steady clock does not jump when the system time is changed, so a retry is neither skipped nor
// delayed by that.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ResilientKeyValueStore::ResilientKeyValueStore(std::string path, double retrySeconds, Clock clock)
    : path_(std::move(path)), retrySeconds_(retrySeconds), clock_(clock ? std::move(clock) : steadySeconds) {
    try {
        file_ = KeyValueStore::openFile(path_);
    } catch (const std::exception& error) {
        goOffline(error.what());
    }
}

// Each failure moves the next retry on, but only the first of an outage prints. With retrySeconds
// 2, a failure at 10.0 allows the next try from 12.0.
void ResilientKeyValueStore::goOffline(const std::string& why) const {
    nextRetry_ = clock_() + retrySeconds_;
    if (offline_) return;
    offline_ = true;
    std::string reason = why;
    // The message below has its own opening, so the store's prefix is cut to avoid two in a row.
    if (const std::string prefix = "key-value store: "; reason.rfind(prefix, 0) == 0)
        reason.erase(0, prefix.size());
    std::fprintf(stderr,
                 "saved state: %s; playing on, but nothing will be kept until \"%s\" can be written\n",
                 reason.c_str(), path_.c_str());
}

void ResilientKeyValueStore::retryIfDue() const {
    if (!offline_ || clock_() < nextRetry_) return;
    // Set before the attempt, so a failed one also waits the full interval and the calls in
    // between do not each try to open the file.
    nextRetry_ = clock_() + retrySeconds_;
    try {
        std::unique_ptr<KeyValueStore> fresh = KeyValueStore::openFile(path_);
        std::vector<Entry> entries;
        std::vector<std::string> removals;
        // The map holds one entry per key, so a key is either written or removed here, and the
        // order of the two groups does not matter.
        for (const auto& [key, held] : held_) {
            if (held.value)
                entries.push_back({key, *held.value, held.keepExisting});
            else
                removals.push_back(key);
        }
        fresh->setAll(entries);
        for (const std::string& key : removals)
            fresh->remove(key);
        // Reached only when every held write has gone through. An exception earlier leaves held_
        // whole, and the next retry replays it from the start.
        file_ = std::move(fresh);
        held_.clear();
        offline_ = false;
        std::fprintf(stderr, "saved state: \"%s\" can be written again; changes are kept from now on\n",
                     path_.c_str());
    } catch (const std::exception&) {
        // Still out of reach: keep holding, and say nothing more.
    }
}

template <class T, class FromHeld, class FromFile>
T ResilientKeyValueStore::read(const std::string& key, T fallback, FromHeld fromHeld,
                               FromFile fromFile) const {
    retryIfDue();
    // A held write is newer than the file, so it must win. A held removal also answers here,
    // hiding the value the file still has.
    if (auto held = held_.find(key); held != held_.end()) return fromHeld(held->second);
    // The file can still be open while offline, after a failed write; its entries then stay
    // readable.
    if (!file_) return fallback;
    try {
        return fromFile(*file_);
    } catch (const std::exception& error) {
        // A file that cannot even be read (locked past the timeout, gone) is left until the next
        // retry, so later reads do not wait on it again.
        file_.reset();
        goOffline(error.what());
        return fallback;
    }
}

int ResilientKeyValueStore::getInteger(const std::string& key, int defaultValue) const {
    return read(
        key, defaultValue,
        [&](const Held& held) {
            // A held removal and a held text both give the default, matching the typed reads of
            // the file store.
            const int* number = held.value ? std::get_if<int>(&*held.value) : nullptr;
            return number ? *number : defaultValue;
        },
        [&](const KeyValueStore& file) { return file.getInteger(key, defaultValue); });
}

std::string ResilientKeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    return read(
        key, defaultValue,
        [&](const Held& held) {
            const std::string* text = held.value ? std::get_if<std::string>(&*held.value) : nullptr;
            return text ? *text : defaultValue;
        },
        [&](const KeyValueStore& file) { return file.getString(key, defaultValue); });
}

bool ResilientKeyValueStore::contains(const std::string& key) const {
    return read(
        key, false, [](const Held& held) { return held.value.has_value(); },
        [&](const KeyValueStore& file) { return file.contains(key); });
}

std::optional<double> ResilientKeyValueStore::getNumber(const std::string& key) const {
    return read(
        key, std::optional<double>(),
        [](const Held& held) -> std::optional<double> {
            if (!held.value) return std::nullopt;
            if (const int* number = std::get_if<int>(&*held.value)) return *number;
            // Held text goes through the shared parser, so "12" set as text reads as 12 here.
            return numberFromText(std::get<std::string>(*held.value));
        },
        [&](const KeyValueStore& file) { return file.getNumber(key); });
}

void ResilientKeyValueStore::write(const std::function<void(KeyValueStore&)>& toFile,
                                   const std::function<void()>& hold) {
    retryIfDue();
    // While offline, even an open file is passed over. Otherwise a newer value could reach the
    // file first and be overwritten by an older held one at the next retry.
    if (!offline_ && file_) {
        try {
            toFile(*file_);
            return;
        } catch (const std::exception& error) {
            goOffline(error.what());
        }
    }
    // Also reached after a failed file write, so the caller's change is held and no exception
    // comes out.
    hold();
}

void ResilientKeyValueStore::setInteger(const std::string& key, int value) {
    write([&](KeyValueStore& file) { file.setInteger(key, value); },
          [&] { held_[key] = Held{Value(value)}; });
}

void ResilientKeyValueStore::setString(const std::string& key, const std::string& value) {
    write([&](KeyValueStore& file) { file.setString(key, value); }, [&] { held_[key] = Held{Value(value)}; });
}

void ResilientKeyValueStore::remove(const std::string& key) {
    // An empty Held marks the removal. Just erasing the key would let the file's old value show
    // again and survive the retry.
    write([&](KeyValueStore& file) { file.remove(key); }, [&] { held_[key] = Held{}; });
}

void ResilientKeyValueStore::holdEntry(const Entry& entry) {
    if (entry.keepExisting) {
        auto held = held_.find(entry.key);
        // A value already held counts as existing, so the new one is dropped.
        if (held != held_.end() && held->second.value) return;
        if (held == held_.end()) {
            bool there = false;
            try {
                // Asks the file when it is still open. If the file cannot answer, the entry is
                // held with keepExisting: a held 5 reads as 5 for now, but a 90 found in the file
                // at the retry stays 90.
                there = file_ && file_->contains(entry.key);
            } catch (const std::exception&) {
                file_.reset();
            }
            if (there) return;
            // Unknown or absent in the file: written later only where the file still has nothing.
            held_[entry.key] = Held{entry.value, true};
            return;
        }
        // Removed earlier in this run: the entry is gone, so this one is written.
        held_[entry.key] = Held{entry.value, false};
        return;
    }
    held_[entry.key] = Held{entry.value, false};
}

// Entries are held in the order given, so for a repeated key a later plain entry replaces the
// earlier one, while a later keepExisting entry gives way to it.
void ResilientKeyValueStore::setAll(const std::vector<Entry>& entries) {
    write([&](KeyValueStore& file) { file.setAll(entries); },
          [&] {
              for (const Entry& entry : entries)
                  holdEntry(entry);
          });
}

}  // namespace stage
