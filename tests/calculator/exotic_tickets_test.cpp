// The exotic ticket screen as a user works it: a bet, a style, the dogs and the base stake;
// the count with its working, the cost, a flexi share, scratches, the pages of combinations
// and the printout. The figures are the hand-worked ones: a 5-dog box trifecta is 5 x 4 x 3 =
// 60 combinations, $60.00 at $1, of which $20 buys 33.33%, and $245.60 x 0.3333 is $81.85.
#include <gtest/gtest.h>

#include "tests/calculator/calculator_fixture.h"

namespace {

using namespace calculator_testing;

// Menu item 8, then a 5-dog box trifecta at the $1 base, with a $20 flexi spend and a
// dividend of $245.60.
const char kBoxTrifecta[] = "83\r2\r1 2 3 4 5\r\r20\r245.60\r";

TEST(ExoticTickets, AFiveDogBoxTrifectaWithFlexiOnScreenAndOnPaper) {
    CalculatorRun calc;
    calc.pc.type(kBoxTrifecta);
    std::string atKeys;
    std::vector<std::uint8_t> attrs;
    calc.pc.onKeyWait([&] {
        if (!atKeys.empty() || calc.pc.text(24, 2, 9) != "<A>nother") return;
        atKeys = calc.pc.dump();
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c) attrs.push_back(calc.pc.attr(r, c));
    });
    calc.pc.type("p3\r");
    calc.runToEndOfScript();

    std::string rows[25];
    for (auto& r : rows) r = std::string(80, ' ');
    rows[0] = kFrameTop;
    rows[1] = Row({{1, "\xBA"}, {22, "EXOTIC TICKETS: COMBINATIONS AND COST"}, {80, "\xBA"}});
    rows[2] = kFrameBottom;
    rows[3] =
        Row({{3, "(1) EXACTA  (2) QUINELLA  (3) TRIFECTA  (4) SUPERFECTA  (5) DAILY DOUBLE"}});
    rows[4] = Row({{3, "(6) PICK 3  (7) PICK 4  (8) STRAIGHT FORECAST  (9) REVERSE FORECAST"}});
    rows[5] =
        Row({{3, "(10) COMBINATION FORECAST  (11) STRAIGHT TRICAST  (12) COMBINATION TRICAST"}});
    rows[6] = Row({{1, " BET (1-12): 3  TRIFECTA"}});
    rows[7] = Row({{1, " STYLE: BOX"}});
    rows[8] = Row({{1, " DOGS, ANY ORDER: 1 2 3 4 5"}});
    rows[12] = Row({{1, " BASE STAKE: $1.00"}});
    rows[13] = kRuleLine;
    rows[14] = Row({{2, "COMBINATIONS: 5 x 4 x 3 = 60"}});
    rows[15] = Row({{2, "COST: 60 x $1.00 = $60.00"}});
    rows[16] = Row({{2, "FLEXI: $20.00 OF $60.00 = 33.33% OF THE DIVIDEND"}});
    rows[17] = Row({{2, "A $245.60 DIVIDEND PAYS $81.85"}});
    rows[19] =
        Row({{2, " 1 - 2 - 3    1 - 2 - 4    1 - 2 - 5    1 - 3 - 2    1 - 3 - 4    1 - 3 - 5 "}});
    rows[20] =
        Row({{2, " 1 - 4 - 2    1 - 4 - 3    1 - 4 - 5    1 - 5 - 2    1 - 5 - 3    1 - 5 - 4 "}});
    rows[21] =
        Row({{2, " 2 - 1 - 3    2 - 1 - 4    2 - 1 - 5    2 - 3 - 1    2 - 3 - 4    2 - 3 - 5 "}});
    rows[22] =
        Row({{2, " 2 - 4 - 1    2 - 4 - 3    2 - 4 - 5    2 - 5 - 1    2 - 5 - 3    2 - 5 - 4 "}});
    rows[23] =
        Row({{2, "<A>nother  <N>ext page  <S>cratch  <M>enu  <P>rinter"}, {62, "PAGE 1 OF 3"}});
    std::string screen;
    for (const auto& r : rows) screen += r + "\n";
    EXPECT_EQ(atKeys, screen);
    EXPECT_EQ(attrs, std::vector<std::uint8_t>(2000, kNormal));

    ASSERT_EQ(calc.pc.printJobs().size(), 1u);
    EXPECT_EQ(calc.pc.printJobs()[0], Golden("exotic_ticket.txt"));
    EXPECT_EQ(calc.pc.printTitles()[0], "Exotic Ticket");
    EXPECT_EQ(calc.tonesOf(1200), 0);
    EXPECT_EQ(calc.tonesOf(1100), 2) << "back at the menu after printing";
    EXPECT_EQ(calc.menuBarRow(), 11);
}

