#include "common/number_form.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace common {

std::string StandardNumber(double value) {
    char digits[64];
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value)) {
        std::snprintf(digits, sizeof digits, "%g", magnitude);
    } else if (magnitude == std::floor(magnitude) && magnitude < 1e16) {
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
    std::string number(text.substr(start, i - start));
    for (char& c : number)
        if (c == 'd' || c == 'D') c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // the default rounding: halves to even
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r < lo ? lo : r > hi ? hi : r);
}

double INT(double x) {
    return std::floor(x);
}

}  // namespace common
