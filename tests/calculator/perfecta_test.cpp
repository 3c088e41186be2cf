/*
 * Runs the menu's entry 5 with three choices typed ahead and checks the four ordered pairs on the
 * screen and in the print job. Choices below 1 are refused and asked again, while fractions and
 * repeated dogs are accepted. P asks for a race number, prints and returns to the menu, so
 * anything shown before that is caught in callbacks set before the run.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

const std::string kBlank(80, ' ');

TEST(Perfecta, TheFourPairsOnScreenAndOnPaper) {
    CalculatorRun calc;
    // The first 5 picks the menu entry; the choices are then 5, 3 and 7.
    calc.pc.type("55\r3\r7\r");
    std::string atPrompt;
    calc.pc.onKeyWait([&] {
        // Only the first sight of the prompt is kept. Later key waits belong to the race number
        // and could bring its text into the picture.
        if (atPrompt.empty() && calc.pc.text(20, 31, 6) == "<M>enu") atPrompt = calc.pc.dump();
    });
    // P asks for the copy and 7 answers the race number prompt.
    calc.pc.type("P7\r");
    calc.runToEndOfScript();

    std::string rows[25];
    for (auto& r : rows) r = kBlank;
    rows[0] = kFrameTop;
    rows[1] = Row({{1, "\xBA"}, {25, "PERFECTA / EXACTA COMBINATIONS"}, {80, "\xBA"}});
    rows[2] = kFrameBottom;
    rows[5] = Row({{2, " ENTER TOP CHOICE NO. 5"}});
    rows[6] = Row({{2, " SECOND CHOICE NO.    3"}});
    rows[7] = Row({{2, " THIRD CHOICE  NO.    7"}});
    rows[8] = kRuleLine;
    // The top choice is paired with each of the others, 5-3 and 5-7, and the next row turns both
    // pairs round.
    rows[10] = Row({{20, "The COMBINATIONS :"}, {40, " PLAY:   5 - 3  **  5 - 7 "}});
    rows[11] = Row({{40, "         3 - 5  **  7 - 5 "}});
    rows[13] = Row({{14, "IF TOP CHOICE IS 5-1 OR GREATER CONSIDER PLAYING  5 - all"}});
    rows[17] = kRuleLine;
    rows[19] = Row({{30, " <M>enu       <P>rinter"}});
    std::string screen;
    for (const auto& r : rows) screen += r + "\n";
    EXPECT_EQ(atPrompt, screen);

    ASSERT_EQ(calc.pc.printJobs().size(), 1u);
    EXPECT_EQ(calc.pc.printJobs()[0], Golden("perfecta.txt"));
    // Back to the menu once where the copy went has been shown for a moment.
    EXPECT_EQ(calc.waited(), std::chrono::milliseconds(1500));
    EXPECT_EQ(calc.tonesOf(1100), 2);
    EXPECT_EQ(calc.menuBarRow(), 11);
}

TEST(Perfecta, RaceNumberEntryAndPrintingNotice) {
    // The race number is taken as text: it may be empty or hold words, and it is printed as typed.
    for (const std::string race : {"", "7th at Wonderland"}) {
        CalculatorRun calc;
        calc.pc.type("55\r3\r7\rp" + race + "\r");
        std::string entry;
        calc.pc.onKeyWait([&] {
            if (calc.pc.text(22, 32, 15) == "ENTER RACE NO. ") entry = calc.pc.row(22);
        });
        // What the screen shows as the copy goes out.
        std::vector<std::string> row24;
        // The notice is read at the moment of printing, since the menu has taken the screen by the
        // end of the script.
        calc.pc.onPrint([&] { row24.push_back(calc.pc.row(24)); });
        calc.runToEndOfScript();
        EXPECT_EQ(entry, Row({{32, "ENTER RACE NO. " + race}})) << race;
        ASSERT_EQ(row24.size(), 1u);
        EXPECT_EQ(row24[0], Row({{36, "PRINTING"}}));
        ASSERT_EQ(calc.pc.printJobs().size(), 1u);
        // The line ends on both sides make this match a whole line, so an empty race number must
        // leave the label and nothing after it.
        EXPECT_NE(calc.pc.printJobs()[0].find("\r\n           RACE NO. " + race + "\r\n"),
                  std::string::npos)
            << race;
    }
}

TEST(Perfecta, RefusedChoicesSoundTheToneAndWipeOnlyTheirRow) {
    // All of these count as less than 1: text and an empty line give 0, and 0.99 is not rounded
    // up. The 60 letters start at column 24, where the row has only 57 cells left, so they also
    // try an entry longer than its row.
    struct Case {
        std::string refused;
    } cases[] = {{"0"}, {"-1"}, {""}, {"abc"}, {"0.99"}, {std::string(60, 'x')}};
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("55\r");
        calc.pc.type(c.refused + "\r");
        calc.pc.type("3\r7\r");
        std::string rowAtRetry;
        // With "0" refused, the keys 5, 5, Enter, 0 and Enter use five waits. The sixth is the
        // first after the refusal, before the 3 is typed.
        int waits = 0;
        calc.pc.onKeyWait([&] {
            // The menu, the top choice and its Enter, the refused keys and their Enter.
            if (++waits == 5 + static_cast<int>(c.refused.size())) rowAtRetry = calc.pc.row(7);
        });
        calc.runToEndOfScript();
        EXPECT_EQ(calc.tonesOf(1200), 1) << c.refused;
        const auto tone = std::find_if(calc.pc.tones().begin(), calc.pc.tones().end(),
                                       [](const auto& t) { return t.hz == 1200; });
        // The tone must be found before the next line reads its length through the iterator.
        ASSERT_NE(tone, calc.pc.tones().end());
        EXPECT_EQ(tone->length, pc::ToDuration(pc::Ticks(2)));
        // Asked again on the same row, which holds nothing of the refused entry.
        EXPECT_EQ(rowAtRetry, Row({{2, " SECOND CHOICE NO.    "}})) << c.refused;
        EXPECT_EQ(calc.pc.row(6), Row({{2, " ENTER TOP CHOICE NO. 5"}})) << c.refused;
        EXPECT_EQ(calc.pc.row(7), Row({{2, " SECOND CHOICE NO.    3"}})) << c.refused;
        EXPECT_EQ(calc.pc.row(8), Row({{2, " THIRD CHOICE  NO.    7"}})) << c.refused;
        // substr(39) starts at column 40. The pairs take 26 of the 41 cells left, so the 15 blanks
        // check the rest of the row.
        EXPECT_EQ(calc.pc.row(11).substr(39), " PLAY:   5 - 3  **  5 - 7 " + std::string(15, ' '));
    }
}

TEST(Perfecta, LargeFractionalAndRepeatedDogsAreTaken) {
    CalculatorRun calc;
    // The choices are 25, 2.5 and 25. The third repeats the top one, so 25 - 25 appears in both
    // rows of pairs.
    calc.pc.type("525\r2.5\r25\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(11),
              Row({{20, "The COMBINATIONS :"}, {40, " PLAY:   25 - 2.5  **  25 - 25 "}}));
    EXPECT_EQ(calc.pc.row(12), Row({{40, "         2.5 - 25  **  25 - 25 "}}));
    EXPECT_EQ(calc.pc.row(14),
              Row({{14, "IF TOP CHOICE IS 5-1 OR GREATER CONSIDER PLAYING  25 - all"}}));
    EXPECT_EQ(calc.tonesOf(1200), 0);
}

TEST(Perfecta, WholeScreenInTheReverseColours) {
    CalculatorRun calc;
    calc.pc.type("55\r3\r7\r");
    calc.runToEndOfScript();
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(calc.pc.attr(r, c), kReverse) << r << "," << c;
}

}  // namespace
