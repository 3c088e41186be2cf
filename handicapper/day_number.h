#pragma once
// Dates as the handicapper counts them. A date is typed "MM/DD/YY"; it is compared as the text
// YYMMDD and counted in days as the day number of its MMDDYY text, 1 January 1980 being day 1.
#include <cstdint>
#include <string>
#include <string_view>

namespace handicapper {

// "10/01/87" gives "871001": year, month, day, so that texts compare in date order.
std::string YYMMDD(std::string_view date);

// "10/01/87" gives "100187", the text DayNumber takes.
std::string MMDDYY(std::string_view date);

// The day number of a six-character MMDDYY text, each part read as a number (no digits give
// 0). From 1980 to 1999 the difference of two day numbers is the number of days between the
// dates; an empty date ("      ") gives -29220.
std::int16_t DayNumber(std::string_view mmddyy);

}  // namespace handicapper
