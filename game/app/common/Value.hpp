// orv::Value is the game's dynamic value: the saved state, its serializer and the table utilities all
// speak it. A value is nil, a number (double), a boolean, a text or a table.
//
// Tables are shared by reference: copying a Value that holds a table copies the handle, not the
// entries, so a reader of the saved state that changes a table changes the cached file itself (that
// is how the store works). Use shallowcopy() (app/common/Utils.hpp) for a separate table. A table
// must never contain itself: the handles would keep each other alive and serialize() refuses it.
//
// Table keys are numbers, booleans or texts. Entries iterate in a fixed order: numbers ascending
// (so a list comes in index order), then false, true, then texts by byte order. The same entries
// therefore always serialize to the same text, whatever order they were set in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace orv {

class Table;

class Value {
  public:
    enum class Type { Nil, Number, Boolean, String, Table };

    Value() = default;
    Value(std::nullptr_t) {}
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Value(T number)
        : data_(static_cast<double>(number)) {}
    Value(bool boolean) : data_(boolean) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    // Without this, any other pointer would quietly become a boolean.
    Value(const void*) = delete;
    // A null handle makes nil.
    Value(std::shared_ptr<Table> table);
    // Out of line on purpose: inlined into every caller, the variant's destructor sets off GCC's
    // maybe-uninitialized false positive in optimised sanitizer builds.
    ~Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    // A new empty table, or one holding the given entries (a nil value leaves its key out).
    static Value table();
    static Value table(std::initializer_list<std::pair<Value, Value>> entries);
    // A new table with the keys 1..n.
    static Value list(std::initializer_list<Value> elements);

    Type type() const { return static_cast<Type>(data_.index()); }
    // "nil", "number", "boolean", "string" or "table".
    const char* typeName() const;
    bool isNil() const { return type() == Type::Nil; }
    bool isNumber() const { return type() == Type::Number; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isString() const { return type() == Type::String; }
    bool isTable() const { return type() == Type::Table; }
    // Everything but nil and false counts as true.
    bool truthy() const { return !isNil() && !(isBool() && !std::get<bool>(data_)); }

    // Typed access; asking for the wrong type is a programming error (stage::Error).
    double asNumber() const;
    bool asBool() const;
    const std::string& asString() const;
    Table& asTable() const;
    const std::shared_ptr<Table>& tablePtr() const;

    // Table shortcuts: the value must be a table (stage::Error otherwise).
    Value get(const Value& key) const;
    void set(const Value& key, Value value) const;

    // Numbers, booleans and texts compare by value (no conversions: 1 is not "1"); tables compare
    // by identity. sameContents() compares tables entry by entry.
    friend bool operator==(const Value& a, const Value& b);

  private:
    std::variant<std::monostate, double, bool, std::string, std::shared_ptr<Table>> data_;
};

// Deep comparison: tables are equal when they hold equal keys with sameContents values.
bool sameContents(const Value& a, const Value& b);

// The order in which a table keeps its keys (see the header comment).
struct KeyOrder {
    bool operator()(const Value& a, const Value& b) const;
};

// A table: entries from keys (number, boolean, text) to non-nil values.
class Table {
  public:
    using Entries = std::map<Value, Value, KeyOrder>;
    using const_iterator = Entries::const_iterator;

    // The entry under key, nil when there is none (also for a nil key).
    Value get(const Value& key) const;
    // Sets the entry; a nil value removes it. A nil, NaN or table key is a programming error.
    // Removing the entry that an iteration stands on invalidates only that iterator.
    void set(const Value& key, Value value);
    bool contains(const Value& key) const;

    // Number of entries.
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Length as a list: the largest n such that the keys 1..n are all present.
    std::size_t length() const;
    // Sets the entry length() + 1.
    void append(Value value);

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    Entries entries_;
};

}  // namespace orv
