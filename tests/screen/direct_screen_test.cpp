#include "screen/direct_screen.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

// The members are built in this order because each needs the one before: the PC lives in the
// directory and the screen draws on the PC.
struct DirectScreenTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    screen::DirectScreen q{pc};
    // Letters repeat after 26 cells and attributes after 128, so a cell moved by one place differs
    // in both.
    void fillWithText() {
        for (int i = 0; i < pc::kCells; ++i)
            pc.video().setCell(i, pc::Cell{static_cast<std::uint8_t>('A' + i % 26),
                                           static_cast<std::uint8_t>(i % 128)});
    }
};

TEST_F(DirectScreenTest, QprintRunsOnIntoTheNextRow) {
    q.QPRINT(1, 79, "WXYZ", 0x4F);
    EXPECT_EQ(pc.text(1, 79, 2), "WX");
    EXPECT_EQ(pc.text(2, 1, 2), "YZ");
    EXPECT_EQ(pc.attr(2, 2), 0x4F);
}

TEST_F(DirectScreenTest, RoutinesLeaveCursorAndColoursAlone) {
    pc.console().color(3, 2);
    pc.console().locate(7, 9);
    q.QPRINT(1, 1, "abc", 0x70);
    q.QFILL(1, 1, 25, 80, ' ', 7);
    EXPECT_EQ(pc.console().row(), 7);
    EXPECT_EQ(pc.console().col(), 9);
    EXPECT_EQ(pc.console().attribute(), pc::ClippedAttribute(3, 2));
}

TEST_F(DirectScreenTest, EmptyQprintChangesNothing) {
    fillWithText();
    const pc::Cell before = pc.video().at(5, 5);
    q.QPRINT(5, 5, "", 0);
    EXPECT_EQ(pc.video().at(5, 5), before);
}

TEST_F(DirectScreenTest, QfillBlanksTheWholeScreen) {
    fillWithText();
    q.QFILL(1, 1, 25, 80, 32, 7);
    for (int i = 0; i < pc::kCells; ++i) ASSERT_EQ(pc.video().cell(i), (pc::Cell{' ', 7})) << i;
}

TEST_F(DirectScreenTest, QattrChangesOnlyColours) {
    fillWithText();
    q.QATTR(3, 10, 2, 5, 0x1E);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            // The index of a cell from its row and column: row 3, column 10 is 2 * 80 + 9 = 169.
            const int i = (r - 1) * 80 + (c - 1);
            const bool inside = r >= 3 && r <= 4 && c >= 10 && c <= 14;
            EXPECT_EQ(pc.video().at(r, c).ch, 'A' + i % 26);
            EXPECT_EQ(pc.video().at(r, c).attr, inside ? 0x1E : i % 128) << r << "," << c;
        }
}

TEST_F(DirectScreenTest, QsaveThenQrestRestoresEveryCell) {
    fillWithText();
    std::array<pc::Cell, 72> buffer{};  // 6 rows of 12
    std::vector<pc::Cell> before;
    before.reserve(pc::kCells);
    for (int i = 0; i < pc::kCells; ++i) before.push_back(pc.video().cell(i));
    q.QSAVE(10, 70, 6, 12, buffer);  // runs past column 80 into the next rows
    q.QFILL(1, 1, 25, 80, '#', 0x47);
    q.QREST(10, 70, 6, 12, buffer);
    for (int r = 10; r < 16; ++r)
        for (int k = 0; k < 12; ++k) {
            // Runs on over the row's end as the save does: for row 10 and k = 11 it is 720 + 69 +
            // 11 = 800, which is row 11, column 1.
            const int i = (r - 1) * 80 + 69 + k;
            EXPECT_EQ(pc.video().cell(i), before[static_cast<std::size_t>(i)]) << i;
        }
    // The row above the saved area keeps the fill, so the restore wrote nothing there.
    EXPECT_EQ(pc.video().at(9, 70).ch, '#');
}

// The expected columns are (left + right) / 2 less half the length, both rounded down: "abcd" in 1
// to 80 starts at 40 - 2 = 38, and "abc" at 40 - 1 = 39.
TEST_F(DirectScreenTest, QprintcColumns) {
    struct Case {
        int left, right;
        std::string text;
        int start;
    } cases[] = {{1, 80, "abcd", 38},
                 {1, 80, "abc", 39},
                 {6, 46, "Software", 22},
                 {25, 65, "The Tallbrook Handicapper", 33},
                 {8, 72, "Good luck at the track!", 29}};
    for (const Case& c : cases) {
        q.QFILL(1, 1, 1, 80, ' ', 7);
        q.QPRINTC(1, c.left, c.right, c.text, 7);
        EXPECT_EQ(static_cast<int>(pc.row(1).find(c.text)) + 1, c.start) << c.text;
    }
}

TEST_F(DirectScreenTest, CellsArePacedLikeAColourAdapter) {
    // Ten rows of 20 are 200 cells. Their time is added to the clock without being recorded as a
    // wait.
    q.QFILL(1, 1, 10, 20, ' ', 7);
    EXPECT_EQ(pc.now(), 200 * pc::kCellTime);
    EXPECT_TRUE(pc.waits().empty());
}

}  // namespace
