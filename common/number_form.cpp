#include "common/number_form.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace common {
namespace {

// Whole numbers of up to 15 digits and the powers of ten to 10^15 are doubles exactly.
constexpr int kExactDigits = 15;
constexpr std::array<double, kExactDigits + 1> kPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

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
    const char* at = text.data();
    const char* const end = at + text.size();
    auto digit = [&](const char* p) { return p < end && *p >= '0' && *p <= '9'; };
    while (at < end && *at == ' ') ++at;
    const char* const start = at;
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '+' || *at == '-')) ++at;
    // The digits as a whole number, and how many of them stand after the point.
    std::uint64_t units = 0;
    int digits = 0, places = 0;
    for (bool point = false; at < end; ++at) {
        if (*at >= '0' && *at <= '9') {
            if (++digits <= kExactDigits)
                units = units * 10 + static_cast<std::uint64_t>(*at - '0');
            if (point) ++places;
        } else if (*at == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    bool exponent = false;
    if (at < end && (*at == 'e' || *at == 'E' || *at == 'd' || *at == 'D')) {
        const char* k = at + 1;
        if (k < end && (*k == '+' || *k == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            at = k;
            exponent = true;
        }
    }
    // The nearest double to the decimal number, as strtod gives it. Of few enough digits, both
    // the whole number and the power of ten are doubles exactly, and their quotient is rounded
    // once, to the nearest.
    if (!exponent && digits <= kExactDigits) {
        const double value =
            static_cast<double>(units) / kPowersOfTen[static_cast<std::size_t>(places)];
        return negative ? -value : value;
    }
    std::string number(start, at);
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
