#include "engine/platform/SqliteKeyValueStore.hpp"

#include <sqlite3.h>

namespace stage {

namespace {

// Resets a statement and clears its bindings whatever way the scope is left, so the next call
// starts clean and no statement stays open on the database.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError("key-value store: " + what + ": " + detail, code & 0xff);
}

void bindKey(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& key) {
    int rc = sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(db, rc, "binding key \"" + key + "\"");
}

}  // namespace

bool SqliteError::meansDamagedFile() const {
    // SQLITE_ERROR covers a database that opens but holds some other schema ("entries" with the
    // wrong columns): not ours to read, so it is treated as damaged too.
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT || code_ == SQLITE_ERROR ||
           code_ == SQLITE_FORMAT || code_ == SQLITE_SCHEMA;
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) {
    try {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "opening \"" + path + "\"");
        sqlite3_extended_result_codes(db_, 0);

        // SQLite reads nothing until the first statement, so a damaged file shows itself here.
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "checking \"" + path + "\"");
        rc = sqlite3_step(check);
        const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        bool healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db_, rc, "checking \"" + path + "\"");
        if (!healthy)
            throw SqliteError("key-value store: \"" + path + "\" failed its integrity check", SQLITE_CORRUPT);

        rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "creating the table in \"" + path + "\"");

        auto prepare = [&](const char* sql, sqlite3_stmt** out) {
            int prc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
            if (prc != SQLITE_OK) fail(db_, prc, "preparing statements for \"" + path + "\"");
        };
        prepare("SELECT value FROM entries WHERE key = ?1", &select_);
        prepare(
            "INSERT INTO entries (key, value) VALUES (?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &upsert_);
        prepare("DELETE FROM entries WHERE key = ?1", &delete_);
    } catch (...) {
        close();
        throw;
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    close();
}

void SqliteKeyValueStore::close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::runWrite(sqlite3_stmt* statement, const char* what) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) fail(db_, rc, what);
}

int SqliteKeyValueStore::getInteger(const std::string& key, int defaultValue) const {
    StatementUse use(select_);
    bindKey(db_, select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) fail(db_, rc, "reading \"" + key + "\"");
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return defaultValue;
    return sqlite3_column_int(select_, 0);
}

void SqliteKeyValueStore::setInteger(const std::string& key, int value) {
    StatementUse use(upsert_);
    bindKey(db_, upsert_, 1, key);
    int rc = sqlite3_bind_int(upsert_, 2, value);
    if (rc != SQLITE_OK) fail(db_, rc, "binding the value of \"" + key + "\"");
    runWrite(upsert_, "writing an integer entry");
}

std::string SqliteKeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    StatementUse use(select_);
    bindKey(db_, select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) fail(db_, rc, "reading \"" + key + "\"");
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) return defaultValue;
    // Texts may hold any bytes, zero bytes included: take the stored length, not a C string.
    const unsigned char* text = sqlite3_column_text(select_, 0);
    int length = sqlite3_column_bytes(select_, 0);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

void SqliteKeyValueStore::setString(const std::string& key, const std::string& value) {
    StatementUse use(upsert_);
    bindKey(db_, upsert_, 1, key);
    int rc = sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(db_, rc, "binding the value of \"" + key + "\"");
    runWrite(upsert_, "writing a text entry");
}

bool SqliteKeyValueStore::contains(const std::string& key) const {
    StatementUse use(select_);
    bindKey(db_, select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db_, rc, "reading \"" + key + "\"");
    return rc == SQLITE_ROW;
}

void SqliteKeyValueStore::remove(const std::string& key) {
    StatementUse use(delete_);
    bindKey(db_, delete_, 1, key);
    runWrite(delete_, "removing an entry");
}

}  // namespace stage
