// KeyValueStore: the game's small persistent store of integer and text entries.
//
// Every write is its own transaction, so a crash never leaves a half-written entry. The desktop
// store is one SQLite file in the user's data folder; tests use the in-memory store, which behaves
// the same but keeps nothing after it is destroyed. Reads of a missing key return the default.
//
// An entry holds either an integer or a text, whichever was written last. Reads are typed: asking
// for an integer where a text is stored (or the other way round) gives the default, never a guess.
// All calls come from the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stage {

// The largest saved-state file (or companion) opened, bytes; the game's own stays a few KB.
inline constexpr std::uintmax_t STORE_FILE_LIMIT = 64u << 20;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual int getInteger(const std::string& key, int defaultValue = 0) const = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool contains(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;

    // The entry read as a number whatever way it was stored: an integer or a real as it is, a text
    // (or bytes) that spell one decimal number as that number. Nothing for a missing entry, an
    // empty value or a text that is not a number.
    virtual std::optional<double> getNumber(const std::string& key) const = 0;

    // One write of a batch. With keepExisting, an entry that is already there stays as it is.
    struct Entry {
        std::string key;
        std::variant<int, std::string> value;
        bool keepExisting = false;
    };
    // Writes every entry in one transaction: after a crash or a failure either all of them are
    // stored or none is.
    virtual void setAll(const std::vector<Entry>& entries) = 0;

    // Opens (creating when needed, parent folders included) the SQLite store at path. A damaged
    // file is moved aside to "<path>.damaged-<n>" (kept, never deleted) and a fresh store is
    // started, with a console line on stderr. Throws stage::Error when the file cannot be opened
    // or created at all (for example a folder without write permission), and, leaving them as
    // they are, when the file or one of SQLite's companions ("-journal", "-wal", "-shm") is not a
    // regular file (a FIFO would hang the open) or is larger than STORE_FILE_LIMIT.
    static std::unique_ptr<KeyValueStore> openFile(const std::string& path);

    // The store a game plays with: the file at path when it can be opened and written, and memory
    // while it cannot. It never throws: what goes wrong is said once on stderr, what is written
    // meanwhile is kept in memory, and the file is tried again (at most every retrySeconds) on
    // later use; once it works, what was kept in memory is written to it.
    static std::unique_ptr<KeyValueStore> openForPlay(const std::string& path, double retrySeconds = 2.0);

    // A store that lives only in memory (tests). Same engine and rules as the file store.
    static std::unique_ptr<KeyValueStore> inMemory();

    // The store the game uses; set at start-up by the application (or a test fixture). Until one
    // is set, shared() hands out an in-memory store, so nothing written before that point survives
    // the process. setShared(nullptr) drops the current store (the next shared() makes a fresh
    // in-memory one). The store is owned here; references from shared() stay valid until the next
    // setShared().
    static KeyValueStore& shared();
    static void setShared(std::unique_ptr<KeyValueStore> store);
};

// A text read as one decimal number (blanks around it allowed, an optional sign, fraction and
// exponent), as getNumber reads a text entry; nothing when it is not exactly one number.
std::optional<double> numberFromText(std::string_view text);

}  // namespace stage
