#include "handicapper/day_number.h"

#include <gtest/gtest.h>

namespace {

using handicapper::DayNumber;
using handicapper::MMDDYY;
using handicapper::YYMMDD;

TEST(DayNumberTest, Table) {
    const struct {
        const char* date;  // MM/DD/YY as typed
        int day;
    } cases[] = {
        // clang-format off
        {"01/01/80", 1},
        {"12/31/80", 366},    // 1980 is a leap year
        {"01/01/81", 367},
        {"02/29/84", 1521},
        {"03/01/84", 1522},   // the leap day of 1984 counted once the year is past February
        {"10/01/87", 2831},
        {"12/31/87", 2922},
        {"02/28/88", 2981},
        {"03/01/88", 2983},   // over 29 February 1988
        {"01/01/89", 3289},
        {"12/31/99", 7305},   // 20 years of calendar days
        {"12/31/79", 0},
        {"03/01/76", -1400},
        {"01/01/75", -1825},
        {"01/01/73", -2555},  // (73 - 80) \ 4 is -1, toward zero, not -2
        {"  /  /  ", -29220}, // a date left empty: month, day and year 0
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumber(MMDDYY(c.date)), c.day) << c.date;
    }
}

TEST(DayNumberTest, PartsAreReadAsNumbers) {
    EXPECT_EQ(DayNumber("100187"), 2831);
    EXPECT_EQ(DayNumber(" 1 187"), 2558);    // month " 1", day " 1": 01/01/87
    EXPECT_EQ(DayNumber("10011987"), 2831);  // a four-digit year loses its 1900
    EXPECT_EQ(DayNumber(""), -29220);
}

TEST(DayNumberTest, DateTexts) {
    EXPECT_EQ(YYMMDD("10/01/87"), "871001");
    EXPECT_EQ(MMDDYY("10/01/87"), "100187");
    EXPECT_EQ(YYMMDD("05/01/87"), "870501");
    EXPECT_EQ(YYMMDD("  /  /  "), "      ");
    EXPECT_EQ(MMDDYY("  /  /  "), "      ");
    // The entry flow asks again for a date whose YYMMDD text is not past 871001: the text
    // puts the year first, so 05/01/87 is before and 01/01/88 after.
    EXPECT_LT(YYMMDD("05/01/87"), "871001");
    EXPECT_GT(YYMMDD("01/01/88"), "871001");
}

}  // namespace
