/*
 * Converts text between UTF-8 and UTF-16: well-formed text must survive the round trip, and
 * malformed input must give U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Utf16.hpp"

using stage::utf16ToUtf8;
using stage::utf8ToUtf16;

TEST(Utf16, WellFormedTextGoesBothWaysUnchanged) {
    const std::vector<std::string> texts = {"",
                                            "showb",
                                            "top",
                                            std::string("a\0b", 3),
                                            "h\xc3\xa9llo",
                                            "\xe4\xb8\xad\xe6\x96\x87",
                                            "\xf0\x9f\x99\x82",
                                            "\xf4\x8f\xbf\xbf"};
    for (const auto& text : texts)
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    // Checks the UTF-16 side by itself, since a round trip could hide two matching errors. U+1F642
    // less 0x10000 is 0xF642; its upper ten bits, 0x3D, give d83d and its lower ten, 0x242, give
    // de42.
    EXPECT_EQ(utf8ToUtf16("\xf0\x9f\x99\x82"), (std::u16string{0xd83d, 0xde42})) << "a surrogate pair";
}

TEST(Utf16, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The number of replacements matters: a rejected sequence gives one for each of its bytes
    // here, and a valid character after a cut-off one is kept.
    const std::vector<Case> cases = {
        {"x\xff", u"x\ufffd"},                              // a byte that starts nothing
        {"\xc3", u"\ufffd"},                                // cut short at the end
        {"\xc3(", u"\ufffd("},                              // cut short by another character
        {"\xc0\xaf", u"\ufffd\ufffd"},                      // an overlong '/'
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},            // a surrogate written as UTF-8
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xd800}), "a\xef\xbf\xbd") << "a lone high surrogate";
    // The expected text is two literals because a b straight after \xbd would be read as another
    // hex digit.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xdc00, u'b'}),
              "\xef\xbf\xbd"
              "b")
        << "a lone low surrogate";
}
