/*
 * Fixes the exact text that values are written as, and the wider range of texts that the reader
 * accepts. Tables are written one entry per line, with keys in brackets and a comma after each
 * entry, in the style of Lua. The reader takes exactly one value and runs nothing: text that isn't
 * one value gives nil. A value that could not be read back is refused with an error when it is
 * written.
 */
#include "app/common/Serializer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ErrorGuard.hpp"

using orv::serialize;
using orv::unserialize;
using orv::Value;

namespace {

// One value with the only text it may be written as. Saved files depend on this form, so a changed
// text here means a changed file format.
struct Written {
    const char* what;
    Value value;
    std::string text;
};

// Numbers carry at most 14 significant digits. A whole number of 14 digits is written out, while
// 123456789012350 has 15 and turns into exponent form. Infinity is written as 1e+9999, a number
// too large for a double, which becomes infinity again when read.
std::vector<Written> writtenCases() {
    using namespace std::string_literals;
    // A line break is written as a backslash and a real line break, other control characters as
    // decimal codes. A code is as short as possible unless a digit follows: byte 1 before a 7
    // becomes \0017, since \17 would read as byte 17. Keys have a fixed order, numbers first, then
    // false and true, then texts, so equal tables give equal text.
    return {
        {"integral", 1, "1"},
        {"large integral", 100000, "100000"},
        {"fraction", 0.75, "0.75"},
        {"negative", -2.5, "-2.5"},
        {"fourteen digits", 99999999999999.0, "99999999999999"},
        {"large magnitude", 1e15, "1e+15"},
        {"small magnitude", 1e-5, "1e-05"},
        {"fifteen digits in exponent form", 123456789012350.0, "1.2345678901235e+14"},
        {"infinity", std::numeric_limits<double>::infinity(), "1e+9999"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"plain text", "abc", "\"abc\""},
        {"empty text", "", "\"\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line break", "one\ntwo", "\"one\\\ntwo\""},
        {"control characters", "\r\t\x7f", "\"\\13\\9\\127\""},
        {"control before a digit", "\x01"s + "7\t1" + "\0"s + "2", "\"\\0017\\0091\\0002\""},
        {"nul at the end", "a\0"s, "\"a\\0\""},
        {"other bytes as they are", "caf\xc3\xa9 '", "\"caf\xc3\xa9 '\""},
        {"empty table", Value::table(), "{\n}"},
        {"a count", Value::table({{"gold", 3}}), "{\n[\"gold\"]=3,\n}"},
        {"list in index order", Value::list({1, "a", true}), "{\n[1]=1,\n[2]=\"a\",\n[3]=true,\n}"},
        {"nested", Value::table({{"a", Value::list({0.5})}}), "{\n[\"a\"]={\n[1]=0.5,\n},\n}"},
        {"keys: numbers, booleans, texts",
         Value::table({{"b", 1}, {2, 2}, {true, 3}, {-1, 4}, {"a", 5}, {false, 6}}),
         "{\n[-1]=4,\n[2]=2,\n[false]=6,\n[true]=3,\n[\"a\"]=5,\n[\"b\"]=1,\n}"},
    };
}

}  // namespace

TEST(Serializer, WritesExactTextAndReadsItBack) {
    for (const Written& c : writtenCases()) {
        SCOPED_TRACE(c.what);
        const auto text = serialize(c.value);
        // serialize returns an optional, which must hold a text before it is read below.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
        const Value back = unserialize(*text);
        EXPECT_TRUE(orv::sameContents(back, c.value)) << "read back as " << back.typeName();
    }
}

// Nil gives no text at all, not the word nil, which the reader doesn't take as a value either.
TEST(Serializer, NilWritesNoText) {
    EXPECT_FALSE(serialize(Value()).has_value());
}

// Digits past the fourteenth are lost on purpose of the format: 0.1 + 0.2 is slightly above 0.3 as
// a double and reads back as exactly 0.3. Numbers therefore can't be compared with their unsaved
// originals unless they fit in 14 digits.
TEST(Serializer, NumbersKeepFourteenSignificantDigits) {
    const Value third = unserialize(*serialize(1.0 / 3));
    EXPECT_EQ(third.asNumber(), 0.33333333333333);
    EXPECT_NE(third.asNumber(), 1.0 / 3);
    EXPECT_EQ(unserialize(*serialize(0.1 + 0.2)).asNumber(), 0.3);
    EXPECT_EQ(*serialize(123456789012345.6), "1.2345678901235e+14");
    // Whole numbers up to 14 digits survive exactly.
    EXPECT_EQ(unserialize(*serialize(12345678901234.0)).asNumber(), 12345678901234.0);
}

TEST(Serializer, EveryByteOfATextSurvives) {
    // The first pass puts a digit after every byte, which needs the three-digit codes. The second
    // puts the bytes side by side, so control characters meet each other and the short codes are
    // used.
    std::string all;
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
        all += static_cast<char>('0' + c % 10);  // a digit after each, the hard case for codes
    }
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    const Value back = unserialize(*serialize(Value(all)));
    ASSERT_TRUE(back.isString());
    EXPECT_EQ(back.asString(), all);
}

