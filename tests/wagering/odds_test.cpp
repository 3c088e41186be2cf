#include "wagering/odds.h"

#include <gtest/gtest.h>

namespace {

using wagering::Odds;

TEST(ReadOdds, EveryFormIsTheSameExactFraction) {
    struct Case {
        const char* text;
        std::int64_t num;
        std::int64_t den;
    } cases[] = {
        {"5-2", 5, 2},
        {"5/2", 5, 2},
        {" 5/2 ", 5, 2},
        {"5 - 2", 5, 2},
        {"3.50", 5, 2},
        {"+250", 5, 2},
        {"9-5", 9, 5},
        {"6/4", 3, 2},
        {"EVEN", 1, 1},
        {"evens", 1, 1},
        {" Evs ", 1, 1},
        {"1-1", 1, 1},
        {"+100", 1, 1},
        {"-100", 1, 1},
        {"2.00", 1, 1},
        {"10/11", 10, 11},
        {"-110", 10, 11},
        {"2.37", 137, 100},
        {"1.91", 91, 100},
        {"-150", 2, 3},
        {"4/6", 2, 3},
        {"5", 5, 1},
        {"5.5333", 45333, 10000},
        {"1.0001", 1, 10000},
        {"9999-1", 9999, 1},
        {"9999", 9999, 1},
        {"+999900", 9999, 1},
        {"-999900", 1, 9999},
        {"9999.99", 999899, 100},
        {"\t7-2\t", 7, 2},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Odds> read = wagering::ReadOdds(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.fault;
        EXPECT_EQ(read.value->num(), c.num) << c.text;
        EXPECT_EQ(read.value->den(), c.den) << c.text;
    }
}

TEST(ReadOdds, RefusesWithAMessageNamingTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"5-0", "\"5-0\" is not odds: the second number is 0"},
        {"0/1", "\"0/1\" is not odds: the first number is 0"},
        {"-50", "\"-50\" is not odds: a moneyline is at least 100"},
        {"+99", "\"+99\" is not odds: a moneyline is at least 100"},
        {"+1000000", "\"+1000000\" is not odds: a moneyline is at most 999900"},
        {"+2.5", "\"+2.5\" is not odds: a moneyline is a whole number, as +250"},
        {"abc", "\"abc\" is not odds: use 5-2, 5/2, EVENS, 3.50 or +250"},
        {"1e9", "\"1e9\" is not odds: use 5-2, 5/2, EVENS, 3.50 or +250"},
        {"", "no odds typed"},
        {"   ", "no odds typed"},
        {"0", "\"0\" is not odds: odds must be above 0"},
        {"10000", "\"10000\" is not odds: longer than 9999-1"},
        {"1.00", "\"1.00\" is not odds: a decimal must be above 1.00"},
        {"0.5", "\"0.5\" is not odds: a decimal must be above 1.00"},
        {"10000.00", "\"10000.00\" is not odds: a decimal must be below 10000"},
        {"3.12345", "\"3.12345\" is not odds: more than 4 decimal places"},
        {"5/2.5", "\"5/2.5\" is not odds: write whole numbers, as in 5-2"},
        {"5-", "\"5-\" is not odds: write whole numbers, as in 5-2"},
        {"12345/1", "\"12345/1\" is not odds: a number above 9999"},
        {"28.6%", "\"28.6%\" is not odds: a chance in % is not taken here"},
        {"five to two", "\"five to tw...\" is not odds: use 5-2, 5/2, EVENS, 3.50 or +250"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Odds> read = wagering::ReadOdds(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_LE(read.fault.size(), 62U) << c.text;
    }
}

TEST(ReadOddsOrChance, AnImpliedChanceIsTheOddsAgainst) {
    struct Case {
        const char* text;
        std::int64_t num;  // 0: refused with the fault
        std::int64_t den;
        const char* fault;
    } cases[] = {
        {"28.6%", 357, 143, ""},  // (100 - 28.6) / 28.6 = 714 / 286
        {"50%", 1, 1, ""},
        {" 20 % ", 4, 1, ""},
        {"99.99%", 1, 9999, ""},
        {"5/2", 5, 2, ""},
        {"0%", 0, 0, "\"0%\" is not a chance: it must be above 0%"},
        {"100%", 0, 0, "\"100%\" is not a chance: it must be below 100%"},
        {"28.567%", 0, 0, "\"28.567%\" is not a chance: more than 2 decimal places"},
        {"x%", 0, 0, "\"x%\" is not a chance: use 25 or 28.6%"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Odds> read = wagering::ReadOddsOrChance(c.text);
        if (c.num == 0) {
            EXPECT_EQ(read.fault, c.fault) << c.text;
            continue;
        }
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.fault;
        EXPECT_EQ(*read.value, *Odds::Of(c.num, c.den)) << c.text;
    }
}

TEST(ReadChance, PercentWithOrWithoutTheSign) {
    struct Case {
        const char* text;
        std::int64_t hundredths;  // 0: refused
    } cases[] = {
        {"25", 2500}, {"25%", 2500}, {" 28.6 % ", 2860}, {"0.01", 1}, {"99.99", 9999}, {".5", 50},
        {"100", 0},   {"0", 0},      {"abc", 0},         {"-5", 0},   {"", 0},         {"1.234", 0},
    };
    for (const Case& c : cases) {
        const wagering::Reading<std::int64_t> read = wagering::ReadChance(c.text);
        if (c.hundredths == 0) {
            EXPECT_FALSE(read.ok()) << c.text;
            EXPECT_FALSE(read.fault.empty()) << c.text;
        } else {
            EXPECT_EQ(read.value, c.hundredths) << c.text << ": " << read.fault;
        }
    }
}

TEST(Odds, HeldInLowestTermsAndComparedExactly) {
    EXPECT_EQ(*Odds::Of(10, 4), *Odds::Of(5, 2));
    EXPECT_EQ(Odds::Of(6, 4)->num(), 3);
    EXPECT_LT(*Odds::Of(9, 4), *Odds::Of(5, 2));
    EXPECT_GT(*Odds::Of(1, 1), *Odds::Of(10, 11));
    EXPECT_FALSE(Odds::Of(0, 1));
    EXPECT_FALSE(Odds::Of(5, 0));
    EXPECT_FALSE(Odds::Of(-5, 2));
    EXPECT_FALSE(Odds::Of(10000, 1));
    EXPECT_TRUE(Odds::Of(99990000, 10000));
    EXPECT_DOUBLE_EQ(Odds::Of(5, 2)->decimal(), 3.5);
}

}  // namespace
