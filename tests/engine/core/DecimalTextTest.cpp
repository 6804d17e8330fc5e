// Decimal text of numbers: written byte for byte as the saved files have always held them, and read
// back to the nearest double, on every standard library (the browser build runs these too).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/DecimalText.hpp"

using namespace stage;

namespace {

// Through memcpy: the browser build's standard library has no std::bit_cast.
double fromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(DecimalText, WritesFourteenDigitsAsSavedFilesHoldThem) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {1, "1"},
        {100000, "100000"},
        {0.75, "0.75"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.33333333333333"},
        {2.0 / 3, "0.66666666666667"},
        {123456.75, "123456.75"},
        {1e14, "1e+14"},
        {99999999999999.5, "1e+14"},           // rounds up into the next decade
        {12345678901234.5, "12345678901234"},  // an exact tie goes to the even digit
        {12345678901233.5, "12345678901234"},
        {1e15, "1e+15"},
        {1e-4, "0.0001"},
        {1e-5, "1e-05"},
        {0.000123456789012345, "0.00012345678901234"},
        {123456789012345678.0, "1.2345678901235e+17"},
        {std::numeric_limits<double>::max(), "1.7976931348623e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072e-308"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584125e-324"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeDecimal(c.number, 14), c.text) << "for " << c.text;
}

// Numbers spread over the whole range of doubles, the same on every platform.
template <class Check>
void forSpreadNumbers(Check check) {
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double number = fromBits(state);
        if (std::isfinite(number)) check(number);
    }
}

TEST(DecimalText, SeventeenDigitsReadBackToTheSameBits) {
    forSpreadNumbers([](double number) {
        const std::string text = writeDecimal(number, 17);
        double back = 0;
        const auto [end, error] = readDecimal(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc()) << text;
        ASSERT_EQ(end, text.data() + text.size()) << text;
        ASSERT_EQ(bitsOf(back), bitsOf(number)) << text;
    });
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has floating-point to_chars/from_chars, they are what the files were
// written and read with: the two must agree on every number.
TEST(DecimalText, AgreesWithTheStandardLibraryWhereItHasFloatingPointCharconv) {
    forSpreadNumbers([](double number) {
        char buffer[40];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 14);
        ASSERT_EQ(writeDecimal(number, 14), std::string(buffer, written.ptr));
        double expected = 0, read = 0;
        std::from_chars(buffer, written.ptr, expected);
        readDecimal(buffer, written.ptr, read);
        ASSERT_EQ(bitsOf(read), bitsOf(expected)) << buffer;
    });
}
#endif

TEST(DecimalText, ReadsTheNearestDoubleAndReportsWhatIsOutOfRange) {
    struct Case {
        const char* text;
        std::errc error;
        std::uint64_t bits;  // of the value read, when it was read
        std::size_t used;    // characters taken
    };
    const Case cases[] = {
        {"0.1", std::errc(), 0x3FB999999999999Aull, 3},
        {"-0", std::errc(), 0x8000000000000000ull, 2},
        {"0.75x", std::errc(), 0x3FE8000000000000ull, 4},
        {"1e", std::errc(), 0x3FF0000000000000ull, 1},
        {"9007199254740993", std::errc(), 0x4340000000000000ull, 16},  // a tie rounds to even
        {"2.2250738585072011e-308", std::errc(), 0x000FFFFFFFFFFFFFull, 23},
        {"4.9406564584124654e-324", std::errc(), 0x0000000000000001ull, 23},
        {"1.7976931348623158e308", std::errc(), 0x7FEFFFFFFFFFFFFFull, 22},
        {"inf", std::errc(), 0x7FF0000000000000ull, 3},
        {"1.7976931348623159e308", std::errc::result_out_of_range, 0, 22},
        {"1e400", std::errc::result_out_of_range, 0, 5},
        {"-1e400", std::errc::result_out_of_range, 0, 6},
        {"1e-400", std::errc::result_out_of_range, 0, 6},
        {"0e-400", std::errc(), 0, 6},
        {"+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        double out = 42;
        const auto [end, error] = readDecimal(text.data(), text.data() + text.size(), out);
        EXPECT_EQ(error, c.error) << c.text;
        if (c.error != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<std::size_t>(end - text.data()), c.used) << c.text;
        }
        if (c.error == std::errc()) {
            EXPECT_EQ(bitsOf(out), c.bits) << c.text;
        } else {
            EXPECT_EQ(out, 42) << c.text << ": a number out of range leaves the value as it was";
        }
    }
}

}  // namespace
