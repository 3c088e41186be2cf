#include "common/number_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

// A blank stands where a minus would be. Values marked f are floats widened to double, so their
// error shows within the 16 significant digits: 59.99f rounds to 59.99000167846680 and then loses
// its trailing 0.
TEST(StandardNumber, Forms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {7, " 7"},
        {30, " 30"},
        {-5, "-5"},
        {121, " 121"},
        {1234, " 1234"},
        {59.99f, " 59.9900016784668"},
        {2.1f, " 2.099999904632568"},
        {2.5f, " 2.5"},
        {42.515f, " 42.51499938964844"},
        {-2.25f, "-2.25"},
        {1050.0f, " 1050"},
        {0.5f, " 0.5"},
        {-0.0, " 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::StandardNumber(c.value), c.text) << c.value;
    EXPECT_EQ(common::ListNumber(5), " 5 ");
    EXPECT_EQ(common::ListNumber(-3), "-3 ");
}

// Reading stops where the number cannot go on, and gives 0 when no digit was found. The letter d
// marks an exponent as e does, an exponent without digits is ignored, and a leading tab is not
// skipped as blanks are.
TEST(ReadNumber, TakesTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},  {"  42", 42},  {"14.4", 14.4}, {"-3", -3},
        {"+2.5x", 2.5}, {".5", 0.5}, {"5.", 5},     {"1e2", 100},   {"1E+2", 100},
        {"2d1", 20},    {"3e", 3},   {"3e+", 3},    {"1.5.3", 1.5}, {" 30.00", 30},
        {"-", 0},       {".", 0},    {"12 34", 12}, {"\t5", 0},     {" 5 dogs", 5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(common::ReadNumber(c.text), c.value) << c.text;
}

// Exactly the double the C library reads, the hard cases of rounding and the numbers beyond a
// double's range among them.
TEST(ReadNumber, GivesTheNearestDoubleAsStrtodDoes) {
    for (const char* text : {"59.99", "0.1", "30.005", "46.505", "9007199254740993",
                             "2.2250738585072011e-308", "1e999", "-1e999", "1e-400", "4.9e-324",
                             "123456789012345678901234567890.5"})
        EXPECT_EQ(common::ReadNumber(text), std::strtod(text, nullptr)) << text;
}

TEST(RoundToInt16, HalvesGoToEven) {
    // Ties go to the even neighbour, 2.5 to 2 but 3.5 to 4, and values out of range stop at 32767
    // or -32768.
    struct Case {
        double value;
        int rounded;
    } cases[] = {{27.5, 28}, {21.5, 22}, {2.5, 2},   {3.5, 4},     {14.4, 14},    {-0.5, 0},
                 {-1.5, -2}, {0.9, 1},   {14.5, 14}, {1e9, 32767}, {-1e9, -32768},
                 {-2.5, -2}, {-2.6, -3}, {32766.5, 32766}, {32767.4, 32767}, {-32767.5, -32768},
                 {-32768.4, -32768}, {0.0, 0}, {-0.4, 0}};
    for (const Case& c : cases) EXPECT_EQ(common::RoundToInt16(c.value), c.rounded) << c.value;
}

TEST(Int, RoundsTowardMinusInfinity) {
    EXPECT_EQ(common::INT(-0.5), -1);
    EXPECT_EQ(common::INT(7.9), 7);
    EXPECT_EQ(common::INT(-7), -7);
    EXPECT_EQ(common::INT(-1e300), -1e300) << "too large to hold any fraction";
    // Doubles just below 2^52 are 0.5 apart, so no larger magnitude has a fraction.
    EXPECT_EQ(common::INT(-0x1p52 + 0.5), -0x1p52) << "just short of 2^52";
    EXPECT_EQ(common::INT(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

}  // namespace
