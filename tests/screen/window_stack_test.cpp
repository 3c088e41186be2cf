/*
 * Checks a stack of text windows on a headless PC: their frames, shadows, titles, growing boxes
 * and the saving of what they cover. Opening a window saves the cells beneath it and its shadow,
 * and removing takes the latest window off and puts those cells back, so windows come off in the
 * reverse order of opening. The tests compare whole screens before and after, single cells by
 * character code, and the virtual clock, which advances with the cells written.
 */
#include "screen/window_stack.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/colors.h"
#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using screen::Box;

struct WindowStackTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    screen::WindowStack w{pc};

    std::vector<pc::Cell> snapshot() const {
        std::vector<pc::Cell> s;
        s.reserve(pc::kCells);
        for (int i = 0; i < pc::kCells; ++i) s.push_back(pc.video().cell(i));
        return s;
    }
    void fillWithText() {
        for (int i = 0; i < pc::kCells; ++i)
            pc.video().setCell(i, pc::Cell{static_cast<std::uint8_t>('a' + i % 26),
                                           static_cast<std::uint8_t>(i % 120)});
    }
    std::string cells(int row, int col, int n) const {
        std::string s;
        for (int k = 0; k < n; ++k) s += static_cast<char>(pc.video().at(row, col + k).ch);
        return s;
    }
};

// The value is background * 16 + foreground, so (7, 4) gives 64 + 7 = 71. A foreground of 16 or
// more adds 128 and keeps its low four bits: (31, 1) gives 128 + 16 + 15 = 159.
TEST(Mkattr, ColourPairs) {
    EXPECT_EQ(common::MKATTR(0, 7), 112);
    EXPECT_EQ(common::MKATTR(7, 4), 71);
    EXPECT_EQ(common::MKATTR(4, 7), 116);
    EXPECT_EQ(common::MKATTR(31, 1), 159);
    EXPECT_EQ(common::MKATTR(16, 1), 144);
    EXPECT_EQ(common::MKATTR(15, 1), 31);
}

// A box is row, column, height and width. Here each step adds 8 columns, 4 on either side, and 2
// rows until the full height of 7 is reached; the last box is the window itself.
TEST(Explode, BoxesOfTheTitleWindow) {
    EXPECT_EQ(screen::ExplodeBoxes(3, 6, 7, 40),
              (std::vector<Box>{
                  {5, 22, 3, 8}, {4, 18, 5, 16}, {3, 14, 7, 24}, {3, 10, 7, 32}, {3, 6, 7, 40}}));
    // A tall narrow window steps its columns by one.
    const auto tall = screen::ExplodeBoxes(2, 10, 9, 5);
    // The height goes from 3 to 9 as the top row goes from 5 to 2, while the width has only 3 to 5
    // to cover.
    EXPECT_EQ(tall.back(), (Box{2, 10, 9, 5}));
    EXPECT_EQ(tall.front(), (Box{5, 11, 3, 3}));
    // Nothing to grow from: drawn at once.
    EXPECT_EQ(screen::ExplodeBoxes(2, 10, 0, 5), (std::vector<Box>{{2, 10, 0, 5}}));
}

TEST_F(WindowStackTest, TitleWindowFrameShadowAndText) {
    w.WOPEN(3, 6, 7, 40, common::MKATTR(7, 4), 2, 1, 1);
    w.WCENTER(1, "Quarrystone");
    w.WCENTER(3, "Software");
    // The window's far corner is at row 3 + 7 - 1 = 9 and column 6 + 40 - 1 = 45.
    EXPECT_EQ(pc.video().at(3, 6).ch, 201);
    EXPECT_EQ(pc.video().at(3, 45).ch, 187);
    EXPECT_EQ(pc.video().at(9, 6).ch, 200);
    EXPECT_EQ(pc.video().at(9, 45).ch, 188);
    EXPECT_EQ(pc.video().at(3, 7).ch, 205);
    EXPECT_EQ(pc.video().at(5, 6).ch, 186);
    EXPECT_EQ(pc.attr(5, 30), 71);
    EXPECT_EQ(cells(6, 22, 8), "Software");
    EXPECT_EQ(cells(4, 21, 11), "Quarrystone");
    // The shadow: two columns to the left from the second row, and the row below.
    for (int r = 4; r <= 9; ++r) {
        EXPECT_EQ(pc.video().at(r, 4), (pc::Cell{' ', 0})) << r;
        EXPECT_EQ(pc.video().at(r, 5), (pc::Cell{' ', 0})) << r;
    }
    EXPECT_NE(pc.attr(3, 4), 0);
    // The shadow below is as wide as the window but two columns to the left: 4 to 43 for a window
    // at 6 to 45. Column 44 must stay untouched.
    for (int c = 4; c <= 43; ++c) EXPECT_EQ(pc.video().at(10, c), (pc::Cell{' ', 0})) << c;
    EXPECT_NE(pc.attr(10, 44), 0);
}