// A decimal code takes at most three digits, so \0677 is byte 67, the letter C, and then a 7. A
// backslash before a carriage return and line feed gives a single line break. When a key appears
// twice, the later value wins.
TEST(Serializer, ReaderAcceptsTheLooserForms) {
    struct Case {
        const char* text;
        Value expected;
    };
    const Case cases[] = {
        {" \t\r\n 5 \n", 5},
        {"+5", 5},
        {"-0.5e1", -5},
        {"2E2", 200},
        {".5", 0.5},
        {"5.", 5},
        {"1e+9999", std::numeric_limits<double>::infinity()},
        {"-1e9999", -std::numeric_limits<double>::infinity()},
        {"1e-9999", 0},
        {"0.00000001e-400", 0},
        {"\"\\n\\t\\r\\a\\b\\f\\v\"", "\n\t\r\a\b\f\v"},
        {"\"a\\\r\nb\"", "a\nb"},
        {"\"\\65\\066\\0677\"",
         "AB"
         "C7"},
        {"{}", Value::table()},
        {"{ [ 1 ] = 2 }", Value::list({2})},
        {"{\n[\"a\"]={\n[1]=true\n}\n}", Value::table({{"a", Value::list({true})}})},
        {"{[1]=1,[1]=2,}", Value::list({2})},
        {"{[true]=\"t\",[\"x\"]=-3,}", Value::table({{true, "t"}, {"x", -3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(orv::sameContents(unserialize(c.text), c.expected));
    }
    // The smallest positive double must not be rounded down to 0, unlike 1e-9999, which is too
    // small to represent.
    EXPECT_EQ(unserialize("4.9406564584125e-324").asNumber(), std::numeric_limits<double>::denorm_min());
}

TEST(Serializer, TextThatIsNotOneValueReadsAsNil) {
    using namespace std::string_literals;
    // Full strings and not character pointers, because a pointer would end at the nul in the case
    // of 1 followed by a nul byte, and the text would look like a valid 1. The code \256 fails
    // because a byte ends at 255.
    const std::string cases[] = {
        "",
        "  \n",
        "1 2",
        "5x",
        "1.2.3",
        "1e",
        "--1",
        "+",
        ".",
        "0x10",
        "tru",
        "truex",
        "nil",
        "\"open",
        "\"bare\nbreak\"",
        "\"\\256\"",
        "\"\\q\"",
        "{",
        "}",
        "{[1]=1",
        "{[1]=1,,}",
        "{[1]=1 [2]=2}",
        "{1}",
        "{a=1}",
        "{[1]}",
        "{[{\n}]=1,\n}",
        "return 1",
        "os.exit(1)",
        "{[1]=os.exit(1),}",
        "1\0"s,
        "{\n[\"gold\"]=3,\n}\n{\n}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(unserialize(std::string_view(text)).isNil());
    }
}

TEST(Serializer, DeepNestingReadsAsNilWithoutExhaustingTheStack) {
    // 100000 open tables. The text is unfinished and would be nil anyway; what counts is that the
    // reader returns, where a nested call for each level could use up the stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "{[1]=";
    EXPECT_TRUE(unserialize(std::string_view(deep)).isNil());
    // Depths that real saved state uses still read.
    std::string nested = "1";
    // Wraps the text in one more closed table each time, 50 levels in the end, so a depth limit
    // must lie above that.
    for (int i = 0; i < 50; ++i)
        nested = "{[1]=" + nested + "}";
    EXPECT_TRUE(unserialize(std::string_view(nested)).isTable());
}

// This form takes a Value. A text is parsed, so the quotes around x are removed, and an empty text
// gives nil like an empty file.
TEST(Serializer, UnserializeTakesNumbersAndBooleansAsTheirText) {
    EXPECT_TRUE(unserialize(Value()).isNil());
    EXPECT_TRUE(unserialize(Value("")).isNil());
    EXPECT_EQ(unserialize(Value(5)), Value(5));
    EXPECT_EQ(unserialize(Value(2.5)), Value(2.5));
    EXPECT_EQ(unserialize(Value(true)), Value(true));
    EXPECT_EQ(unserialize(Value(false)), Value(false));
    EXPECT_EQ(unserialize(Value("\"x\"")), Value("x"));
}

TEST(Serializer, RefusesWhatCannotBeReadBack) {
    // Caught by hand because the message is checked too, which EXPECT_THROW can't do.
    try {
        unserialize(Value::table());
        FAIL() << "a table was unserialized";
    } catch (const stage::Error& e) {
        EXPECT_STREQ(e.what(), "can not unserialize a table type.");
    }
    // NaN has no text that reads back as a number, so it is refused alone and also inside a list.
    EXPECT_THROW(serialize(std::nan("")), stage::Error);
    EXPECT_THROW(serialize(Value::list({1, std::nan("")})), stage::Error);

    const Value loop = Value::table();
    loop.set("self", loop);
    EXPECT_THROW(serialize(loop), stage::Error);
    loop.set("self", Value());  // break the cycle so the table is freed

    // The same table twice is no cycle.
    const Value shared = Value::list({1});
    // The shared table is written out in full at both places. Only a table found inside itself is
    // refused, so the check must follow the current path and not all tables seen so far.
    EXPECT_EQ(*serialize(Value::list({shared, shared})), "{\n[1]={\n[1]=1,\n},\n[2]={\n[1]=1,\n},\n}");
}
