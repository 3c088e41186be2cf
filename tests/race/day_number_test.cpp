#include "handicapper/race/day_number.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

using handicapper::DateEntered;
using handicapper::DayNumber;
using handicapper::DayOf;
using handicapper::IsoDate;
using handicapper::MMDDYY;

TEST(DayNumberTest, AcrossTheWindowOfTwoDigitYears) {
    const struct {
        const char* date;  // MM/DD/YY as typed
        int day;
        const char* iso;
    } cases[] = {
        // clang-format off
        {"10/01/87",  2831, "1987-10-01"},
        {"12/31/87",  2922, "1987-12-31"},
        {"03/01/88",  2983, "1988-03-01"},  // over 29 February 1988
        {"12/31/99",  7305, "1999-12-31"},  // 20 years of calendar days
        {"01/01/00",  7306, "2000-01-01"},
        {"02/29/00",  7365, "2000-02-29"},  // 2000 is a leap year
        {"03/01/00",  7366, "2000-03-01"},
        {"12/31/26", 17167, "2026-12-31"},
        {"12/31/86", 39082, "2086-12-31"},  // 86 is the window's last year, 2086
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumber(MMDDYY(c.date)), c.day) << c.date;
        if (DateEntered(c.date)) {
            EXPECT_EQ(DayOf(c.date), c.day) << c.date;
        }
        EXPECT_EQ(IsoDate(c.date), c.iso) << c.date;
    }
}

// Every day of the window, against the standard library's calendar: day numbers run on by one
// a day, over every month end and leap day.
TEST(DayNumberTest, EveryDayOfTheWindowCountsOne) {
    using namespace std::chrono;
    const sys_days first = 1980y / January / 1;
    for (sys_days d = 1987y / January / 1; d <= 2086y / December / 31; d += days(1)) {
        const year_month_day ymd(d);
        char text[16];
        std::snprintf(text, sizeof text, "%02u/%02u/%02d", unsigned(ymd.month()),
                      unsigned(ymd.day()), int(ymd.year()) % 100);
        ASSERT_EQ(DayNumber(MMDDYY(text)), (d - first).count() + 1) << text;
    }
}

TEST(DayNumberTest, PartsAreReadAsNumbers) {
    EXPECT_EQ(DayNumber("100187"), 2831);
    EXPECT_EQ(DayNumber(" 1 187"), 2558);    // month " 1", day " 1": 01/01/87
    EXPECT_EQ(DayNumber("10011987"), 2831);  // a four-digit year stands as it is
    EXPECT_EQ(MMDDYY("10/01/87"), "100187");
    EXPECT_EQ(MMDDYY("  /  /  "), "      ");
}

TEST(DayNumberTest, ADateWithoutMonthDayOrYearHasNoDay) {
    for (const char* date : {"  /  /  ", "12/24/  ", "12/  /26", "  /24/26", ""}) {
        EXPECT_EQ(DayOf(date), std::nullopt) << date;
        EXPECT_EQ(IsoDate(date), "") << date;
        EXPECT_FALSE(DateEntered(date)) << date;
    }
}

// The forms' 10/01/87, or a date before it, has a day number but counts as not entered: no day
// to count a layoff from.
TEST(DayNumberTest, ADateNotEnteredHasNoDay) {
    for (const char* date : {"10/01/87", "05/01/87"}) {
        EXPECT_EQ(DayOf(date), std::nullopt) << date;
        EXPECT_NE(IsoDate(date), "") << date;
    }
}

// Only a date after 1 October 1987, the forms' first date, counts as entered.
TEST(DayNumberTest, EnteredDates) {
    const struct {
        const char* date;
        bool entered;
    } cases[] = {
        {"10/01/87", false}, {"05/01/87", false}, {"09/30/87", false}, {"10/02/87", true},
        {"01/01/88", true},  {"01/05/03", true},  {"12/24/26", true},  {"12/31/86", true},
    };
    for (const auto& c : cases) EXPECT_EQ(DateEntered(c.date), c.entered) << c.date;
}

}  // namespace
