#include "forms/field_help.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

// Row, length and starting column of every help line, as the help table gives them.
TEST(FieldHelp, RowsLengthsAndColumns) {
    struct Line {
        int row, length, column;
    };
    // Entry 0 is an empty placeholder so that the index equals the field number.
    const std::vector<std::vector<Line>> expected = {
        {},
        {{19, 52, 4}},
        {{19, 41, 9}, {20, 41, 9}},
        {{18, 50, 5}, {19, 50, 5}, {20, 50, 5}, {21, 50, 5}},
        {{18, 50, 5}, {19, 50, 5}, {20, 50, 5}, {21, 50, 5}},
        {{19, 49, 5}},
        {{18, 50, 5}, {19, 50, 5}, {20, 50, 5}, {21, 50, 5}},
        {{18, 50, 5}, {19, 50, 5}, {20, 50, 5}, {21, 50, 5}},
        {{19, 45, 7}, {20, 45, 7}},
        {{19, 45, 7}, {20, 45, 7}},
        {{19, 45, 7}, {20, 45, 7}},
        {{19, 45, 7}, {20, 45, 7}},
        {{18, 45, 7}, {19, 45, 7}, {20, 45, 7}, {21, 45, 7}},
        {{19, 45, 7}, {20, 44, 8}},
        {{19, 38, 11}, {20, 20, 20}},
        {{19, 48, 6}, {20, 25, 17}},
    };
    for (int field = 1; field <= 15; ++field) {
        const auto help = forms::FieldHelp(field);
        const auto& want = expected[static_cast<std::size_t>(field)];
        // Stops the test on a differing line count, because the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(help.size(), want.size()) << field;
        for (std::size_t i = 0; i < help.size(); ++i) {
            EXPECT_EQ(help[i].row, want[i].row) << field;
            EXPECT_EQ(static_cast<int>(help[i].text.size()), want[i].length) << field;
            // Each line is centred in 60 columns with the half dropped: 52 characters start at 4,
            // and 45 give 15 / 2 = 7. Trailing blanks count, so padding the lines of a block to
            // one length keeps their left edges aligned.
            EXPECT_EQ((60 - static_cast<int>(help[i].text.size())) / 2, want[i].column) << field;
        }
    }
    // Numbers just outside 1 to 15 give an empty list.
    EXPECT_TRUE(forms::FieldHelp(0).empty());
    EXPECT_TRUE(forms::FieldHelp(16).empty());
}

TEST(FieldHelp, QuotationMarksAndUpperCaseOr) {
    EXPECT_EQ(forms::FieldHelp(12)[1].text, "did NOT win, type a \"Y\" in this box. You can ");
    EXPECT_EQ(forms::FieldHelp(12)[3].text, "looking for an \"*\" next to the dollar odds.  ");
    EXPECT_EQ(forms::FieldHelp(13)[1].text, "winners at the track, type \"Y\" here.        ");
    EXPECT_EQ(forms::FieldHelp(15)[1].text, "Type a \"Y\" in this blank.");
    EXPECT_EQ(forms::FieldHelp(7)[3].text, "saying BUMPED INSIDE OR FORCED INSIDE.            ");
    EXPECT_EQ(forms::FieldHelp(6)[3].text, "saying BUMPED INSIDE or FORCED INSIDE.            ");
    // Compares addresses, not wording: fields 3 and 4 must share the same lines, so an equal copy
    // would fail.
    EXPECT_EQ(forms::FieldHelp(4).data(), forms::FieldHelp(3).data());
}

TEST(FieldHelp, MovingFromTheRemarksToTheFirstTurnLeavesRows18And21Blank) {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc(dir.path());
    const common::ColorSet colour{15, 1, 1};
    forms::ShowFieldHelp(pc, colour, 7);
    EXPECT_EQ(pc.text(20, 5, 50), "OUTSIDE or WIDE appeared. Do NOT count remarks    ");
    forms::ShowFieldHelp(pc, colour, 8);
    EXPECT_EQ(pc.text(18, 2, 59), std::string(59, ' '));
    EXPECT_EQ(pc.text(19, 7, 45), "Enter the dog's position at the first turn in");
    EXPECT_EQ(pc.text(20, 7, 45), "each of the dog's last FOUR races.           ");
    EXPECT_EQ(pc.text(21, 2, 59), std::string(59, ' '));
    EXPECT_EQ(pc.attr(19, 7), pc::ClippedAttribute(15, 1));
}

}  // namespace