TEST_F(WindowStackTest, SaveOffsets) {
    w.WOPEN(3, 6, 7, 40, 112, 2, 1, 1);
    w.WOPEN(12, 25, 9, 40, 112, 2, 1, 1);
    EXPECT_EQ(w.saveOffset(1), 0);
    // The shadow makes the saved area one row and two columns larger, 8 by 42. With two units a
    // cell and one more between areas, the next area starts at 672 + 1 = 673.
    EXPECT_EQ(w.saveOffset(2), 2 * 8 * 42 + 1);
    EXPECT_EQ(w.saveOffset(3), 673 + 2 * 10 * 42 + 1);
    w.WREMOVE();
    w.WOPEN(1, 1, 4, 10, 112, 1, 0, 0);  // the freed place is used again
    EXPECT_EQ(w.saveOffset(2), 673);
    // Without a shadow only the window's own 4 by 10 cells are saved: 673 + 80 + 1 = 754.
    EXPECT_EQ(w.saveOffset(3), 673 + 2 * 4 * 10 + 1);
}

TEST_F(WindowStackTest, RemovingRestoresEveryCoveredCell) {
    fillWithText();
    const auto before = snapshot();
    w.WOPEN(5, 10, 8, 30, 0x70, 2, 1, 1);
    const auto withFirst = snapshot();
    // Overlaps the first window, so its saved cells include part of that window. Taking this one
    // off must bring the first back whole, before the first restores the text under it.
    w.WOPEN(8, 20, 10, 40, 0x4F, 1, 2, 0);
    w.WREMOVE();
    EXPECT_TRUE(snapshot() == withFirst);
    w.WREMOVE();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(w.openCount(), 0);
}

// The message goes where the cursor stands, which then moves to the start of the next row. The
// count stays at 0 and does not go negative.
TEST_F(WindowStackTest, RemovingWithNothingOpen) {
    pc.console().locate(4, 7);
    w.WREMOVE();
    EXPECT_EQ(cells(4, 7, 19), "NO WINDOW TO REMOVE");
    EXPECT_EQ(pc.console().row(), 5);
    EXPECT_EQ(pc.console().col(), 1);
    EXPECT_EQ(w.openCount(), 0);
}

TEST_F(WindowStackTest, FrameStyles) {
    struct Case {
        int style;
        std::uint8_t tl, h, tr, v, bl, br;
    } cases[] = {{1, 218, 196, 191, 179, 192, 217}, {2, 201, 205, 187, 186, 200, 188},
                 {3, 214, 196, 183, 186, 211, 189}, {4, 213, 205, 184, 179, 212, 190},
                 {5, 17, 205, 187, 186, 200, 188},  {0, 32, 32, 32, 32, 32, 32},
                 {6, 32, 32, 32, 32, 32, 32}};
    // The box covers rows 2 to 6 and columns 3 to 12. Styles 0 and 6 have no lines and give
    // blanks, and style 5 differs from 2 only in its top left corner.
    for (const Case& c : cases) {
        // Filled anew each time so that the frame of the style before cannot pass for this one.
        fillWithText();
        w.WBOX(2, 3, 5, 10, 0x1F, c.style);
        EXPECT_EQ(pc.video().at(2, 3).ch, c.tl) << c.style;
        EXPECT_EQ(pc.video().at(2, 7).ch, c.h) << c.style;
        EXPECT_EQ(pc.video().at(2, 12).ch, c.tr) << c.style;
        EXPECT_EQ(pc.video().at(4, 12).ch, c.v) << c.style;
        EXPECT_EQ(pc.video().at(6, 3).ch, c.bl) << c.style;
        EXPECT_EQ(pc.video().at(6, 12).ch, c.br) << c.style;
        EXPECT_EQ(pc.video().at(4, 7), (pc::Cell{' ', 0x1F})) << c.style;
        // Column 13 is just outside the box and must keep its letter: index 3 * 80 + 12 = 252, and
        // 252 % 26 = 18, an 's'.
        EXPECT_EQ(pc.video().at(4, 13).ch, 'a' + (3 * 80 + 12) % 26) << c.style;
    }
}

