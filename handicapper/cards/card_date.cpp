#include "handicapper/cards/card_date.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/calendar.h"

namespace handicapper {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The next part of a date up to `separator` (or to the end, for none), of `least` to `most`
// digits; false where there is none such.
bool TakeNumber(std::string_view& rest, char separator, std::size_t least, std::size_t most,
                int& number) {
    const std::size_t end = separator ? rest.find(separator) : rest.size();
    if (end == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(0, end);
    if (digits.size() < least || digits.size() > most || !AllDigits(digits)) return false;
    number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    rest.remove_prefix(separator ? end + 1 : end);
    return true;
}

// YYYY-MM-DD or YYYY/MM/DD rather than a form that begins with the month.
bool YearFirst(std::string_view cell) {
    return cell.size() > 4 && (cell[4] == '-' || cell[4] == '/') && AllDigits(cell.substr(0, 4));
}

int Digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The YYYY-MM-DD the program writes, read at once; false for any other text.
bool IsoParts(std::string_view cell, int& year, int& month, int& day) {
    if (cell.size() != 10 || cell[4] != '-' || cell[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    for (const auto& [part, first, last] : {std::tuple{0, 0, 4}, {1, 5, 7}, {2, 8, 10}})
        for (int i = first; i < last; ++i) {
            const int digit = Digit(cell[static_cast<std::size_t>(i)]);
            if (digit < 0) return false;
            parts[part] = parts[part] * 10 + digit;
        }
    year = parts[0];
    month = parts[1];
    day = parts[2];
    return true;
}

// Year, month and day of the forms read, the year as written (two digits or four).
bool DateParts(std::string_view cell, int& year, int& month, int& day, bool& fullYear) {
    fullYear = true;
    if (IsoParts(cell, year, month, day)) return true;
    // The time of midnight that a spreadsheet writes after a date it holds as a moment.
    for (const std::string_view midnight : {" 00:00:00", " 00:00"})
        if (cell.ends_with(midnight)) {
            cell.remove_suffix(midnight.size());
            break;
        }
    std::string_view rest = cell;
    if (YearFirst(cell)) {
        fullYear = true;
        return TakeNumber(rest, cell[4], 4, 4, year) && TakeNumber(rest, cell[4], 2, 2, month) &&
               TakeNumber(rest, 0, 2, 2, day);
    }
    if (!TakeNumber(rest, '/', 1, 2, month) || !TakeNumber(rest, '/', 1, 2, day)) return false;
    fullYear = rest.size() == 4;
    return (fullYear || rest.size() == 2) && TakeNumber(rest, 0, 2, 4, year);
}

}  // namespace

bool CardDate(std::string_view cell, std::string& date, std::string& what) {
    if (cell.empty()) {
        date = "  /  /  ";
        return true;
    }
    auto quoted = [&] { return "\"" + std::string(cell) + "\""; };
    int year = 0, month = 0, day = 0;
    bool fullYear = false;
    // A month above 12 where the month comes first is a date written day first (24/12/2026).
    if (!DateParts(cell, year, month, day, fullYear) || (!YearFirst(cell) && month > 12)) {
        what = quoted() + " is not a date of the forms " + std::string(kCardDateForms);
        return false;
    }
    if (fullYear && (year < common::kFirstYear || year > common::kLastYear)) {
        what = quoted() + " is outside the years " + std::to_string(common::kFirstYear) + " to " +
               std::to_string(common::kLastYear) + " that two-digit years name";
        return false;
    }
    // MM/DD/YY, each part of two digits.
    date = "00/00/00";
    for (const auto& [at, part] : {std::pair{0, month}, {3, day}, {6, year % 100}}) {
        date[static_cast<std::size_t>(at)] = static_cast<char>('0' + part / 10);
        date[static_cast<std::size_t>(at) + 1] = static_cast<char>('0' + part % 10);
    }
    return true;
}

}  // namespace handicapper
