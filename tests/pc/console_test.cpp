/*
 * Checks the console's output by what it leaves in video memory and where the cursor ends. Rows
 * and columns count from 1, and the fixture gives each test a new PC on a temporary directory. The
 * bell test also reads the recorded tones.
 */
#include "pc/console.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct ConsoleTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    pc::Console& con = pc.console();
};

TEST(MakeAttribute, ColourPairs) {
    EXPECT_EQ(pc::MakeAttribute(0, 7), 112);
    EXPECT_EQ(pc::MakeAttribute(7, 4), 71);
    // A foreground over 15 sets the blink bit: 31 is 15 plus blink, so 128 + 1 * 16 + 15 = 159.
    EXPECT_EQ(pc::MakeAttribute(31, 1), 159);
    EXPECT_EQ(pc::MakeAttribute(15, 15), 0x7F);  // a background of 15 is light grey
}

TEST_F(ConsoleTest, PrintWrapsAtColumn80) {
    con.color(14, 1);
    con.locate(3, 78);
    con.print("ABCDE");
    EXPECT_EQ(pc.text(3, 78, 3), "ABC");
    EXPECT_EQ(pc.text(4, 1, 2), "DE");
    EXPECT_EQ(pc.attr(4, 2), pc::MakeAttribute(14, 1));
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
