#include "app/elements/GameStateMgr.hpp"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/Serializer.hpp"
#include "app/elements/StateConfig.hpp"
#include "engine/core/ErrorGuard.hpp"

namespace {

std::string storeKey(std::string_view fileName) {
    return std::string(fileName) + std::to_string(VERSION);
}

}  // namespace

GameStateMgr::GameStateMgr(stage::KeyValueStore& store, std::string gameStateKey)
    : store_(store), gameStateKey_(std::move(gameStateKey)) {}

void GameStateMgr::initFile() {
    initFile(DATS_CONFIG, DATS_INIT_CONFIG);
}

void GameStateMgr::initFile(std::span<const std::string_view> dats, std::span<const orv::Value> initValues) {
    STAGE_ASSERT(!dats.empty() && dats.size() == initValues.size(),
                 "initFile: every file needs its initial value");
    const std::string versionKey(dats[0]);
    // The version is read as a number however it was stored (text "1", a real, a value past 32
    // bits); only a missing entry, an empty one or a zero means a first run.
    const std::optional<double> stored = store_.getNumber(versionKey);
    if (stored && *stored != 0) return;

    // One transaction, so a kill in the middle cannot leave the version without its files. A file
    // that is already there (an earlier run whose version entry went bad) is kept as it is.
    const double version = initValues[0].asNumber();
    std::vector<stage::KeyValueStore::Entry> entries;
    entries.push_back({versionKey, static_cast<int>(version), false});
    for (std::size_t i = 1; i < dats.size(); ++i) {
        const std::string key = std::string(dats[i]) + orv::numberText(version);
        const orv::Value& initial = initValues[i];
        if (initial.isTable()) {
            entries.push_back({key, *orv::serialize(initial), true});
        } else if (initial.isNumber()) {
            entries.push_back({key, orv::numberText(initial.asNumber()), true});
        }
    }
    store_.setAll(entries);
}

const orv::Value& GameStateMgr::file(std::string_view fileName) {
    STAGE_ASSERT(!fileName.empty(), "fileName is nil");
    auto cached = AllData.find(fileName);
    if (cached == AllData.end()) {
        const std::string key = storeKey(fileName);
        const std::string text = store_.getString(key);
        orv::Value data = orv::unserialize(std::string_view(text));
        if (!data.isTable()) {
            if (!text.empty()) keepUnreadable(key, text);
            data = orv::Value::table();
        }
        cached = AllData.emplace(std::string(fileName), std::move(data)).first;
    }
    return cached->second;
}

void GameStateMgr::keepUnreadable(const std::string& key, const std::string& text) {
    for (int n = 1;; ++n) {
        const std::string aside = key + ".damaged-" + std::to_string(n);
        if (store_.contains(aside)) continue;
        store_.setString(aside, text);
        std::fprintf(stderr,
                     "saved state: \"%s\" could not be read; kept it as \"%s\" and started the file empty\n",
                     key.c_str(), aside.c_str());
        return;
    }
}

GameStateMgr::Saved GameStateMgr::save(std::string_view fileName) {
    Saved saved{storeKey(fileName), *orv::serialize(AllData.find(fileName)->second)};
    store_.setString(saved.key, saved.text);
    return saved;
}

void GameStateMgr::logSave(const Saved& saved) {
    if (!debugLog_) return;
    debugLog_(saved.key);
    debugLog_(saved.text);
}

orv::Value GameStateMgr::getData(std::string_view fileName) {
    return file(fileName);
}

void GameStateMgr::setData(std::string_view fileName, const orv::Value& data) {
    STAGE_ASSERT(!fileName.empty(), "fileName is nil");
    STAGE_ASSERT(data.isTable(), "data is nil");
    // Written first: a table that cannot be written or stored replaces nothing.
    const Saved saved{storeKey(fileName), *orv::serialize(data)};
    store_.setString(saved.key, saved.text);
    AllData.insert_or_assign(std::string(fileName), data);
    logSave(saved);
}

orv::Value GameStateMgr::getValue(std::string_view fileName, const orv::Value& key) {
    STAGE_ASSERT(!fileName.empty(), "fileName is nil");
    STAGE_ASSERT(!key.isNil(), "key is nil");
    return file(fileName).get(key);
}

orv::Value GameStateMgr::getInteger(std::string_view fileName, const orv::Value& key) {
    orv::Value value = getValue(fileName, key);
    return value.truthy() ? value : orv::Value(0);
}

orv::Value GameStateMgr::getString(std::string_view fileName, const orv::Value& key) {
    orv::Value value = getValue(fileName, key);
    return value.truthy() ? value : orv::Value("");
}

orv::Value GameStateMgr::getBool(std::string_view fileName, const orv::Value& key) {
    orv::Value value = getValue(fileName, key);
    return value.isNil() ? orv::Value(false) : value;
}

orv::Value GameStateMgr::getTable(std::string_view fileName, const orv::Value& key) {
    orv::Value value = getValue(fileName, key);
    return value.truthy() ? value : orv::Value::table();
}

void GameStateMgr::setValue(std::string_view fileName, const orv::Value& key, orv::Value value) {
    STAGE_ASSERT(!fileName.empty(), "fileName is nil");
    STAGE_ASSERT(!key.isNil(), "key is nil");
    orv::Table& table = file(fileName).asTable();
    // A value that cannot be written (a NaN, a table that would contain itself) must not stay in
    // the cache, or the cache and the store would differ; the old entry comes back.
    struct Restore {
        orv::Table& table;
        const orv::Value& key;
        orv::Value previous;
        bool done = false;
        ~Restore() {
            if (!done) table.set(key, std::move(previous));
        }
    };
    orv::Value previous = table.get(key);
    table.set(key, std::move(value));  // a bad key throws here, with nothing changed
    Restore restore{table, key, std::move(previous)};
    const Saved saved = save(fileName);
    restore.done = true;
    logSave(saved);
}
