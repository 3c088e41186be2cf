#include "common/printer_lines.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using pc::headless::HeadlessPc;

// Bright white on blue; the printer's messages are in the reverse, blue on light grey.
constexpr common::ColorSet kColors{15, 1, 1};
const std::uint8_t kReverse = pc::ClippedAttribute(1, 15);

// A screen with something on every cell of its two last rows, and the cursor and colours
// somewhere else.
void FillBottomRows(HeadlessPc& pc) {
    pc.console().color(14, 4);
    // All of row 24, as a frame's bottom line has it; row 25 but its last cell.
    for (int row = 24; row <= 25; ++row) {
        pc.console().locate(row, 1);
        pc.console().print(std::string(row == 24 ? 80 : 79, static_cast<char>('a' + row - 24)));
    }
    pc.console().color(7, 0);
    pc.console().locate(22, 32);
}

struct PrinterLinesTest : ::testing::Test {
    testing_support::TempDir dir;
    HeadlessPc pc{dir.path()};
    common::PrinterLines lp{pc, "Daily Double", kColors};
};

TEST_F(PrinterLinesTest, LinesEndInCarriageReturnLineFeedAndTabPads) {
    lp.line("");
    lp.tab(6);
    lp.print("*DAILY*");
    lp.endLine();
    lp.print("12345");
    lp.tab(3);  // already past column 3: a new line first
    lp.print("x");
    lp.tab(4);  // at column 4 exactly: nothing added
    lp.print("y");
    lp.endJob();
    ASSERT_EQ(pc.printJobs().size(), 1u);
    EXPECT_EQ(pc.printJobs()[0], "\r\n     *DAILY*\r\n12345\r\n  xy\r\n");
    EXPECT_EQ(pc.printTitles()[0], "Daily Double");
}

TEST_F(PrinterLinesTest, WhereTheCopyWentShowsOnThePromptLineForAMomentOrUntilAKey) {
    FillBottomRows(pc);
    pc.run([&](pc::Pc&) {
        lp.line("one");
        lp.endJob();
    });
    EXPECT_EQ(pc.text(25, 31, 17), " Printed on LPT1 ");
    EXPECT_EQ(pc.attr(25, 31), kReverse);
    EXPECT_EQ(pc.text(24, 1, 79), std::string(79, 'a')) << "the row above is left alone";
    EXPECT_EQ(pc.now(), pc::Duration(1500ms));
    // The screen's colours and cursor are as they were.
    EXPECT_EQ(pc.console().attribute(), pc::ClippedAttribute(7, 0));
    EXPECT_EQ(pc.console().row(), 22);
    EXPECT_EQ(pc.console().col(), 32);

    // A key struck ends it early, and is taken.
    pc.typeAhead({"x", " "});
    const pc::Ending e = pc.run([&](pc::Pc& p) {
        p.keyboard().waitKey();
        const pc::Duration before = pc.now();
        lp.line("two");
        lp.endJob();
        EXPECT_EQ(pc.now(), before);
        EXPECT_EQ(p.keyboard().inkey(), "");
    });
    EXPECT_EQ(pc.printJobs().size(), 2u);
    EXPECT_EQ(e.kind, pc::Ending::Kind::quit) << pc.dump();
}

TEST_F(PrinterLinesTest, AFaultAsksWhetherToTryAgainAndNeverStopsTheProgram) {
    struct Case {
        const char* answers;  // to the question, one after the other
        int faults;
        std::size_t printed;
    } cases[] = {
        {"y", 1, 1},   // tried again, and printed
        {"yy", 2, 1},  // twice
        {"n", 1, 0},   // gone on without the copy
        {"yn", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        testing_support::TempDir d;
        HeadlessPc p(d.path());
        common::PrinterLines lines(p, "Trifecta", kColors);
        FillBottomRows(p);
        p.failPrinter("cannot write printout.txt: No space left on device", c.faults);
        std::vector<std::string> asked;
        p.onKeyWait([&] { asked.push_back(p.row(24) + "|" + p.row(25).substr(0, 78)); });
        p.type(std::string("x") + c.answers);
        const pc::Ending e = p.run([&](pc::Pc& x) {
            x.keyboard().waitKey();
            lines.line("one");
            lines.endJob();
        });
        EXPECT_EQ(e.kind, pc::Ending::Kind::quit) << p.dump();
        EXPECT_EQ(p.printJobs().size(), c.printed);
        ASSERT_EQ(asked.size(), 1 + std::string(c.answers).size());
        const std::string question = std::string(13, ' ') +
                                     " cannot write printout.txt: No space left on device " +
                                     std::string(15, ' ') + "|" + std::string(22, ' ') +
                                     " Printer fault. Try again? (Y/N) " + std::string(23, ' ');
        EXPECT_EQ(asked[1], question);
        EXPECT_EQ(p.attr(25, 40), c.printed ? kReverse : pc::ClippedAttribute(14, 4));
        // Both rows as they were, but for where a printed copy went.
        EXPECT_EQ(p.text(24, 1, 80), std::string(80, 'a'));
        if (c.printed == 0) {
            EXPECT_EQ(p.text(25, 1, 79), std::string(79, 'b'));
        }
        EXPECT_EQ(p.console().attribute(), pc::ClippedAttribute(7, 0));
        EXPECT_EQ(p.console().row(), 22);
        EXPECT_EQ(p.console().col(), 32);
        std::size_t beeps = 0;
        for (const auto& t : p.tones()) beeps += t.beep;
        EXPECT_EQ(beeps, std::string(c.answers).size());
    }
}

}  // namespace
