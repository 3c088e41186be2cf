#include <gtest/gtest.h>

#include <set>

#include "tests/handicapper/main_menu_check.h"

namespace {

using common::MonitorKind;

// Both programs draw their bar menus on these screens: the handicapper's four items and the
// calculator's ten, from row 8 to 20 and column 20 to 60. The area must be blank in the menu
// colours of its monitor kind, or remnants of the background would show between the items,
// and the panel's frame goes round it: its corners on rows 7 and 21, columns 18 and 62.
TEST(MainMenuScreens, LeaveTheMenuAreaBlankInTheMenuColours) {
    for (const MonitorKind kind : {MonitorKind::monochrome, MonitorKind::colour}) {
        const screen_manager::Screen s = testing_support::MenuBackground(kind);
        const common::ColorSet c = common::ColorSetFor(kind);
        const pc::Cell blank{' ', pc::ClippedAttribute(c.textFore, c.textBack)};
        const auto at = [&](int r, int col) {
            return s.cells[static_cast<std::size_t>((r - 1) * pc::kCols + col - 1)].ch;
        };
        EXPECT_EQ(at(7, 18), 0xC9) << s.name;
        EXPECT_EQ(at(7, 62), 0xBB) << s.name;
        EXPECT_EQ(at(21, 18), 0xC8) << s.name;
        EXPECT_EQ(at(21, 62), 0xBC) << s.name;
        for (int r = 8; r <= 20; ++r)
            for (int col = 20; col <= 60; ++col)
                EXPECT_EQ(s.cells[static_cast<std::size_t>((r - 1) * pc::kCols + col - 1)], blank)
                    << s.name << " row " << r << " column " << col;
    }
}

// A monochrome display shows only normal, bright, reverse and black cells.
TEST(MainMenuScreens, TheMonochromeScreenUsesOnlyMonochromeAttributes) {
    const screen_manager::Screen s = testing_support::MenuBackground(MonitorKind::monochrome);
    const std::set<std::uint8_t> shown{0x00, 0x07, 0x0F, 0x70};
    for (std::size_t i = 0; i < s.cells.size(); ++i)
        EXPECT_TRUE(shown.count(s.cells[i].attr))
            << "row " << i / pc::kCols + 1 << " column " << i % pc::kCols + 1 << " has "
            << int(s.cells[i].attr);
}

}  // namespace
