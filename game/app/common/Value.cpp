/*
 * Implements the dynamic value and its table. A Value keeps its content in one variant, and the
 * typed accessors check the kind before they read it, throwing stage::Error on a mismatch. Table
 * work goes through asTable() to the shared Table, whose map is sorted by KeyOrder. Table::set()
 * turns away nil, NaN and table keys and stores no nil value; lookup, comparison and length() rely
 * on that.
 */
#include "app/common/Value.hpp"

#include <cmath>
#include <string>

#include "engine/core/ErrorGuard.hpp"

namespace orv {

namespace {

[[noreturn]] void wrongType(const char* expected, const Value& got) {
    throw stage::Error(std::string(expected) + " expected, got " + got.typeName());
}

// Rank of a key's kind in the table order: numbers, then booleans, then texts.
int kindRank(const Value& key) {
    // Nil and tables share the last rank. Table::set() refuses both as keys, so they get here only
    // as search keys, and a search for them finds nothing.
    switch (key.type()) {
        case Value::Type::Number:
            return 0;
        case Value::Type::Boolean:
            return 1;
        case Value::Type::String:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

Value::Value(std::shared_ptr<Table> table) {
    if (table) data_ = std::move(table);
}

Value::~Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;

Value Value::table() {
    return Value(std::make_shared<Table>());
}

// Entries are set in the order given, so a repeated key keeps its last value, and a later nil
// removes an earlier entry.
Value Value::table(std::initializer_list<std::pair<Value, Value>> entries) {
    Value result = table();
    for (const auto& [key, value] : entries)
        result.set(key, value);
    return result;
}

Value Value::list(std::initializer_list<Value> elements) {
    Value result = table();
    // The index advances for nil elements too, so they leave gaps: elements 5, nil, 7 give keys 1
    // and 3, size() 2 and length() 1.
    double index = 1;
    for (const Value& element : elements)
        result.set(index++, element);
    return result;
}

const char* Value::typeName() const {
    switch (type()) {
        case Type::Nil:
            return "nil";
        case Type::Number:
            return "number";
        case Type::Boolean:
            return "boolean";
        case Type::String:
            return "string";
        case Type::Table:
            return "table";
    }
    return "nil";
}

double Value::asNumber() const {
    if (!isNumber()) wrongType("number", *this);
    return std::get<double>(data_);
}

bool Value::asBool() const {
    if (!isBool()) wrongType("boolean", *this);
    return std::get<bool>(data_);
}

const std::string& Value::asString() const {
    if (!isString()) wrongType("string", *this);
    return std::get<std::string>(data_);
}

// Const covers only the handle: the entries can be changed through a const Value, which is why
// Value::set() is const as well.
Table& Value::asTable() const {
    return *tablePtr();
}

const std::shared_ptr<Table>& Value::tablePtr() const {
    if (!isTable()) wrongType("table", *this);
    return std::get<std::shared_ptr<Table>>(data_);
}

Value Value::get(const Value& key) const {
    return asTable().get(key);
}

void Value::set(const Value& key, Value value) const {
    asTable().set(key, std::move(value));
}

// Variant comparison looks at the kind first, then the content. Two nils are equal, table handles
// compare by address, and a NaN number is unequal even to itself.
bool operator==(const Value& a, const Value& b) {
    return a.data_ == b.data_;
}

bool sameContents(const Value& a, const Value& b) {
    if (!a.isTable() || !b.isTable()) return a == b;
    const Table& ta = a.asTable();
    const Table& tb = b.asTable();
    if (&ta == &tb) return true;
    if (ta.size() != tb.size()) return false;
    for (const auto& [key, value] : ta) {
        // With equal sizes, looking up ta's keys in tb is enough. A key that tb lacks yields nil,
        // which cannot match because stored values are never nil.
        if (!sameContents(value, tb.get(key))) return false;
    }
    return true;
}

// The map treats two keys as the same when neither sorts before the other, so this must stay a
// strict ordering: equal keys have to give false both ways.
bool KeyOrder::operator()(const Value& a, const Value& b) const {
    const int ra = kindRank(a);
    const int rb = kindRank(b);
    if (ra != rb) return ra < rb;
    switch (a.type()) {
        case Value::Type::Number:
            return a.asNumber() < b.asNumber();
        case Value::Type::Boolean:
            return !a.asBool() && b.asBool();
        case Value::Type::String:
            return a.asString() < b.asString();
        default:
            return false;
    }
}

namespace {

// NaN compares unordered with everything, so it must never reach the map's search.
bool searchable(const Value& key) {
    return !(key.isNumber() && std::isnan(key.asNumber()));
}

}  // namespace

Value Table::get(const Value& key) const {
    // Without this test a NaN key would seem equivalent to a number key, and find() could return
    // that unrelated entry.
    if (!searchable(key)) return Value();
    const auto found = entries_.find(key);
    return found == entries_.end() ? Value() : found->second;
}

void Table::set(const Value& key, Value value) {
    if (key.isNil()) throw stage::Error("table index is nil");
    if (key.isNumber() && std::isnan(key.asNumber())) throw stage::Error("table index is NaN");
    if (key.isTable()) throw stage::Error("table index is a table (only numbers, booleans and texts)");
    // Storing nil means removal; erasing an absent key does nothing.
    if (value.isNil()) {
        entries_.erase(key);
        return;
    }
    // Keep one spelling of zero as the key, so -0 and 0 name the same entry as they compare equal.
    if (key.isNumber() && key.asNumber() == 0) {
        entries_.insert_or_assign(Value(0.0), std::move(value));
        return;
    }
    entries_.insert_or_assign(key, std::move(value));
}

bool Table::contains(const Value& key) const {
    return searchable(key) && entries_.find(key) != entries_.end();
}

std::size_t Table::length() const {
    // Numbers sort first and ascending, so the keys 1, 2, 3, ... sit next to each other.
    std::size_t n = 0;
    // Starting at key 1 skips zero and negative keys. With keys 0, 1, 2, 4 the walk counts 1 and
    // 2, then stops at 4 because 3 was due, giving 2.
    for (auto it = entries_.lower_bound(Value(1.0)); it != entries_.end() && it->first.isNumber(); ++it) {
        if (it->first.asNumber() != static_cast<double>(n + 1)) break;
        ++n;
    }
    return n;
}

// Fills the first gap rather than going after the highest key: with keys 1, 2, 4 the new value
// lands at 3, and length() becomes 4. Appending nil changes nothing.
void Table::append(Value value) {
    set(static_cast<double>(length() + 1), std::move(value));
}

}  // namespace orv
