// The checks of what the user types: each key as it is typed, each field value as it is left,
// and the message of a refusal on row 25.
#include <cstdio>
#include <string>

#include "common/calendar.h"
#include "common/number_form.h"
#include "forms/field_checks.h"
#include "forms/form_engine.h"

namespace forms {
namespace {

constexpr std::string_view kOnlyNumeric =
    " Only numeric values can be entered here. Please re-enter. ";
constexpr std::string_view kOnlyNumericOrBlank =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
constexpr std::string_view kOnlyYesNo = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
constexpr std::string_view kOnlyMaleFemale =
    " Only 'M' or 'F' can be entered here. Please re-enter. ";
constexpr std::string_view kEmptyDate = "  /  /  ";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

char CaseForPicture(char picture, char key) {
    if (picture == 'U' && key >= 'a' && key <= 'z') return static_cast<char>(key - 32);
    if (picture == 'L' && key >= 'A' && key <= 'Z') return static_cast<char>(key + 32);
    return key;
}

void FormEngine::CheckFieldKey(char& key) {
    const FieldDef& def = state.fieldDef(state.currentField);
    const std::string& value = state.fieldValue(state.currentField);

    // "+", "-" and a blank may lead a number but not stand inside it, except in a character
    // field, where a "#" position takes them anywhere.
    auto numericRule = [&] {
        if (IsDigit(key)) return;
        if (key != '+' && key != '-' && key != ' ') return ShowFieldError(kOnlyNumeric);
        if (def.typeCode == 'C') return;
        const auto before = value.substr(0, static_cast<std::size_t>(cursor.position - 1));
        if (before.find_first_not_of(' ') != std::string::npos) ShowFieldError(kOnlyNumeric);
    };
    auto digitOrBlankRule = [&] {
        if (!IsDigit(key) && key != ' ') ShowFieldError(kOnlyNumericOrBlank);
    };
    // Accepts the letter in either case as the upper-case one.
    auto letterRule = [&](char first, char second, std::string_view refusal) {
        const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 32) : key;
        if (upper == first || upper == second)
            key = upper;
        else
            ShowFieldError(refusal);
    };

    switch (def.typeCode) {
        case 'N':
            return numericRule();
        case 'D':
            return digitOrBlankRule();
        case 'M':
            return letterRule('M', 'F', kOnlyMaleFemale);
        case 'Y':
            return letterRule('Y', 'N', kOnlyYesNo);
        default:
            break;
    }
    const char picture = def.pictureAt(cursor.position);
    switch (picture) {
        case 'U':
        case 'L':
            key = CaseForPicture(picture, key);
            return;
        case 'X':
            return;
        case '#':
            return numericRule();
        case '8':
            if (!IsDigit(key)) ShowFieldError(kOnlyNumeric);
            return;
        case '9':
            return digitOrBlankRule();
        default: {
            // Only a faulty field definition puts the cursor on any other character.
            const std::string message = std::string("EDIT PICTURE TYPE ") + picture + " NOT FOUND";
            pc_.console().print(message);
            pc_.console().newline();
            pc_.fatal(message);
        }
    }
}

ValueFault CheckNumber(const FieldDef& def, double number) {
    // The limits themselves are accepted values.
    if (number > def.maximum) return ValueFault::aboveMaximum;
    if (number < def.minimum) return ValueFault::belowMinimum;
    return ValueFault::none;
}

ValueFault CheckValue(const FieldDef& def, std::string_view value) {
    if (def.typeCode == 'N') return CheckNumber(def, common::ReadNumber(value));
    if (def.typeCode != 'D' || value == kEmptyDate) return ValueFault::none;

    const std::string_view month = value.substr(0, 2);
    const std::string_view day = value.substr(3, 2);
    const std::string_view year = value.substr(6, 2);
    const int fullYear = common::FullYear(common::RoundToInt16(common::ReadNumber(year)));

    // The month needs its leading zero; the day must be one of its month in that year (a year
    // left blank reads as 00, the leap year 2000).
    const double monthNumber = common::ReadNumber(month);
    if (!IsDigit(month[0]) || !IsDigit(month[1]) || monthNumber < 1 || monthNumber > 12)
        return ValueFault::badMonth;
    const double dayNumber = common::ReadNumber(day);
    if (day.find(' ') != std::string::npos || dayNumber < 1 ||
        dayNumber > common::DaysInMonth(fullYear, static_cast<int>(monthNumber)))
        return ValueFault::badDay;

    // An earliest date after the latest one means no range (the date of a dog's last race).
    // Within a range the year needs both its digits: a date without a year is in none.
    if (def.minimum == 0 && def.maximum == 0) return ValueFault::none;
    if (def.minimum > def.maximum) return ValueFault::none;
    const double date = common::DayNumberOf(fullYear, static_cast<int>(monthNumber),
                                            static_cast<int>(dayNumber));
    if (year.find(' ') != std::string::npos || date < def.minimum || date > def.maximum)
        return ValueFault::outsideRange;
    return ValueFault::none;
}

std::string DateLimitText(float dayNumber) {
    const common::Date d = common::DateOfDayNumber(static_cast<std::int32_t>(dayNumber));
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
    return text;
}

void FormEngine::CheckFieldValue() {
    const FieldDef& def = state.fieldDef(state.currentField);
    switch (CheckValue(def, state.fieldValue(state.currentField))) {
        case ValueFault::none:
            return;
        case ValueFault::aboveMaximum:
            return ShowFieldError(" The maximum value allowed in this field is " +
                                  common::StandardNumber(def.maximum));
        case ValueFault::belowMinimum:
            return ShowFieldError(" The minimum value allowed in this field is " +
                                  common::StandardNumber(def.minimum));
        case ValueFault::badMonth:
            return ShowFieldError("Invalid MONTH in date entered. Please re-enter.");
        case ValueFault::badDay:
            return ShowFieldError("Invalid DAY in date entered.  Please re-enter.");
        case ValueFault::outsideRange:
            return ShowFieldError("The date should be between " + DateLimitText(def.minimum) +
                                  " and " + DateLimitText(def.maximum));
    }
}

void FormEngine::ShowFieldError(std::string_view message) {
    state.errorFlag = true;
    pc_.speaker().tone(500, pc::Ticks(1));
    pc::Console& console = pc_.console();
    console.locate(25, common::RoundToInt16((81.0 - static_cast<double>(message.size())) / 2));
    console.showCursor(false);
    console.color(0, 7);
    console.print(message);
    console.locate(state.fieldDef(state.currentField).row, cursor.column);
    console.showCursor(true);
    pc_.keyboard().flush();
}

}  // namespace forms
