/*
 * Turns a day number back into a date by stepping through years, then months, with DayNumberOf.
 */
#include "common/calendar.h"

namespace common {

Date DateOfDayNumber(std::int32_t dayNumber) {
    Date date{1980, 1, 1};
    while (DayNumberOf(date.year + 1, 1, 1) <= dayNumber) ++date.year;
    while (date.month < 12 && DayNumberOf(date.year, date.month + 1, 1) <= dayNumber) ++date.month;
    // Day 32 gives 32 - 32 + 1, 1 February 1980.
    date.day = dayNumber - DayNumberOf(date.year, date.month, 1) + 1;
    return date;
}

}  // namespace common
