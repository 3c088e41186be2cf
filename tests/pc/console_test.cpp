#include "pc/console.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct ConsoleTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    pc::Console& con = pc.console();
};

TEST(ClippedAttribute, ColourPairs) {
    EXPECT_EQ(pc::ClippedAttribute(0, 7), 112);
    EXPECT_EQ(pc::ClippedAttribute(7, 4), 71);
    EXPECT_EQ(pc::ClippedAttribute(31, 1), 159);
    EXPECT_EQ(pc::ClippedAttribute(15, 15), 0x7F);  // a background of 15 is light grey
}

TEST_F(ConsoleTest, PrintWrapsAtColumn80) {
    con.color(14, 1);
    con.locate(3, 78);
    con.print("ABCDE");
    EXPECT_EQ(pc.text(3, 78, 3), "ABC");
    EXPECT_EQ(pc.text(4, 1, 2), "DE");
    EXPECT_EQ(pc.attr(4, 2), pc::ClippedAttribute(14, 1));
    EXPECT_EQ(con.row(), 4);
    EXPECT_EQ(con.col(), 3);
}

TEST_F(ConsoleTest, NewLineAtTheBottomScrollsUp) {
    con.locate(1, 1);
    con.print("top");
    con.locate(2, 1);
    con.print("second");
    con.locate(25, 1);
    con.print("last");
    // The cursor is already on row 25, so the rows move up instead: row 2 becomes row 1 and the
    // bottom row is left blank.
    con.newline();
    EXPECT_EQ(pc.text(1, 1, 6), "second");
    EXPECT_EQ(pc.text(24, 1, 4), "last");
    EXPECT_EQ(pc.text(25, 1, 4), "    ");
    EXPECT_EQ(con.row(), 25);
    EXPECT_EQ(con.col(), 1);
}

TEST_F(ConsoleTest, ClsFillsWithTheCurrentColoursAndHomesTheCursor) {
    con.color(15, 1, 1);
    con.locate(10, 10);
    con.cls();
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(pc.row(r), std::string(80, ' '));
        EXPECT_EQ(pc.attr(r, 80), 0x1F);
    }
    EXPECT_EQ(pc.video().border(), 1);
    EXPECT_EQ(con.row(), 1);
    EXPECT_EQ(con.col(), 1);
}

// Blanks printed as a run go where the same blanks printed one by one would, wrapping and
// scrolling alike, and leave the cursor in the same place.
TEST(ConsolePrintBlanks, AsPrintingThatManyBlanks) {
    struct Case {
        int row, col, count;
    } cases[] = {{18, 2, 59}, {25, 1, 78}, {3, 70, 20}, {25, 75, 10}, {24, 1, 200}, {1, 1, 0}};
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        pc::headless::HeadlessPc asRun{dir.path()}, oneByOne{dir.path()};
        for (pc::headless::HeadlessPc* p : {&asRun, &oneByOne}) {
            // Something to blank and to scroll, in other colours than the blanks'.
            for (int r = 1; r <= pc::kRows; ++r) {
                p->console().color(r % 16, 1);
                p->console().locate(r, 1);
                p->console().print(std::string(79, static_cast<char>('A' + r)));
            }
            p->console().color(14, 4);
            p->console().locate(c.row, c.col);
        }
        asRun.console().printBlanks(c.count);
        oneByOne.console().print(std::string(static_cast<std::size_t>(c.count), ' '));
        for (int i = 0; i < pc::kCells; ++i)
            ASSERT_EQ(asRun.video().cell(i), oneByOne.video().cell(i))
                << "cell " << i << " from " << c.row << "," << c.col << " for " << c.count;
        EXPECT_EQ(asRun.console().row(), oneByOne.console().row()) << c.count;
        EXPECT_EQ(asRun.console().col(), oneByOne.console().col()) << c.count;
    }
}

// A fill of consecutive cells goes on past column 80, is cut at the ends of the page, and marks
// only the columns it wrote as changed.
TEST(VideoMemoryFill, RunsOnAcrossRowsAndStaysOnThePage) {
    pc::VideoMemory video;
    video.clearChanges();
    const pc::Cell shade{176, 0x1E};
    video.fill(2 * pc::kCols + 75, 10, shade);  // row 3 from column 76 to row 4, column 5
    EXPECT_EQ(video.at(3, 75), (pc::Cell{' ', 7}));
    EXPECT_EQ(video.at(3, 76), shade);
    EXPECT_EQ(video.at(4, 5), shade);
    EXPECT_EQ(video.at(4, 6), (pc::Cell{' ', 7}));
    EXPECT_EQ(video.changes()[2].first, 75);
    EXPECT_EQ(video.changes()[2].last, 79);
    EXPECT_EQ(video.changes()[3].first, 0);
    EXPECT_EQ(video.changes()[3].last, 4);
    EXPECT_GT(video.changes()[4].first, video.changes()[4].last);

    video.fill(-5, 8, shade);
    EXPECT_EQ(video.at(1, 3), shade);
    EXPECT_EQ(video.at(1, 4), (pc::Cell{' ', 7}));
    video.fill(pc::kCells - 2, 10, shade);
    EXPECT_EQ(video.at(25, 79), shade);
    EXPECT_EQ(video.at(25, 78), (pc::Cell{' ', 7}));
    video.fill(0, -3, shade);
    video.fill(pc::kCells, 5, shade);
    EXPECT_EQ(video.changes()[0].last, 2);
}

TEST_F(ConsoleTest, BellCharacterBeepsAndShowsNothing) {
    con.locate(5, 5);
    con.print("a\ab");
    EXPECT_EQ(pc.text(5, 5, 2), "ab");
    ASSERT_EQ(pc.tones().size(), 1u);
    EXPECT_TRUE(pc.tones()[0].beep);
    EXPECT_EQ(pc.tones()[0].hz, 800);
}

TEST_F(ConsoleTest, BlinkingForeground) {
    con.color(16 + 4, 7);
    EXPECT_EQ(con.attribute(), 0x80 | 0x70 | 4);
}

}  // namespace