// Each bet and style as a user types it, with the count's working and the cost; the closed
// forms are the oracle of the library's own tests, these the screen's own figures.
TEST(ExoticTickets, WorkedTicketsOfEveryKind) {
    struct Case {
        const char* keys;  // after menu item 8
        const char* count;
        const char* cost;
    } cases[] = {
        {"3\r5\r1,2\r1,2,5\r1,2,5,6,7\r\r\r",
         "COMBINATIONS: 2 x 3 x 5 = 30, less 18 with a dog twice = 12",
         "COST: 12 x $1.00 = $12.00"},
        {"4\r2\r1 2 3 4 5\r.10\r\r", "COMBINATIONS: 5 x 4 x 3 x 2 = 120",
         "COST: 120 x $0.10 = $12.00"},
        {"12\r1 2 3 4\r0.50\r\r", "COMBINATIONS: 4 x 3 x 2 = 24", "COST: 24 x 0.50 = 12.00"},
        {"9\r1 2\r\r\r", "COMBINATIONS: 2 x 1 = 2", "COST: 2 x 1.00 = 2.00"},
        {"2\r2\r1 2 3\r\r\r", "COMBINATIONS: 3 x 2 / 2 = 3", "COST: 3 x $2.00 = $6.00"},
        {"1\r3\r3\r1 2 4\r\r\r", "COMBINATIONS: 1 x 3 = 3", "COST: 3 x $1.00 = $3.00"},
        {"3\r4\r1\r2 3 4 5\r\r\r", "COMBINATIONS: 3 places x 4 x 3 = 36",
         "COST: 36 x $1.00 = $36.00"},
        {"5\r1\r1 2\r3 4 5\r\r\r", "COMBINATIONS: 2 x 3 = 6", "COST: 6 x $2.00 = $12.00"},
        {"7\r2\r1\r2\r3\r4\r\r\r", "COMBINATIONS: 1", "COST: 1 x $1.00 = $1.00"},
        {"8\r3\r1\r\r\r", "COMBINATIONS: 1", "COST: 1 x 1.00 = 1.00"},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("8" + std::string(c.keys));
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.row(15), Row({{2, c.count}})) << c.keys << "\n" << calc.pc.dump();
        EXPECT_EQ(calc.pc.row(16), Row({{2, c.cost}})) << c.keys;
        EXPECT_EQ(calc.tonesOf(1200), 0) << c.keys;
    }
}

