// The odds screen: odds typed in any form shown in every other, the figures worked by hand
// from the exact fraction (5/2 is 3.50, +250, 28.57% and $7.00 for $2; a decimal 2.37 is
// 137/100, 11/8 at the nearest ladder price and 5/4 at or below it).
#include <gtest/gtest.h>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

// The label and figure of a result row, as the screen sets them out from column 35.
std::string Figure(const std::string& label, const std::string& figure) {
    std::string text = label;
    text.resize(27, ' ');
    return Row({{35, text + figure}});
}

TEST(OddsInEveryForm, TypedInAnyFormShownInEveryOther) {
    const char* labels[] = {"ODDS TO 1",
                            "NEAREST ON THE LADDER",
                            "AT OR BELOW ON THE LADDER",
                            "DECIMAL",
                            "MONEYLINE",
                            "IMPLIED CHANCE",
                            "$2 RETURNS",
                            "TOTE BOARD"};
    struct Case {
        const char* typed;
        const char* figures[8];
    } cases[] = {
        {"5/2", {"5-2", "5/2", "5/2", "3.50", "+250", "28.57%", "$7.00", "5-2"}},
        {"5-2", {"5-2", "5/2", "5/2", "3.50", "+250", "28.57%", "$7.00", "5-2"}},
        {"10/11", {"10-11", "10/11", "10/11", "1.91", "-110", "52.38%", "$3.81", "4-5"}},
        {"2.37", {"137-100", "11/8", "5/4", "2.37", "+137", "42.19%", "$4.74", "6-5"}},
        // The pool's exact odds of 4.5333 to 1: 9-2 on the board, $11.06 to the cent.
        {"5.5333", {"45333-10000", "9/2", "9/2", "5.53", "+453", "18.07%", "$11.06", "9-2"}},
        {"evens", {"1-1", "EVENS", "EVENS", "2.00", "+100", "50.00%", "$4.00", "1-1"}},
        {"-150", {"2-3", "4/6", "4/6", "1.67", "-150", "60.00%", "$3.33", "3-5"}},
        // 28.6% is (100 - 28.6) / 28.6 = 357/143 to 1, about 2.4965.
        {"28.6%", {"357-143", "5/2", "9/4", "3.50", "+250", "28.60%", "$6.99", "2-1"}},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("9" + std::string(c.typed) + "\r");
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.text(15, 1, 34),
                  Row({{1, "  ODDS: " + std::string(c.typed)}}).substr(0, 34))
            << c.typed;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(calc.pc.row(15 + i).substr(34), Figure(labels[i], c.figures[i]).substr(34))
                << c.typed << "\n"
                << calc.pc.dump();
        EXPECT_EQ(calc.pc.row(23), Row({{2, "<A>nother  <M>enu"}})) << c.typed;
    }
}

// The frame and the list of forms in the colours of the return screens; a refused entry is
// told and asked again; another blanks the results only.
TEST(OddsInEveryForm, RefusedAnotherAndMenu) {
    CalculatorRun calc;
    calc.pc.type("95-0\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(2), Row({{1, "\xBA"}, {32, "ODDS IN EVERY FORM"}, {80, "\xBA"}}));
    EXPECT_EQ(calc.pc.attr(2, 1), kAccent);
    EXPECT_EQ(calc.pc.attr(2, 32), kReverse);
    EXPECT_EQ(calc.pc.row(7), Row({{22, "ODDS TO 1     5-2      9-2      10-11"}}));
    EXPECT_EQ(calc.pc.row(13), kRuleLine);
    EXPECT_EQ(calc.tonesOf(1200), 1);
    EXPECT_EQ(calc.pc.row(15), Row({{2, " ODDS: "}}));
    EXPECT_EQ(calc.pc.row(25), Row({{2, "\"5-0\" is not odds: the second number is 0"}}));
    EXPECT_EQ(calc.pc.attr(25, 2), kReverse);

    CalculatorRun another;
    another.pc.type("95-0\r5/2\ra");
    another.runToEndOfScript();
    for (int r = 16; r <= 25; ++r) EXPECT_EQ(another.pc.row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(another.pc.row(15), Row({{2, " ODDS: "}}));
    EXPECT_EQ(another.pc.row(11), Row({{22, "CHANCE        28.6%    52.38%"}}));
}

}  // namespace
