/*
 * Stores integer and text values under text keys in one SQLite table, through four statements that
 * the constructor compiles and the reads and writes share. A call takes hold of a statement
 * through StatementUse, binds the key, steps the statement and leaves the reset to the guard's
 * destructor, which also runs when fail() throws. Reads share select_ and judge the result by its
 * stored type; writes go through runWrite(). setAll() repeats the write path inside one explicit
 * transaction. The statements belong to the connection, so close() releases them before it.
 */
#include "engine/platform/SqliteKeyValueStore.hpp"

#include <sqlite3.h>

#include <climits>

namespace stage {

namespace {

// Resets a statement and clears its bindings whatever way the scope is left, so the next call
// starts clean and no statement stays open on the database.
class StatementUse {
  public:
    // Binding to a statement that has been stepped but not reset is refused by SQLite, so each use
    // of a shared statement needs its own guard.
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

// The message is copied into the exception before unwinding resets the statement, as the text
// behind sqlite3_errmsg lasts only until a later call on the connection. Without a connection the
// generic text for the code is used. The mask drops the extended part of a code: 2067 (19 + 8·256)
// becomes 19, SQLITE_CONSTRAINT.
[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError("key-value store: " + what + ": " + detail, code & 0xff);
}

// The explicit length keeps zero bytes inside a key, and SQLITE_TRANSIENT makes SQLite copy the
// bytes, so the string need not outlive the call. Parameter indexes start at 1.
void bindKey(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& key) {
    int rc = sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(db, rc, "binding key \"" + key + "\"");
}

}  // namespace

// Works on primary codes, which is what fail() leaves. SQLITE_BUSY, SQLITE_CANTOPEN and
// SQLITE_FULL give false, so a locked file or a full disk does not pass for damage.
bool SqliteError::meansDamagedFile() const {
    // SQLITE_ERROR covers a database that opens but holds some other schema ("entries" with the
    // wrong columns): not ours to read, so it is treated as damaged too.
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT || code_ == SQLITE_ERROR ||
           code_ == SQLITE_FORMAT || code_ == SQLITE_SCHEMA;
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) {
    // The destructor does not run for an object whose constructor throws, so the catch block below
    // has to release whatever was opened by then.
    try {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // A failed open usually still leaves a handle in db_: fail() reads its message from it and
        // close() must free it.
        if (rc != SQLITE_OK) fail(db_, rc, "opening \"" + path + "\"");
        sqlite3_extended_result_codes(db_, 0);
        // Set before the first statement, so the check below also waits for a lock held by another
        // process.
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

        // SQLite reads nothing until the first statement, so a damaged file shows itself here.
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "checking \"" + path + "\"");
        rc = sqlite3_step(check);
        // A sound database answers with the single row "ok"; otherwise the rows describe problems,
        // and the first is enough to reject the file. The verdict is compared before
        // sqlite3_finalize, which frees the text it points to.
        const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        bool healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db_, rc, "checking \"" + path + "\"");
        if (!healthy)
            throw SqliteError("key-value store: \"" + path + "\" failed its integrity check", SQLITE_CORRUPT);

        // The value column has no declared type, so SQLite keeps each value as it was bound: the
        // integer 5 and the text "5" stay distinct, which the type tests in the getters depend on.
        // A table of that name with other columns is left as it is, and preparing the statements
        // then fails with SQLITE_ERROR.
        rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "creating the table in \"" + path + "\"");

        // Compiling a statement looks up the table and its columns, so this has to follow the
        // table's creation.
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
        // When the key exists this changes nothing yet still ends in SQLITE_DONE, so runWrite()
        // counts it as success.
        prepare("INSERT OR IGNORE INTO entries (key, value) VALUES (?1, ?2)", &insertNew_);
    } catch (...) {
        close();
        throw;
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    close();
}

