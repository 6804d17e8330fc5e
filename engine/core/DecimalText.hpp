// Decimal text of double-precision numbers, read and written exactly and alike on every platform:
// saved files and settings hold numbers as text, and a file written by one build must read back to
// the same bits in another. Some standard libraries (the browser build's) have no floating-point
// from_chars/to_chars, so neither is used.
#pragma once

#include <charconv>
#include <string>

namespace stage {

// Reads a decimal number at the start of [first, last) as std::from_chars does with the general
// format: no leading '+' or blanks, an optional '-', digits with an optional fraction and exponent
// ("inf" and "nan" too). The value is the nearest double. A finite number too large or too small
// for a double leaves out unchanged and reports std::errc::result_out_of_range.
std::from_chars_result readDecimal(const char* first, const char* last, double& out);

// The shortest text with at most significantDigits significant digits (1 to 17) that reads back
// as the number rounded to them, as printf's "%.<n>g" writes it: 0.75, 100000, 1e+15, 1e-05, -0.
// Infinities and NaN are written as "inf", "-inf" and "nan".
std::string writeDecimal(double number, int significantDigits);

}  // namespace stage
