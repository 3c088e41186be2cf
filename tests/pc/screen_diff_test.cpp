#include "pc/screen_diff.h"

#include <gtest/gtest.h>

namespace {

using pc::Cell;
using pc::ScreenDiff;
using Update = ScreenDiff::Update;

std::vector<Update> Cells(ScreenDiff& diff, pc::VideoMemory& video) {
    const auto changes = diff.collect(video);
    EXPECT_TRUE(changes.has_value());
    return changes ? changes->cells : std::vector<Update>{};
}

TEST(ScreenDiff, AFreshScreenSendsOnlyWhatDiffersFromABlankTerminal) {
    pc::VideoMemory video;  // every row marked as written, all blank grey on black
    ScreenDiff diff;
    video.set(1, 1, Cell{'A', 7});
    video.set(25, 80, Cell{' ', 0x1F});
    EXPECT_EQ(Cells(diff, video), (std::vector<Update>{{0, {'A', 7}}, {1999, {' ', 0x1F}}}));
    EXPECT_TRUE(Cells(diff, video).empty()) << "sent twice";
}

TEST(ScreenDiff, OnlyChangedCellsInsideTheWrittenSpans) {
    pc::VideoMemory video;
    ScreenDiff diff;
    Cells(diff, video);
    // A typed character: one cell written, and rewriting a cell with what it holds.
    video.set(10, 20, Cell{'7', 0x70});
    video.set(10, 30, Cell{' ', 7});
    EXPECT_EQ(Cells(diff, video), (std::vector<Update>{{9 * 80 + 19, {'7', 0x70}}}));
    // An attribute alone counts as a change; the same character and attribute again does not.
    video.set(10, 20, Cell{'7', 0x71});
    video.set(3, 5, Cell{'x', 7});
    video.set(3, 5, Cell{' ', 7});
    EXPECT_EQ(Cells(diff, video), (std::vector<Update>{{9 * 80 + 19, {'7', 0x71}}}));
    EXPECT_EQ(diff.shown()[9 * 80 + 19], (Cell{'7', 0x71}));
}

TEST(ScreenDiff, NothingWhileTheDisplayIsOffThenEverythingItMissed) {
    pc::VideoMemory video;
    ScreenDiff diff;
    Cells(diff, video);
    video.setDisplayEnabled(false);
    for (int col = 1; col <= 80; ++col) video.set(5, col, Cell{'=', 0x1E});
    video.set(5, 1, Cell{' ', 7});  // written and put back while off
    video.setBorder(4);
    EXPECT_FALSE(diff.collect(video).has_value());
    EXPECT_EQ(diff.shown()[4 * 80 + 1], (Cell{' ', 7}));
    video.setDisplayEnabled(true);
    const auto changes = diff.collect(video);
    ASSERT_TRUE(changes.has_value());
    EXPECT_EQ(changes->cells.size(), 79u);
    EXPECT_EQ(changes->cells.front(), (Update{4 * 80 + 1, {'=', 0x1E}}));
    EXPECT_TRUE(changes->border);
    EXPECT_EQ(diff.shownBorder(), 4);
}

TEST(ScreenDiff, BorderOnlyWhenItsColourChanges) {
    pc::VideoMemory video;
    ScreenDiff diff;
    EXPECT_FALSE(diff.collect(video)->border) << "the terminal starts with a black border";
    video.setBorder(1);
    EXPECT_TRUE(diff.collect(video)->border);
    video.setBorder(1);
    EXPECT_FALSE(diff.collect(video)->border);
    video.setBorder(17);  // used modulo 16
    EXPECT_FALSE(diff.collect(video)->border);
}

}  // namespace
