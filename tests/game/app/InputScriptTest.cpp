// The text form of recorded input: what it reads, what it refuses (with the line), and that what it
// writes reads back the same.
#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.hpp"
#include "support/TempFolder.hpp"

namespace {

// The sample mixes what a hand-edited file may hold: a comment before the header, blank lines, an
// indented comment, one CRLF line ending and two events at the same time, 0.5, which is allowed
// because time only has to avoid going back.
TEST(InputScript, ReadsEveryKindOfEventSkippingCommentsAndBlankLines) {
    std::string error;
    auto script = InputScript::parse(
        "# made by hand\n\npelu-input 1\nsize 960 640\nat 0 down 10 20.5\n"
        "at 0.5 move -3 700\nat 0.5 up 1e3 2\r\nat 1 back\nat 2 background\n"
        "  # later\nat 3 foreground\nat 4 resize 640 960\n",
        error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->width, 960);
    EXPECT_EQ(script->height, 640);
    // Seven events are left once comments, the blank line, the header and the size are taken out.
    // The check is an ASSERT because the loop and the lines below index up to 6.
    ASSERT_EQ(script->events.size(), 7u);
    using K = InputEvent::Kind;
    const K kinds[] = {K::Down, K::Move, K::Up, K::Back, K::Background, K::Foreground, K::Resize};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(script->events[i].kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(script->events[0].y, 20.5f);
    EXPECT_FLOAT_EQ(script->events[1].x, -3) << "past the window's edge";
    // The point was written as 1e3, so exponents are read, and the carriage return at the end of
    // that line does not spoil the value after it.
    EXPECT_FLOAT_EQ(script->events[2].x, 1000);
    EXPECT_DOUBLE_EQ(script->events[3].at, 1);
    EXPECT_EQ(script->events[6].width, 640);
    EXPECT_EQ(script->events[6].height, 960);
}

TEST(InputScript, RefusesADamagedFileWithTheLineAtFault) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"", "not a pelu-input file"},
        {"pelu-input 2\nsize 10 10\n", "line 1: not a pelu-input file"},
        {"pelu-input 1\n", "not a pelu-input file"},
        {"pelu-input 1\nsize 10 640\n", "line 2: the second line"},
        {"pelu-input 1\nsize 1136 640\nat 1 tap 3 4\n", "line 3: unknown event \"tap\""},
        {"pelu-input 1\nsize 1136 640\nat 1 down 3\n", "line 3: down takes X Y"},
        {"pelu-input 1\nsize 1136 640\nat 1 down nan 3\n", "line 3: down takes X Y"},
        {"pelu-input 1\nsize 1136 640\nat 1 move 3 1e9\n", "line 3: move takes X Y"},
        {"pelu-input 1\nsize 1136 640\nat -1 back\n", "line 3: the time"},
        {"pelu-input 1\nsize 1136 640\nat inf back\n", "line 3: the time"},
        {"pelu-input 1\nsize 1136 640\nat 2 back\nat 1 back\n", "line 4: the time goes back"},
        {"pelu-input 1\nsize 1136 640\nat 2 back now\n", "line 3: unexpected \"now\""},
        {"pelu-input 1\nsize 1136 640\nat 2 resize 8193 100\n", "line 3: resize takes W H"},
        {"pelu-input 1\nsize 1136 640\n2 back\n", "line 3: an event line starts with"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the search.
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// Covers a pressed, moved and lifted point, an event without arguments and a resize. The values
// are awkward on purpose: 1/60 has no finite decimal form, and the coordinates include a negative
// one and one of 1e5.
TEST(InputScript, WhatItWritesReadsBackTheSame) {
    InputEvent events[] = {{1.0 / 60, InputEvent::Kind::Down, 0.1f, 639.99f},
                           {7.123456, InputEvent::Kind::Move, -12.345678f, 1e5f},
                           {8, InputEvent::Kind::Up, 3, 4},
                           {9, InputEvent::Kind::Background},
                           {10, InputEvent::Kind::Resize, 0, 0, 500, 1000}};
    // format() writes a single event line, so the header and the size line that parse() demands
    // first are put in front by hand.
    std::string text = std::string(InputScript::HEADER) + "\nsize 1136 640\n";
    for (const auto& e : events)
        text += InputScript::format(e) + "\n";
    std::string error;
    auto script = InputScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), std::size(events));
    for (std::size_t i = 0; i < std::size(events); ++i) {
        // Times may lose digits beyond a millionth of a second in the text, while the coordinates
        // below must come back bit for bit equal.
        EXPECT_NEAR(script->events[i].at, events[i].at, 1e-6);
        EXPECT_EQ(script->events[i].kind, events[i].kind);
        EXPECT_EQ(script->events[i].x, events[i].x) << "a float point is written exactly";
        // Fields an event does not use are compared as well, so the parser has to leave them at
        // the values the short initialisers above give.
        EXPECT_EQ(script->events[i].y, events[i].y);
        EXPECT_EQ(script->events[i].width, events[i].width);
    }
}

// Both loads fail, but with different words: the folder exists and is of the wrong kind, while
// none.txt was never made.
TEST(InputScript, AFolderOrAMissingFileIsRefused) {
    test::TempFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::load(folder.path().string(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(InputScript::load((folder.path() / "none.txt").string(), error));
    EXPECT_NE(error.find("no file"), std::string::npos) << error;
}

}  // namespace
