#include "forms/help_area.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct HelpAreaTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
};

TEST_F(HelpAreaTest, AHelpLineIsCentredOnSixtyColumns) {
    forms::ShowHelpLine(pc, 19, std::string(41, 'b'));
    EXPECT_EQ(pc.row(19).find('b'), 8u);  // column 9
}

TEST_F(HelpAreaTest, ClearHelpAreaBlanksRows18To21FromColumn2) {
    for (int r = 17; r <= 22; ++r) {
        pc.console().locate(r, 1);
        pc.console().print(std::string(61, '#'));
    }
    forms::ClearHelpArea(pc, common::ColorSet{15, 1, 1});
    for (int r = 18; r <= 21; ++r) {
        EXPECT_EQ(pc.row(r).substr(0, 61), "#" + std::string(59, ' ') + "#") << r;
        EXPECT_EQ(pc.attr(r, 2), pc::ClippedAttribute(15, 1));
    }
    EXPECT_EQ(pc.row(17).substr(0, 61), std::string(61, '#'));
    EXPECT_EQ(pc.row(22).substr(0, 61), std::string(61, '#'));
}

}  // namespace
