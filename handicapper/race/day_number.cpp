#include "handicapper/race/day_number.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>

#include "common/calendar.h"
#include "common/number_form.h"

namespace handicapper {
namespace {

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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Of the two characters of a part of a date.
bool HasDigit(std::string_view part) {
    return IsDigit(part[0]) || IsDigit(part[1]);
}

// The number of a part of a date as Number reads it; two digits, as nearly every date has
// them, are read at once.
int PartNumber(std::string_view part) {
    if (IsDigit(part[0]) && IsDigit(part[1])) return (part[0] - '0') * 10 + (part[1] - '0');
    return Number(part);
}

// The month, day and year as they stand in characters 1-2, 4-5 and 7-8 of a date.
struct Parts {
    std::array<char, 8> chars;
    std::string_view month() const { return {chars.data(), 2}; }
    std::string_view day() const { return {chars.data() + 3, 2}; }
    std::string_view year() const { return {chars.data() + 6, 2}; }
};

Parts PartsOf(std::string_view date) {
    Parts p;
    p.chars.fill(' ');
    std::copy_n(date.begin(), std::min(date.size(), p.chars.size()), p.chars.begin());
    return p;
}

bool Dated(const Parts& p) {
    return HasDigit(p.month()) && HasDigit(p.day()) && HasDigit(p.year());
}

// The full year, the month and the day of a date that is dated.
std::tuple<int, int, int> YearMonthDay(const Parts& p) {
    return {common::FullYear(PartNumber(p.year())), PartNumber(p.month()), PartNumber(p.day())};
}

// After 1987-10-01: the date as IsoDate gives it after "1987-10-01", by its parts, which
// IsoDate writes in places of fixed width.
bool AfterTheFirstDate(const std::tuple<int, int, int>& date) {
    return date > std::tuple{1987, 10, 1};
}

}  // namespace

std::string MMDDYY(std::string_view date) {
    const Parts p = PartsOf(date);
    return std::string(p.month()) + std::string(p.day()) + std::string(p.year());
}

std::int32_t DayNumber(std::string_view mmddyy) {
    const int y = Number(mmddyy.size() > 4 ? mmddyy.substr(4) : std::string_view{});
    return common::DayNumberOf(y < 100 ? common::FullYear(y) : y, Number(Chars(mmddyy, 1, 2)),
                               Number(Chars(mmddyy, 3, 2)));
}

std::string IsoDate(std::string_view date) {
    const Parts p = PartsOf(date);
    if (!Dated(p)) return "";
    const auto [year, month, day] = YearMonthDay(p);
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
    return iso;
}

bool DateEntered(std::string_view date) {
    const Parts p = PartsOf(date);
    return Dated(p) && AfterTheFirstDate(YearMonthDay(p));
}

std::optional<std::int32_t> DayOf(std::string_view date) {
    // DayNumber of the date's MMDDYY, from its parts; none for a date not entered.
    const Parts p = PartsOf(date);
    if (!Dated(p)) return std::nullopt;
    const auto ymd = YearMonthDay(p);
    if (!AfterTheFirstDate(ymd)) return std::nullopt;
    const auto [year, month, day] = ymd;
    return common::DayNumberOf(year, month, day);
}

}  // namespace handicapper
