#pragma once
// The calendar of the forms' dates. A date is typed with a two-digit year, which stands for a
// year of the window 1987 to 2086; days are counted from 1 January 1980, day 1.
#include <array>
#include <cstdint>

namespace common {

inline constexpr int kFirstYear = 1987;
inline constexpr int kLastYear = 2086;

// 87 to 99 are 1987 to 1999, 00 to 86 are 2000 to 2086.
constexpr int FullYear(int twoDigitYear) {
    return twoDigitYear >= kFirstYear % 100 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of a month, 1 to 12; 0 for any other month.
constexpr int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// The day number of a date, 1 January 1980 being 1, so that the difference of two day
// numbers is the number of days between the dates. A month of 0 (a date left empty) counts
// no days of the year before its day.
constexpr std::int32_t DayNumberOf(int year, int month, int day) {
    constexpr std::array<int, 12> kDaysBefore{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const auto leapDaysBefore = [](int y) { return (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400; };
    std::int32_t n = 365 * (year - 1980) + leapDaysBefore(year) - leapDaysBefore(1980);
    if (month >= 1 && month <= 12) n += kDaysBefore[static_cast<std::size_t>(month - 1)];
    if (month > 2 && IsLeapYear(year)) n += 1;
    return n + day;
}

struct Date {
    int year = 0, month = 0, day = 0;
};

// The date of a day number from 1980 on.
Date DateOfDayNumber(std::int32_t dayNumber);

}  // namespace common
