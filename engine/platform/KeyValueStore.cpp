#include "engine/platform/KeyValueStore.hpp"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/core/DecimalText.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/ResilientKeyValueStore.hpp"
#include "engine/platform/SqliteKeyValueStore.hpp"

namespace stage {

namespace {

namespace fs = std::filesystem;

std::unique_ptr<KeyValueStore>& sharedSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

// SQLite keeps a rollback journal (or WAL files) next to the database. They belong to the damaged
// file: left behind, a hot journal would be replayed into the fresh store.
const char* const COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

// Moves the damaged file (and its companions) to the first free "<path>.damaged-<n>".
std::string moveAside(const std::string& path) {
    // Counts up until a name is free, so earlier damaged copies are not overwritten: with
    // "save.db.damaged-1" present, the next is "save.db.damaged-2".
    for (int n = 1;; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        fs::rename(path, aside, ec);
        if (ec)
            throw Error("key-value store: cannot move the damaged \"" + path + "\" aside: " + ec.message());
        for (const char* suffix : COMPANION_SUFFIXES) {
            // The suffix goes after the new name ("save.db.damaged-1-journal"), so the companions
            // still match the moved database by SQLite's naming.
            std::string companion = path + suffix;
            if (fs::exists(companion, ec)) fs::rename(companion, aside + suffix, ec);
        }
        return aside;
    }
}

// SQLite opens the file and its companions blocking and reads the whole file to check it: a FIFO
// in their place would hang the start, a device or a sparse giant would never be done. Such a
// store is refused before SQLite sees it; what is there is left alone.
void refuseSpecialFiles(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::string file = path + suffix;
        std::error_code ec;
        fs::file_status status = fs::status(file, ec);
        if (ec || status.type() == fs::file_type::not_found) continue;
        if (status.type() != fs::file_type::regular)
            throw Error("key-value store: \"" + file + "\" is not a regular file");
        if (std::uintmax_t size = fs::file_size(file, ec); !ec && size > STORE_FILE_LIMIT)
            throw Error("key-value store: \"" + file + "\" is " + std::to_string(size) +
                        " bytes, more than the " + std::to_string(STORE_FILE_LIMIT) +
                        " a saved state may be");
    }
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec)
            throw Error("key-value store: cannot create the folder \"" + parent.string() +
                        "\": " + ec.message());
    }
    refuseSpecialFiles(path);
    try {
        return std::make_unique<SqliteKeyValueStore>(path);
    } catch (const SqliteError& error) {
        if (!error.meansDamagedFile()) throw;
        std::string aside = moveAside(path);
        std::cerr << "key-value store: \"" << path << "\" is damaged (" << error.what() << "); kept it as \""
                  << aside << "\" and started a fresh store\n";
        return std::make_unique<SqliteKeyValueStore>(path);
    }
}

std::unique_ptr<KeyValueStore> KeyValueStore::openForPlay(const std::string& path, double retrySeconds) {
    return std::make_unique<ResilientKeyValueStore>(path, retrySeconds);
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    // SQLite's special name for a database without a file; going through openFile would treat it
    // as a path.
    return std::make_unique<SqliteKeyValueStore>(":memory:");
}

KeyValueStore& KeyValueStore::shared() {
    auto& store = sharedSlot();
    if (!store) store = inMemory();
    return *store;
}

void KeyValueStore::setShared(std::unique_ptr<KeyValueStore> store) {
    sharedSlot() = std::move(store);
}

std::optional<double> numberFromText(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    double number = 0;
    auto [end, ec] = readDecimal(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || std::isnan(number)) return std::nullopt;
    return number;
}

}  // namespace stage