// A refused entry sounds the tone, says on the bottom row what is wrong and is asked again in
// its place; a ticket that its sets do not make wipes the sets and asks them again.
TEST(ExoticTickets, RefusedEntriesAreToldAndAskedAgainInTheirPlace) {
    struct Case {
        const char* keys;   // after menu item 8
        const char* fault;  // on row 25 when the script ends
        int row;            // the row asked again
        const char* asked;  // what that row then shows
    } cases[] = {
        {"13\r", "\"13\" is not one of 1 to 12", 7, " BET (1-12): "},
        {"3\r6\r", "\"6\" is not one of 1 to 5", 8,
         " STYLE (1) STRAIGHT  (2) BOX  (3) KEY  (4) KEY BOX  (5) PART WHEEL: "},
        {"3\r2\r1 2 x\r", "\"x\" is not a dog number", 9, " DOGS, ANY ORDER: "},
        {"3\r2\r1 2\r", "a trifecta box needs at least 3 dogs", 9, " DOGS, ANY ORDER: "},
        {"3\r3\r3\r3 4\r", "the key 3 is among the others", 9, " KEY DOG: "},
        {"1\r1\r5\r5\r", "dog 5 cannot run in two places", 9, " 1ST PLACE: "},
        {"3\r2\r1 2 17\r", "dog 17 is not a dog: they are 1 to 16", 9, " DOGS, ANY ORDER: "},
        {"3\r2\r1 2 3\r0.05\r", "the base stake is at least 0.10", 13,
         " BASE STAKE, ENTER FOR $1.00: "},
        {"3\r2\r1 2 3\r\rabc\r", "\"abc\" is not an amount: use 20 or 0.50", 17,
         " FLEXI SPEND, ENTER FOR NONE: "},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("8" + std::string(c.keys));
        calc.runToEndOfScript();
        EXPECT_EQ(calc.tonesOf(1200), 1) << c.keys;
        EXPECT_EQ(calc.pc.row(25), Row({{2, c.fault}})) << c.keys;
        EXPECT_EQ(calc.pc.row(c.row), Row({{1, c.asked}})) << c.keys << "\n" << calc.pc.dump();
        EXPECT_EQ(calc.pc.video().cursor().row, c.row) << c.keys;
    }

    // The sets of a ticket at fault are all wiped; typed again, the ticket is taken and the
    // fault goes from the bottom row.
    CalculatorRun calc;
    calc.pc.type("83\r5\r1\r1\r2\r1\r2\r3\r\r\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.tonesOf(1200), 1);
    EXPECT_EQ(calc.pc.row(9), Row({{1, " 1ST PLACE: 1"}}));
    EXPECT_EQ(calc.pc.row(10), Row({{1, " 2ND PLACE: 2"}}));
    EXPECT_EQ(calc.pc.row(11), Row({{1, " 3RD PLACE: 3"}}));
    EXPECT_EQ(calc.pc.row(15), Row({{2, "COMBINATIONS: 1 x 1 x 1 = 1"}}));
    EXPECT_EQ(calc.pc.row(25), std::string(80, ' '));
}

// A scratched dog's combinations are refunded and the ticket recounted; with a flexi spend the
// spend stays on the combinations left, whose share rises. In a daily double the dog goes
// from its own race only.
TEST(ExoticTickets, ScratchingADogRecountsTheTicket) {
    struct Case {
        const char* keys;  // after menu item 8, then S and the scratch
        const char* count;
        const char* cost;
        const char* flexi;
        const char* notice;
        const char* page;  // the list laid out again
    } cases[] = {
        {"3\r2\r1 2 3 4 5\r\r\rS4\r", "COMBINATIONS: 5 x 4 x 3 = 60, less 36 scratched = 24",
         "COST: 24 x $1.00 = $24.00", "", "DOG 4 SCRATCHED: 36 COMBINATIONS REFUNDED, $36.00",
         "PAGE 1 OF 1"},
        {"3\r2\r1 2 3 4 5\r\r20\r\rS4\r", "COMBINATIONS: 5 x 4 x 3 = 60, less 36 scratched = 24",
         "COST: 24 x $1.00 = $24.00", "FLEXI: $20.00 OF $24.00 = 83.33% OF THE DIVIDEND",
         "DOG 4 SCRATCHED: 36 COMBINATIONS OUT, THE SPEND ON THOSE LEFT", "PAGE 1 OF 1"},
        {"5\r1\r1 2\r3 4 5\r\r\rS3\r2\r", "COMBINATIONS: 2 x 3 = 6, less 2 scratched = 4",
         "COST: 4 x $2.00 = $8.00", "", "DOG 3 OF RACE 2 SCRATCHED: 2 COMBINATIONS REFUNDED, $4.00",
         "PAGE 1 OF 1"},
        {"3\r2\r1 2 3 4 5\r\r\rS9\r", "COMBINATIONS: 5 x 4 x 3 = 60", "COST: 60 x $1.00 = $60.00",
         "", "DOG 9 SCRATCHED: 0 COMBINATIONS REFUNDED, $0.00", "PAGE 1 OF 3"},
    };
    for (const Case& c : cases) {
        CalculatorRun calc;
        calc.pc.type("8" + std::string(c.keys));
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.row(15), Row({{2, c.count}})) << c.keys << "\n" << calc.pc.dump();
        EXPECT_EQ(calc.pc.row(16), Row({{2, c.cost}})) << c.keys;
        EXPECT_EQ(calc.pc.row(17), Row({{2, c.flexi}})) << c.keys;
        EXPECT_EQ(calc.pc.row(25), Row({{2, c.notice}})) << c.keys;
        EXPECT_EQ(calc.pc.text(24, 62, 11), c.page) << c.keys;
    }

    // Every combination scratched: nothing left to pay for, nothing listed.
    CalculatorRun calc;
    calc.pc.type("81\r2\r1 2\r\r\rS1\r");
    calc.runToEndOfScript();
    EXPECT_EQ(calc.pc.row(16), Row({{2, "COST: 0 x $1.00 = $0.00"}}));
    EXPECT_EQ(calc.pc.row(20), Row({{2, "NO COMBINATION LEFT: EVERY ONE HAD A SCRATCHED DOG"}}));
}

// N pages through the combinations and comes round to the first; A starts another ticket on a
// fresh screen; keys the screen does not take change nothing.
TEST(ExoticTickets, PagesAndAnother) {
    struct Case {
        const char* keys;  // after the 5-dog box trifecta
        const char* page;
        const char* first;  // the first combination shown
    } pages[] = {{"n", "PAGE 2 OF 3", " 3 - 1 - 2 "}, {"nnN", "PAGE 1 OF 3", " 1 - 2 - 3 "}};
    for (const Case& c : pages) {
        CalculatorRun calc;
        calc.pc.type(std::string(kBoxTrifecta) + c.keys);
        calc.runToEndOfScript();
        EXPECT_EQ(calc.pc.text(24, 62, 11), c.page) << c.keys;
        EXPECT_EQ(calc.pc.text(20, 2, 11), c.first) << c.keys;
    }

    CalculatorRun another;
    another.pc.type(std::string(kBoxTrifecta) + "xa");
    another.runToEndOfScript();
    EXPECT_EQ(another.pc.row(7), Row({{1, " BET (1-12): "}}));
    for (int r = 8; r <= 25; ++r) EXPECT_EQ(another.pc.row(r), std::string(80, ' ')) << r;
}

}  // namespace
