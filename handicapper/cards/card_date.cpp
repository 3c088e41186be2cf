#include "handicapper/cards/card_date.h"

#include <cstdio>

#include "common/calendar.h"

namespace handicapper {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The next part of a date up to `separator` (or to the end, for none), of `least` to `most`
// digits; false where there is none such.
bool TakeNumber(std::string_view& rest, char separator, std::size_t least, std::size_t most,
                int& number) {
    const std::size_t end = separator ? rest.find(separator) : rest.size();
    if (end == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(0, end);
    if (digits.size() < least || digits.size() > most || !AllDigits(digits)) return false;
    number = std::stoi(std::string(digits));
    rest.remove_prefix(separator ? end + 1 : end);
    return true;
}

// YYYY-MM-DD or YYYY/MM/DD rather than a form that begins with the month.
bool YearFirst(std::string_view cell) {
    return cell.size() > 4 && (cell[4] == '-' || cell[4] == '/') && AllDigits(cell.substr(0, 4));
}

// Year, month and day of the forms read, the year as written (two digits or four).
bool DateParts(std::string_view cell, int& year, int& month, int& day, bool& fullYear) {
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
    const std::string quoted = "\"" + std::string(cell) + "\"";
    int year = 0, month = 0, day = 0;
    bool fullYear = false;
    // A month above 12 where the month comes first is a date written day first (24/12/2026).
    if (!DateParts(cell, year, month, day, fullYear) || (!YearFirst(cell) && month > 12)) {
        what = quoted + " is not a date of the forms " + std::string(kCardDateForms);
        return false;
    }
    if (fullYear && (year < common::kFirstYear || year > common::kLastYear)) {
        what = quoted + " is outside the years " + std::to_string(common::kFirstYear) + " to " +
               std::to_string(common::kLastYear) + " that two-digit years name";
        return false;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year % 100);
    date = text;
    return true;
}

}  // namespace handicapper
