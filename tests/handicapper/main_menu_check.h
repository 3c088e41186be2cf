#pragma once
// What every test of the handicapper's main menu looks at: the menu's texts and colours over
// the background screen of the monitor kind.
#include <gtest/gtest.h>

#include "common/colors.h"
#include "screen_manager/library.h"
#include "tests/headless/headless_pc.h"

namespace testing_support {

// The background screen of the main menu for a monitor kind, as the library holds it.
inline screen_manager::Screen MenuBackground(common::MonitorKind kind) {
    const screen_manager::Library* lib = screen_manager::BuiltInLibrary("dogrun2");
    const screen_manager::Screen* s =
        lib ? lib->find(kind == common::MonitorKind::colour ? "HOUNMEN2" : "HOUNMEN1") : nullptr;
    if (s) return *s;
    ADD_FAILURE() << "the library dogrun2 has no main menu screen";
    static const screen_manager::ScreenCells kNone{};
    return screen_manager::Screen{"", kNone};
}

// The main menu as it waits for its first key: item 1 highlighted, in the colours of `kind`,
// on its own background, which shows unchanged outside the menu's area.
inline void ExpectMainMenu(const pc::headless::HeadlessPc& pc, common::MonitorKind kind) {
    const common::ColorSet c = common::ColorSetFor(kind);
    const std::uint8_t normal = pc::ClippedAttribute(c.textFore, c.textBack);
    const std::uint8_t reverse = pc::ClippedAttribute(c.textBack, c.textFore);
    EXPECT_EQ(pc.text(8, 28, 22), " THE HANDICAPPER MENU ") << pc.dump();
    EXPECT_EQ(pc.text(9, 20, 40), "Use <ARROWS> to select <ENTER> to Choose");
    EXPECT_EQ(pc.text(11, 28, 21), " 1  HANDICAP A RACE  ");
    EXPECT_EQ(pc.text(12, 28, 21), " 2  SET MONITOR TYPE ");
    EXPECT_EQ(pc.text(13, 28, 21), " 3  THE STAKEWISE    ");
    EXPECT_EQ(pc.text(14, 28, 21), " 4  QUIT THE PROGRAM ");
    EXPECT_EQ(pc.attr(8, 28), normal);
    EXPECT_EQ(pc.attr(11, 28), reverse);
    EXPECT_EQ(pc.attr(11, 48), reverse);
    EXPECT_EQ(pc.attr(12, 28), normal);
    EXPECT_EQ(pc.video().border(), c.borderColor);
    EXPECT_FALSE(pc.video().cursor().visible);

    const screen_manager::Screen background = MenuBackground(kind);
    int differing = 0;
    for (int r = 1; r <= pc::kRows; ++r)
        for (int col = 1; col <= pc::kCols; ++col) {
            const bool menuArea = r >= 8 && r <= 17 && col >= 20 && col <= 60;
            if (!menuArea &&
                pc.video().at(r, col) !=
                    background.cells[static_cast<std::size_t>((r - 1) * pc::kCols + col - 1)])
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "cells outside the menu that differ from the background\n"
                            << pc.dump();
}

}  // namespace testing_support
