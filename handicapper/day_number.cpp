#include "handicapper/day_number.h"

#include <array>

#include "common/number_form.h"

namespace handicapper {
namespace {

// Days of the year before the first of each month, in a year without 29 February.
constexpr std::array<int, 12> kCumDays{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Characters `first` to `first + count - 1` (1-based) of a text; what the text lacks is blank,
// so a short or empty date reads as zeros instead of running off its end.
std::string Chars(std::string_view text, std::size_t first, std::size_t count) {
    std::string part(count, ' ');
    for (std::size_t i = 0; i < count && first - 1 + i < text.size(); ++i)
        part[i] = text[first - 1 + i];
    return part;
}

int Number(std::string_view text) {
    return common::RoundToInt16(common::ReadNumber(text));
}

}  // namespace

std::string YYMMDD(std::string_view date) {
    return Chars(date, 7, 2) + Chars(date, 1, 2) + Chars(date, 4, 2);
}

std::string MMDDYY(std::string_view date) {
    return Chars(date, 1, 2) + Chars(date, 4, 2) + Chars(date, 7, 2);
}

std::int16_t DayNumber(std::string_view mmddyy) {
    int y = Number(mmddyy.size() > 4 ? mmddyy.substr(4) : std::string_view{});
    if (y >= 1900) y -= 1900;
    const int m = Number(Chars(mmddyy, 1, 2));
    const int d = Number(Chars(mmddyy, 3, 2));

    int n = (y - 80) * 365;
    // The leap days before the year, dividing toward zero as C++ does. Before 1980 that can be
    // a day out; the days between dates count exactly from 1980 to 1999.
    n += y >= 80 ? (y - 77) / 4 : (y - 80) / 4;
    // An empty date has month 0, which has no days before it.
    n += (m >= 1 && m <= 12 ? kCumDays[m - 1] : 0) + d;
    if (y % 4 == 0 && m > 2) n += 1;
    return static_cast<std::int16_t>(n);
}

}  // namespace handicapper
