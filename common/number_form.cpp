#include "common/number_form.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace common {

std::string StandardNumber(double value) {
    char digits[64];
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value)) {
        std::snprintf(digits, sizeof digits, "%g", magnitude);
    } else if (magnitude < 1e16 && magnitude == INT(magnitude)) {
        std::snprintf(digits, sizeof digits, "%.0f", magnitude);
    } else {
        std::snprintf(digits, sizeof digits, "%.16g", magnitude);
    }
    // The sign as a character: a one-letter string put before the digits makes GCC 12 at -O3
    // warn falsely (-Wrestrict) of an overlapping copy.
    return (std::signbit(value) && value != 0 ? '-' : ' ') + std::string(digits);
}

std::string ListNumber(double value) {
    return StandardNumber(value) + " ";
}

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    auto digit = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool any = false;
    while (digit(i)) ++i, any = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, any = true;
    }
    if (!any) return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            i = k;
        }
    }
    // The nearest double to the decimal number, as strtod gives it, without a copy of the text
    // where it can: from_chars takes no plus sign and no exponent written with a D, and tells
    // a number too large or too small for a double as a fault where strtod gives its limit.
    std::string_view taken = text.substr(start, i - start);
    if (taken.front() == '+') taken.remove_prefix(1);
    if (taken.find_first_of("dD") == std::string_view::npos) {
        double value = 0;
        const auto [end, fault] = std::from_chars(taken.data(), taken.data() + taken.size(), value);
        if (fault == std::errc() && end == taken.data() + taken.size()) return value;
    }
    std::string number(text.substr(start, i - start));
    for (char& c : number)
        if (c == 'd' || c == 'D') c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    constexpr std::int16_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t hi = std::numeric_limits<std::int16_t>::max();
    if (value <= lo) return lo;
    if (value >= hi) return hi;
    // The default rounding, halves to even; by hand, as the programs want nothing else of the
    // maths library but this and INT, and loading it costs more memory than their own code.
    int n = static_cast<int>(value);  // towards zero
    const double fraction = std::fabs(value - n);
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) n += value < 0 ? -1 : 1;
    return static_cast<std::int16_t>(n);
}

double INT(double x) {
    // By hand, for the same reason as RoundToInt16. From 2^52 on every double is whole, and an
    // infinity or a NaN stays as it is.
    if (!(std::fabs(x) < 0x1p52)) return x;
    const auto whole = static_cast<double>(static_cast<std::int64_t>(x));  // towards zero
    return whole > x ? whole - 1 : whole;
}

}  // namespace common
