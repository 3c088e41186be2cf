#include "handicapper/race/day_number.h"

#include <cstdio>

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

struct Parts {
    std::string month, day, year;
};

Parts PartsOf(std::string_view date) {
    return {Chars(date, 1, 2), Chars(date, 4, 2), Chars(date, 7, 2)};
}

bool Dated(const Parts& p) {
    return HasDigit(p.month) && HasDigit(p.day) && HasDigit(p.year);
}

}  // namespace

std::string MMDDYY(std::string_view date) {
    const Parts p = PartsOf(date);
    return p.month + p.day + p.year;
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
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", common::FullYear(Number(p.year)),
                  Number(p.month), Number(p.day));
    return iso;
}

bool DateEntered(std::string_view date) {
    return IsoDate(date) > "1987-10-01";
}

std::optional<std::int32_t> DayOf(std::string_view date) {
    if (!DateEntered(date)) return std::nullopt;
    return DayNumber(MMDDYY(date));
}

}  // namespace handicapper
