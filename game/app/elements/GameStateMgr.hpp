// GameStateMgr keeps the game's saved state: a few named files, each one table, cached in memory
// once loaded and stored whole as one serialized text under "<file name><VERSION>" in the
// key-value store. Every change through setData / setValue is written at once.
//
// Readers get the cached table itself: changing it changes the cache, and the change is stored
// with the next save of that file. A stored text that cannot be read back as a table loads as an
// empty file; the unreadable text is first kept under "<key>.damaged-<n>" so the next save does
// not destroy it.
//
// A missing file name (empty), key (nil) or table is a programming error: stage::Error with
// "fileName is nil", "key is nil" or "data is nil".
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app/common/Value.hpp"
#include "engine/platform/KeyValueStore.hpp"

class GameStateMgr {
  public:
    // store must outlive this object. gameStateKey is the deployment's state key; it has no effect
    // on how the state is stored (the files are plain text whatever its value).
    explicit GameStateMgr(stage::KeyValueStore& store, std::string gameStateKey = {});

    // First-run initialisation: when the entry VER_DAT is missing or reads as the number 0, writes
    // the files of DATS_CONFIG with their DATS_INIT_CONFIG values, all in one transaction and
    // leaving any file that is already there as it is; otherwise writes nothing.
    void initFile();
    // The same with another list of files: the first name is the version entry and its initial
    // value the version; later files get their table serialized, or a number as its text.
    void initFile(std::span<const std::string_view> dats, std::span<const orv::Value> initValues);

    // The file's table (loaded on first use).
    orv::Value getData(std::string_view fileName);
    // Replaces the file's table by data (which becomes the cached table) and saves the file.
    void setData(std::string_view fileName, const orv::Value& data);

    // The entry, or nil.
    orv::Value getValue(std::string_view fileName, const orv::Value& key);
    // The typed getters return the stored value as it is, never converted; only a missing entry
    // (or false) gets the default: 0, the empty text, false, or a new empty table that is not
    // stored until it is set.
    orv::Value getInteger(std::string_view fileName, const orv::Value& key);
    orv::Value getInt(std::string_view fileName, const orv::Value& key) { return getInteger(fileName, key); }
    orv::Value getString(std::string_view fileName, const orv::Value& key);
    orv::Value getBool(std::string_view fileName, const orv::Value& key);
    orv::Value getTable(std::string_view fileName, const orv::Value& key);
    // Sets the entry (nil removes it) and saves the file.
    void setValue(std::string_view fileName, const orv::Value& key, orv::Value value);

    // Receives the two debug lines of every save (the key, then the written text). The start-up
    // code routes them to the debug console; without a sink they are dropped.
    void setDebugLog(std::function<void(const std::string& line)> sink) { debugLog_ = std::move(sink); }

    const std::string& gameStateKey() const { return gameStateKey_; }

  private:
    stage::KeyValueStore& store_;
    std::string gameStateKey_;
    std::function<void(const std::string&)> debugLog_;
    // File name -> its table, filled on first use and never emptied.
    std::map<std::string, orv::Value, std::less<>> AllData;

    // The cached table of the file, loaded on first use.
    const orv::Value& file(std::string_view fileName);
    struct Saved {
        std::string key;
        std::string text;
    };
    Saved save(std::string_view fileName);
    void logSave(const Saved& saved);
    void keepUnreadable(const std::string& key, const std::string& text);
};
