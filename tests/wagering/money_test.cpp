#include "wagering/money.h"

#include <gtest/gtest.h>

#include "wagering/rounding.h"

namespace {

TEST(ReadAmount, ExactCents) {
    struct Case {
        const char* text;
        std::int64_t cents;  // 0: refused with the fault
        const char* fault;
    } cases[] = {
        {"20", 2000, ""},
        {"0.50", 50, ""},
        {"$245.60", 24560, ""},
        {".10", 10, ""},
        {" 5 ", 500, ""},
        {"2.5", 250, ""},
        {"1000000", 100'000'000, ""},
        {"", 0, "no amount typed"},
        {"abc", 0, "\"abc\" is not an amount: use 20 or 0.50"},
        {"-5", 0, "\"-5\" is not an amount: use 20 or 0.50"},
        {"1.234", 0, "\"1.234\" is not an amount: more than 2 decimal places"},
        {"0.00", 0, "\"0.00\" is not an amount: it must be above 0"},
        {"1000000.01", 0, "\"1000000.01\" is not an amount: more than 1,000,000"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<std::int64_t> read = wagering::ReadAmount(c.text);
        if (c.cents == 0) {
            EXPECT_EQ(read.fault, c.fault) << c.text;
        } else {
            EXPECT_EQ(read.value, c.cents) << c.text << ": " << read.fault;
        }
    }
}

TEST(CentsText, TwoPlacesAndTheSign) {
    struct Case {
        std::int64_t cents;
        const char* text;
    } cases[] = {{700, "7.00"},
                 {8185, "81.85"},
                 {0, "0.00"},
                 {5, "0.05"},
                 {-350, "-3.50"},
                 {-5, "-0.05"},
                 {100'000'000, "1000000.00"}};
    for (const Case& c : cases) EXPECT_EQ(wagering::CentsText(c.cents), c.text) << c.cents;
}

TEST(Rounding, HalfUpAndDown) {
    struct Case {
        std::int64_t num;
        std::int64_t den;
        std::int64_t halfUp;
        std::int64_t down;
    } cases[] = {{5, 2, 3, 2}, {-5, 2, -3, -3}, {15625, 1000, 16, 15}, {-1, 3, 0, -1},
                 {7, 7, 1, 1}, {0, 9, 0, 0},    {1, 3, 0, 0},          {2, 3, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(wagering::RoundHalfUp(c.num, c.den), c.halfUp) << c.num << "/" << c.den;
        EXPECT_EQ(wagering::RoundDown(c.num, c.den), c.down) << c.num << "/" << c.den;
    }
}

}  // namespace
