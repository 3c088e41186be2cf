#pragma once
// Dates as the handicapper counts them. A date is typed "MM/DD/YY", its two-digit year standing
// for a year from 1987 to 2086 (87 to 99 are 1987 to 1999, 00 to 86 are 2000 to 2086); it is
// counted in days as the day number of its MMDDYY text, 1 January 1980 being day 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace handicapper {

// "10/01/87" gives "100187", the text DayNumber takes.
std::string MMDDYY(std::string_view date);

// The day number of a six-character MMDDYY text, each part read as a number (no digits give
// 0), the year by the window of two-digit years; a year of three digits or more is taken as
// it stands. The difference of two day numbers is the number of days between the dates.
std::int32_t DayNumber(std::string_view mmddyy);

// The date as YYYY-MM-DD ("12/24/26" gives "2026-12-24"), or "" for a date without a month, a
// day or a year, such as the empty date "  /  /  ".
std::string IsoDate(std::string_view date);

// Whether a date was entered: one on or before 10/01/87, the date the forms start with, or one
// without a month, day or year, counts as not entered.
bool DateEntered(std::string_view date);

// The day number of a date entered, none for one not entered: a race or a last race left at
// the forms' 10/01/87 has a day number of its own (2831), but no day to count days from.
std::optional<std::int32_t> DayOf(std::string_view date);

}  // namespace handicapper
