#include "engine/core/DecimalText.hpp"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stage {

std::from_chars_result readDecimal(const char* first, const char* last, double& out) {
    double value = 0;
    const auto parsed = fast_float::from_chars(first, last, value);
    if (parsed.ec != std::errc()) return {first, std::errc::invalid_argument};
    // fast_float rounds a literal beyond a double's range to infinity or zero without saying so;
    // from_chars calls both out of range, and callers tell overflow from a spelled-out "inf".
    const std::string_view literal(first, static_cast<std::size_t>(parsed.ptr - first));
    const bool spelledInfinity = literal.find_first_of("iI") != std::string_view::npos;
    if (std::isinf(value) && !spelledInfinity) return {parsed.ptr, std::errc::result_out_of_range};
    if (value == 0) {
        const std::size_t exponent = std::min(literal.find_first_of("eE"), literal.size());
        if (literal.substr(0, exponent).find_first_of("123456789") != std::string_view::npos)
            return {parsed.ptr, std::errc::result_out_of_range};
    }
    out = value;
    return {parsed.ptr, std::errc()};
}

std::string writeDecimal(double number, int significantDigits) {
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    // The game never changes the C locale, so the point is always '.'; printf's %g is exact (it
    // rounds the binary value itself, correctly) in glibc and in the browser build's musl alike.
    char buffer[40];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.*g", std::clamp(significantDigits, 1, 17), number);
    return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace stage