// Also serves a half-finished constructor: finalizing a null statement does nothing. The
// statements go first because sqlite3_close refuses, with SQLITE_BUSY, a connection that still has
// some.
void SqliteKeyValueStore::close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &insertNew_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::runWrite(sqlite3_stmt* statement, const char* what) {
    // None of the write statements returns rows, so one step runs it to the end. Any other result,
    // a lock that outlasted the timeout included, becomes an exception.
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) fail(db_, rc, what);
}

int SqliteKeyValueStore::getInteger(const std::string& key, int defaultValue) const {
    StatementUse use(select_);
    bindKey(db_, select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) fail(db_, rc, "reading \"" + key + "\"");
    // A text such as "12" is not converted; it yields the default just as a missing key does.
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return defaultValue;
    // A value written by someone else may not fit: clamp it rather than keep its low 32 bits
    // (4294967296 must not read as 0).
    sqlite3_int64 value = sqlite3_column_int64(select_, 0);
    // For example, a stored 3000000000 reads as 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Replaces the earlier value whatever its type, since setString() writes through the same
// statement.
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
    // The type is asked before the text is fetched, because a fetch may convert the value and make
    // the type meaningless.
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) return defaultValue;
    // Texts may hold any bytes, zero bytes included: take the stored length, not a C string.
    const unsigned char* text = sqlite3_column_text(select_, 0);
    int length = sqlite3_column_bytes(select_, 0);
    // The result is copied out before the guard resets the statement and invalidates the pointer.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

// More lenient than getInteger(): fractions count, and texts and blobs are handed to
// numberFromText. A missing key and a stored NULL both give nullopt.
std::optional<double> SqliteKeyValueStore::getNumber(const std::string& key) const {
    StatementUse use(select_);
    bindKey(db_, select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail(db_, rc, "reading \"" + key + "\"");
    switch (sqlite3_column_type(select_, 0)) {
        case SQLITE_INTEGER:
            // Integers beyond 2^53 in size may be rounded to the nearest double.
            return static_cast<double>(sqlite3_column_int64(select_, 0));
        case SQLITE_FLOAT:
            return sqlite3_column_double(select_, 0);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // SQLite returns a null pointer for a zero-length blob, hence the test below. The view
            // points into SQLite's memory and is valid only until the guard's reset.
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(select_, 0));
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(select_, 0));
            return bytes ? numberFromText(std::string_view(bytes, size)) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

void SqliteKeyValueStore::setString(const std::string& key, const std::string& value) {
    StatementUse use(upsert_);
    bindKey(db_, upsert_, 1, key);
    int rc = sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(db_, rc, "binding the value of \"" + key + "\"");
    runWrite(upsert_, "writing a text entry");
}

// Only the row's existence counts, so a key holding NULL is present here although getNumber()
// finds no number in it.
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
    // Deleting a missing key also ends in SQLITE_DONE, so it is no error.
    runWrite(delete_, "removing an entry");
}

void SqliteKeyValueStore::setAll(const std::vector<Entry>& entries) {
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through the batch. A failure at this point has no transaction to undo, hence its
    // place outside the try.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db_, rc, "starting a batch of writes");
    try {
        for (const Entry& entry : entries) {
            // Entries apply in order and see earlier ones: a=1 followed by a=2 with keepExisting
            // leaves 1, without it 2.
            sqlite3_stmt* statement = entry.keepExisting ? insertNew_ : upsert_;
            // Scoped to one iteration, so the statement is reset before the next entry binds it
            // and before COMMIT.
            StatementUse use(statement);
            bindKey(db_, statement, 1, entry.key);
            if (const int* number = std::get_if<int>(&entry.value)) {
                rc = sqlite3_bind_int(statement, 2, *number);
            } else {
                const std::string& text = std::get<std::string>(entry.value);
                rc = sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) fail(db_, rc, "binding the value of \"" + entry.key + "\"");
            runWrite(statement, "writing a batch entry");
        }
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "committing a batch of writes");
    } catch (...) {
        // A failed COMMIT may already have rolled back; a second ROLLBACK is then a harmless no-op.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The exception already carries its own copy of the error text, so the ROLLBACK cannot
        // replace it.
        throw;
    }
}

}  // namespace stage
