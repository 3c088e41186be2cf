/*
 * Passes tables of single precision values to the money and number formatters and compares the
 * whole text returned. MoneyPicture fills the dollar field of a picture and keeps the words in
 * front of it. The two number forms share one table, as they differ only by a blank at the end.
 */
#include "calculator/money_picture.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/number_form.h"

namespace {

// The dollar sign and a minus take places of the field. "$######.##" has ten, so -99999 just fits
// as "$-99999.00", while -123456 would need twelve with its dollar sign; then % replaces the
// dollar sign and all the digits are shown.
TEST(MoneyPicture, RoundsTheSinglePrecisionValueAndFloatsTheDollarSign) {
    struct Case {
        std::string picture;
        float amount;
        std::string shown;
    } cases[] = {
        {"$######.##", 0.5f, "     $0.50"},
        {"$######.##", 6.0f, "     $6.00"},
        {"$######.##", 2.0f * (5.60f / 2.0f), "     $5.60"},  // 5.5999999 held
        {"$######.##", 0.0f, "     $0.00"},
        {"$######.##", 0.05f, "     $0.05"},
        {"$######.##", 0.125f, "     $0.13"},  // exactly half a cent: away from zero
        {"$######.##", -0.125f, "    $-0.13"},
        {"$######.##", 0.015f, "     $0.01"},   // held as 0.0149999996...
        {"$######.##", -0.001f, "     $0.00"},  // no minus sign on nothing
        {"$######.##", -5.6f, "    $-5.60"},
        {"$######.##", 999999.0f, "$999999.00"},
        {"$######.##", 999999.99f, "%1000000.00"},  // held as 1000000
        {"$######.##", -99999.0f, "$-99999.00"},
        {"$######.##", -123456.0f, "%-123456.00"},
        {"$####.##", 1050.0f, "$1050.00"},
        {"$####.##", 42.0f, "  $42.00"},
        {"$####.##", 10000.0f, "%10000.00"},
        {"$####.##", -999.0f, "$-999.00"},
        {"$####.##", -1000.0f, "%-1000.00"},
        {"WIN    $######.##", 5.6f, "WIN         $5.60"},
        {"TOTAL WAGER OF$######.##", 6.0f, "TOTAL WAGER OF     $6.00"},
        {"WAGER $ 2.00   PAYOFF:$####.##", 42.0f, "WAGER $ 2.00   PAYOFF:  $42.00"},
        {"PROFIT $######.##", 12345678.0f, "PROFIT %12345678.00"},
        {"$####.##", 1e17f, "%99999998430674944.00"},  // more cents than a 64-bit count
        {"$####.##", std::numeric_limits<float>::infinity(), "%inf"},
        {"$####.##", -std::numeric_limits<float>::infinity(), "%-inf"},
        {"$######.##", std::numeric_limits<float>::quiet_NaN(), "%nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculator::MoneyPicture(c.picture, c.amount), c.shown)
            << c.picture << " " << c.amount;
}

// The value is shown to 16 significant digits without trailing zeros: 59.99 is held as
// 59.99000167846679..., which rounds to 59.99000167846680 and loses its last 0. A blank stands
// where a negative number has its minus.
TEST(NumberFormsOfSinglePrecision, ShowTheValueAsHeld) {
    struct Case {
        float value;
        std::string standard;
    } cases[] = {
        {2.1f, " 2.099999904632568"},
        {2.5f, " 2.5"},
        {5.0f, " 5"},
        {12.0f, " 12"},
        {0.0f, " 0"},
        {-1.0f, "-1"},
        {59.99f, " 59.9900016784668"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::StandardNumber(c.value), c.standard) << c.value;
        // The list form is the standard form plus one blank, for text that goes on after the
        // number.
        EXPECT_EQ(common::ListNumber(c.value), c.standard + " ") << c.value;
    }
}

}  // namespace
