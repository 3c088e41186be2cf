/*
 * Runs the menu's entry 4 on a simulated PC from keys typed ahead, then compares the screen,
 * waits, tones and print jobs with what is expected. The four answers are two dogs for the first
 * race and two for the second, and they give four pairings. Callbacks are registered before the
 * run because they catch screens that later steps overwrite. The pc calls count rows and columns
 * from 1.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

TEST(DailyDouble, TheFourPairingsOnScreenAndOnPaper) {
    CalculatorRun calc;
    // The first 4 picks the menu entry; 5, 6, 3 and 4 answer the prompts in order. The pairings
    // are therefore 5-3, 5-4, 6-3 and 6-4.
    calc.pc.type("45\r6\r3\r4\r");
    std::string beforePrinting;
    calc.pc.onKeyWait([&] {
        // The picture has to be taken at this key wait, since by the end of the script the menu is
        // back on the screen.
        if (calc.pc.text(17, 26, 6) == "<M>enu") beforePrinting = calc.pc.dump();
    });
    calc.pc.type("p");
    calc.runToEndOfScript();
    ASSERT_FALSE(beforePrinting.empty());
    const std::string blank(80, ' ');
    // The title is 26 characters, so two gaps of 26 and the two frame characters make exactly 80.
    const std::string gap(26, ' ');
    const std::string titleRow = "\xBA" + gap + "The DAILY DOUBLE Selection" + gap + "\xBA";
    std::string rows[25];
    for (std::string& row : rows) row = blank;
    rows[0] = kFrameTop;
    rows[1] = titleRow;
    rows[2] = kFrameBottom;
    rows[5] = Row({{1, " TOP CHOICE-1ST RACE:? 5"}, {40, " 2ND CHOICE-1ST RACE:? 6"}});
    rows[6] = Row({{1, " TOP CHOICE-2ND RACE:? 3"}, {40, " 2ND CHOICE-2ND RACE:? 4"}});
    rows[7] = kRuleLine;
    rows[9] = Row({{23, "KEY BET: 5 - 3"}});
    rows[11] = Row({{23, "ALSO:    5 - 4   **   6 - 3 "}});
    rows[13] = Row({{23, "POSSIBLE HEDGE: 6 - 4 "}});
    rows[14] = kRuleLine;
    rows[16] = Row({{26, "<M>enu    <P>rinter"}});
    std::string screen;
    for (const auto& r : rows) screen += r + "\n";
    EXPECT_EQ(beforePrinting, screen);

    ASSERT_EQ(calc.pc.printJobs().size(), 1u);
    EXPECT_EQ(calc.pc.printJobs()[0], Golden("daily_double.txt"));
    // Where the copy went for a moment; the message stays for the short pause, then the menu
    // comes without a key.
    ASSERT_FALSE(calc.pc.waits().empty());
    EXPECT_EQ(calc.pc.waits().back(), std::chrono::milliseconds(300));
    EXPECT_EQ(calc.waited(), std::chrono::milliseconds(1500 + 300));
    EXPECT_EQ(calc.tonesOf(1100), 2);
    EXPECT_EQ(calc.menuBarRow(), 11);
}

TEST(DailyDouble, HeaderInTheAccentColourAndTheMessagesOfPrinting) {
    CalculatorRun calc;
    calc.pc.type("45\r6\r3\r4\r");
    std::vector<std::uint8_t> header;
    calc.pc.onKeyWait([&] {
        if (calc.pc.text(17, 26, 6) != "<M>enu") return;
        // More than one key wait can show this prompt. Starting afresh keeps the count at 4 rows
        // of 80, or 320 cells, however often it is seen.
        header.clear();
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 80; ++c) header.push_back(calc.pc.attr(r, c));
    });
    std::string duringPause, where;
    calc.pc.onWait([&](pc::Duration) {
        // Overwritten at each wait, so it ends up with the row as it stood in the last pause,
        // while the next line keeps only the first text found.
        duringPause = calc.pc.row(22);
        if (where.empty()) where = calc.pc.row(25);
    });
    calc.pc.type("P");
    calc.runToEndOfScript();
    EXPECT_EQ(where, Row({{31, " Printed on LPT1 "}}));
    ASSERT_EQ(header.size(), 320u);
    // Cells run row by row: 0 to 239 are rows 1 to 3, the framed title, and 240 to 319 are row 4
    // below it.
    for (std::size_t i = 0; i < 240; ++i) ASSERT_EQ(header[i], kAccent) << "cell " << i;
    for (std::size_t i = 240; i < 320; ++i) ASSERT_EQ(header[i], kNormal) << "cell " << i;
    EXPECT_EQ(duringPause, Row({{1, "PRINT ACTION FINISHED"}}));
}

TEST(DailyDouble, DogsAreTakenAsTyped) {
    // An entry with no number in it counts as 0, and minus signs and fractions are kept. The
    // second case gives -1, 2.5, 0 and 0; the minus takes the blank in front of a positive number,
    // hence "KEY BET:-1".
    struct Case {
        std::string entries;
        std::string keyBet, also, hedge;
    } cases[] = {
        {"12\r\r3\r4\r", "KEY BET: 12 - 3", "ALSO:    12 - 4   **   0 - 3 ",
         "POSSIBLE HEDGE: 0 - 4 "},
        {"-1\r2.5\rx\r0\r", "KEY BET:-1 - 0", "ALSO:   -1 - 0   **   2.5 - 0 ",
         "POSSIBLE HEDGE: 2.5 - 0 "},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("4" + c.entries);
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.row(10), Row({{23, c.keyBet}}));
        EXPECT_EQ(calc.pc.row(12), Row({{23, c.also}}));
        EXPECT_EQ(calc.pc.row(14), Row({{23, c.hedge}}));
        // 1200 Hz is the tone of a refused entry elsewhere in the calculator, so none here means
        // that even -1 and x were accepted.
        EXPECT_EQ(calc.tonesOf(1200), 0);
    }
}

TEST(DailyDouble, APrinterFaultAsksToTryAgainAndTheCalculatorGoesOn) {
    // The printer is set to fail once. Y tries again and leaves one job, N gives up and leaves
    // none.
    struct Case {
        const char* answers;
        std::size_t printed;
    } cases[] = {{"Y", 1}, {"N", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        CalculatorRun calc;
        calc.pc.type(std::string("45\r6\r3\r4\rP") + c.answers);
        calc.pc.failPrinter("out of paper", 1);
        std::string asked;
        calc.pc.onKeyWait([&] {
            // Rows 22 and 24 are read only while the question stands in row 25, because the later
            // message and menu replace them.
            if (calc.pc.text(25, 24, 31) == "Printer fault. Try again? (Y/N)")
                asked = calc.pc.row(22) + "|" + calc.pc.row(24);
        });
        calc.runToEndOfScript();
        EXPECT_EQ(asked, Row({{1, "PRINTING"}}) + "|" + Row({{33, " out of paper "}}));
        EXPECT_EQ(calc.pc.printJobs().size(), c.printed);
        // Either way as after a copy printed: the message, the pause, the menu.
        EXPECT_EQ(calc.pc.waits().back(), std::chrono::milliseconds(300));
        EXPECT_EQ(calc.menuBarRow(), 11);
    }
}

}  // namespace
