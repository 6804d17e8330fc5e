// SqliteKeyValueStore: the KeyValueStore kept in one SQLite database (a file, or memory for tests).
//
// One table, "entries", maps a text key to an integer or a text value. The statements are prepared
// once and every value reaches SQLite as a bound parameter. Each write runs in SQLite's autocommit
// mode, which makes it one transaction of its own; setAll wraps its entries in one. Another process
// holding the file is waited for up to BUSY_TIMEOUT_MS before a write or a read gives up.
#pragma once

#include <string>

#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace stage {

// A failure reported by SQLite, with its primary result code (SQLITE_NOTADB, SQLITE_CANTOPEN, ...).
class SqliteError : public Error {
  public:
    SqliteError(const std::string& message, int code) : Error(message), code_(code) {}
    int code() const { return code_; }

    // True for the codes that mean "this file is not a usable store" rather than "the file system
    // said no": such a file may be moved aside and replaced by a fresh store.
    bool meansDamagedFile() const;

  private:
    int code_;
};

class SqliteKeyValueStore final : public KeyValueStore {
  public:
    // Opens the database at path (":memory:" for a private in-memory one), checks it and makes sure
    // the table exists. Throws SqliteError when that fails; the caller decides what it means.
    explicit SqliteKeyValueStore(const std::string& path);
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int getInteger(const std::string& key, int defaultValue = 0) const override;
    void setInteger(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool contains(const std::string& key) const override;
    void remove(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) const override;
    void setAll(const std::vector<Entry>& entries) override;

    static constexpr int BUSY_TIMEOUT_MS = 1000;

  private:
    void close();
    void runWrite(sqlite3_stmt* statement, const char* what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* insertNew_ = nullptr;
};

}  // namespace stage
