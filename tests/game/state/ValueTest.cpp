/*
 * Checks the dynamic value type and its table: how values compare, which count as true, what
 * access as the wrong type does, and how a table orders, counts and refuses keys. Plain C++
 * literals convert to values, so numbers, strings and booleans serve as keys and contents alike.
 * The tests share no state.
 */
#include "app/common/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/ErrorGuard.hpp"

using orv::Value;

TEST(Value, ComparesScalarsByValueAndTablesByIdentity) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(0), Value(false));
    EXPECT_EQ(Value(), Value(nullptr));
    const Value a = Value::list({1});
    const Value b = Value::list({1});
    // A value rebuilt from the same table pointer is equal to a, while b holds the same contents
    // in a table of its own.
    EXPECT_EQ(a, Value(a.tablePtr()));
    EXPECT_NE(a, b);
    EXPECT_TRUE(orv::sameContents(a, b));
    EXPECT_FALSE(orv::sameContents(a, Value::list({1, 2})));
}

TEST(Value, OnlyNilAndFalseAreFalse) {
    EXPECT_FALSE(Value().truthy());
    EXPECT_FALSE(Value(false).truthy());
    EXPECT_TRUE(Value(0).truthy());
    EXPECT_TRUE(Value("").truthy());
    EXPECT_TRUE(Value::table().truthy());
}

TEST(Value, WrongTypeAccessIsAnError) {
    EXPECT_THROW(Value("5").asNumber(), stage::Error);
    EXPECT_THROW(Value(5).asString(), stage::Error);
    EXPECT_THROW(Value().asTable(), stage::Error);
    EXPECT_THROW(Value(5).get(1), stage::Error);
}

TEST(Table, KeepsKeysInOneOrderWhateverTheOrderOfSetting) {
    const Value t = Value::table();
    for (const Value& key :
         {Value("b"), Value(3), Value(true), Value(1), Value("a"), Value(2), Value(false)}) {
        t.set(key, 0);
    }
    std::vector<Value> keys;
    for (const auto& [key, value] : t.asTable())
        keys.push_back(key);
    // Numbers come first in rising order, then false and true, then strings in alphabetical order.
    const std::vector<Value> expected = {1, 2, 3, false, true, "a", "b"};
    EXPECT_EQ(keys, expected);
}

TEST(Table, SetGetRemoveAndLength) {
    orv::Table t;
    t.append("a");
    t.append("b");
    t.set(4, "d");
    // The length is the unbroken run of keys from 1, the size counts every entry: keys 1, 2 and 4
    // give 2 and 3. Filling key 3 joins the run up to 4.
    EXPECT_EQ(t.length(), 2u);
    EXPECT_EQ(t.size(), 3u);
    t.set(3, "c");
    EXPECT_EQ(t.length(), 4u);
    t.set(2, Value());  // nil removes
    EXPECT_FALSE(t.contains(2));
    // Keys 3 and 4 remain, but the run now stops after 1.
    EXPECT_EQ(t.length(), 1u);
    EXPECT_EQ(t.get(4), Value("d"));
    EXPECT_TRUE(t.get("missing").isNil());
    EXPECT_TRUE(t.get(Value()).isNil());
    // -0 and 0 are one key.
    t.set(-0.0, "zero");
    t.set(0.0, "zero again");
    // The entries are 0, 1, 3 and 4; the second write replaced the first.
    EXPECT_EQ(t.size(), 4u);
    EXPECT_EQ(t.get(-0.0), Value("zero again"));
    // 0.5 sits between the list keys but is no list element.
    t.set(0.5, "half");
    EXPECT_EQ(t.length(), 1u);
}

TEST(Table, RejectsKeysThatCannotBeKeys) {
    orv::Table t;
    EXPECT_THROW(t.set(Value(), 1), stage::Error);
    EXPECT_THROW(t.set(std::nan(""), 1), stage::Error);
    EXPECT_THROW(t.set(Value::table(), 1), stage::Error);
    // A refused key leaves the table unchanged, and reading with NaN gives nil where setting
    // throws.
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t.get(std::nan("")).isNil());
}
