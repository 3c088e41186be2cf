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

bool HasDigit(std::string_view part) {
    return part.find_first_of("0123456789") != std::string_view::npos;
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
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", common::FullYear(Number(p.year())),
                  Number(p.month()), Number(p.day()));
    return iso;
}

bool DateEntered(std::string_view date) {
    // The date as IsoDate gives it after 1987-10-01: by its parts, which IsoDate writes in
    // places of fixed width.
    const Parts p = PartsOf(date);
    if (!Dated(p)) return false;
    return std::tuple{common::FullYear(Number(p.year())), Number(p.month()), Number(p.day())} >
           std::tuple{1987, 10, 1};
}

std::optional<std::int32_t> DayOf(std::string_view date) {
    // DayNumber of the date's MMDDYY, from its parts; none for a date not entered.
    if (!DateEntered(date)) return std::nullopt;
    const Parts p = PartsOf(date);
    return common::DayNumberOf(common::FullYear(Number(p.year())), Number(p.month()),
                               Number(p.day()));
}

}  // namespace handicapper