TEST_F(WindowStackTest, AFlatWindowGetsOnlyItsShadow) {
    fillWithText();
    const auto before = snapshot();
    // Two rows leave no room for an inside, so no box is drawn. Shadow 2 falls to the right, where
    // shadow 1 falls to the left.
    w.WOPEN(10, 10, 2, 20, 0x70, 2, 2, 1);
    EXPECT_EQ(pc.video().at(10, 10), before[9 * 80 + 9]);  // no box
    EXPECT_EQ(pc.video().at(11, 30), (pc::Cell{' ', 0}));  // beside, second row
    EXPECT_EQ(pc.video().at(11, 31), (pc::Cell{' ', 0}));
    EXPECT_EQ(pc.video().at(12, 12), (pc::Cell{' ', 0}));  // below, from left + 2
    EXPECT_EQ(pc.video().at(12, 31), (pc::Cell{' ', 0}));
    EXPECT_EQ(pc.video().at(10, 30), before[9 * 80 + 29]);
    w.WREMOVE();
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(WindowStackTest, ExplodeFlagOtherThanOneDrawsOnce) {
    for (int flag : {0, 2}) {
        // Read anew for each flag, so that the time taken by WREMOVE is not counted. Saving 7 * 40
        // cells and drawing them once makes 560 cell times.
        const auto start = pc.now();
        w.WOPEN(3, 6, 7, 40, 112, 2, 0, flag);
        // The area saved, then the one box.
        EXPECT_EQ(pc.now() - start, (2 * 7 * 40) * pc::kCellTime) << flag;
        w.WREMOVE();
    }
}

TEST_F(WindowStackTest, TitlesClearAndPrint) {
    // The window covers rows 5 to 10 and columns 10 to 39. Titles 1 to 3 stand left, centred and
    // right on the top border, and 6 stands right on the bottom one.
    w.WOPEN(5, 10, 6, 30, 0x70, 1, 0, 0);
    w.WTITLE(1, "ab");
    w.WTITLE(2, "cd");
    w.WTITLE(3, "ef");
    w.WTITLE(6, "gh");
    // Counted from the frame, so row 2, column 3 is screen row 5 + 2 = 7, column 10 + 3 = 13.
    w.WPRINT(2, 3, "inside");
    EXPECT_EQ(cells(5, 12, 2), "ab");
    EXPECT_EQ(cells(5, 23, 2), "cd");  // 10 + 29 / 2 - 1
    EXPECT_EQ(cells(5, 36, 2), "ef");
    EXPECT_EQ(cells(10, 36, 2), "gh");
    EXPECT_EQ(cells(7, 13, 6), "inside");
    w.WCLEAR();
    // The 28 columns between the borders are blank, while the title on the border is still there.
    EXPECT_EQ(cells(7, 11, 28), std::string(28, ' '));
    EXPECT_EQ(cells(5, 12, 2), "ab");
}

TEST_F(WindowStackTest, TooManyWindowsStopTheProgram) {
    // run() catches the fatal end and returns it, so the test can look at the stack afterwards: 29
    // windows are open although 40 were asked for.
    const pc::Ending e = pc.run([&](pc::Pc&) {
        for (int i = 0; i < 40; ++i) w.WOPEN(1, 3, 3, 3, 7, 1, 0, 0);
    });
    EXPECT_EQ(e.kind, pc::Ending::Kind::fatal);
    EXPECT_EQ(w.openCount(), 29);
}

// Two windows open, a second's wait, both removed: the screen is as before, the virtual
// clock has run the wait and the cells, and no real time was spent waiting.
TEST_F(WindowStackTest, TwoWindowsOpenedAndRemovedInVirtualTime) {
    fillWithText();
    const auto before = snapshot();
    const auto realStart = std::chrono::steady_clock::now();
    w.WOPEN(3, 6, 7, 40, 112, 2, 1, 1);
    w.WOPEN(12, 25, 9, 40, 116, 2, 1, 1);
    EXPECT_EQ(pc.video().at(12, 25).ch, 201);
    EXPECT_EQ(pc.video().at(3, 6).ch, 201);
    pc.clock().wait(1s);
    w.WREMOVE();
    w.WREMOVE();
    const auto real = std::chrono::steady_clock::now() - realStart;
    EXPECT_TRUE(snapshot() == before);
    // Writing cells advances the clock but records no wait, so the one entry is the second asked
    // for above.
    ASSERT_EQ(pc.waits().size(), 1u);
    EXPECT_EQ(pc.waits()[0], 1s);
    EXPECT_GT(pc.now(), 1s);
    EXPECT_LT(pc.now(), 1300ms);  // the windows' cells take about a fifth of a second
    EXPECT_LT(real, pc.now());
}

}  // namespace
