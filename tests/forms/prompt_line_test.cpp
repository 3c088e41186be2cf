/*
 * Checks the prompt line, the centred text, the help area and the yes/no question by reading back
 * what they leave on a headless PC. The drawing helpers are called on the PC directly, while the
 * question needs keys queued beforehand and a run to read them. The fixture gives each test a new
 * PC, so no cell, colour or key carries over between tests.
 */
#include "forms/prompt_line.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct PromptLineTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
};

// The six other keys are queued ahead of the y, so an empty queue afterwards shows they were read
// and dropped. The small letter comes back as a capital.
TEST_F(PromptLineTest, AskYesNoIgnoresEverythingButYAndN) {
    for (const auto& k : {pc::ExtendedKey(pc::scan::kUp), pc::ExtendedKey(pc::scan::kF1),
                   std::string("\r"), std::string("\x1b"), std::string("x"), std::string("z")})
        pc.key(k);
    pc.type("y");
    char answer = 0;
    pc.run([&](pc::Pc& p) { answer = common::AskYesNo(p); });
    EXPECT_EQ(answer, 'Y');
    EXPECT_EQ(pc.keysLeft(), 0u);
    pc.type("n");
    pc.run([&](pc::Pc& p) { answer = common::AskYesNo(p); });
    EXPECT_EQ(answer, 'N');
}

TEST_F(PromptLineTest, ShowPromptLineBlanksColumnsOneTo78) {
    pc.console().color(7, 0);
    pc.console().locate(25, 1);
    // One column more than the prompt line covers: the x in column 79 must survive with its old
    // colours.
    pc.console().print(std::string(79, 'x'));
    common::ShowPromptLine(pc, 25, 15, 1, "  ");
    EXPECT_EQ(pc.text(25, 1, 78), std::string(78, ' '));
    EXPECT_EQ(pc.attr(25, 78), pc::MakeAttribute(15, 1));
    EXPECT_EQ(pc.text(25, 79, 1), "x");
    EXPECT_EQ(pc.attr(25, 79), pc::MakeAttribute(7, 0));
    EXPECT_EQ(pc.console().attribute(), pc::MakeAttribute(15, 1));  // the colours stay set
}

TEST_F(PromptLineTest, CentringColumns) {
    // (80 - 36) / 2 is 22; the 35 letters below give 22.5 and start in column 22 too.
    const std::string q = " Is this information correct? (Y/N) ";  // 36
    common::ShowPromptLine(pc, 25, 1, 15, q);
    EXPECT_EQ(pc.text(25, 22, 36), q);
    EXPECT_EQ(pc.attr(25, 22), pc::MakeAttribute(1, 15));

    common::PrintCentred(pc, 10, std::string(35, 'a'));
    EXPECT_EQ(pc.row(10).find('a'), 21u);  // column 22

    forms::ShowHelpLine(pc, 19, std::string(41, 'b'));
    EXPECT_EQ(pc.row(19).find('b'), 8u);  // column 9
}

TEST_F(PromptLineTest, ClearHelpAreaBlanksRows18To21FromColumn2) {
    for (int r = 17; r <= 22; ++r) {
        pc.console().locate(r, 1);
        // 61 wide, so columns 1 and 61 keep a mark on either side of the 59 blanked ones.
        pc.console().print(std::string(61, '#'));
    }
    forms::ClearHelpArea(pc, common::ColorSet{15, 1, 1});
    for (int r = 18; r <= 21; ++r) {
        EXPECT_EQ(pc.row(r).substr(0, 61), "#" + std::string(59, ' ') + "#") << r;
        EXPECT_EQ(pc.attr(r, 2), pc::MakeAttribute(15, 1));
    }
    EXPECT_EQ(pc.row(17).substr(0, 61), std::string(61, '#'));
    EXPECT_EQ(pc.row(22).substr(0, 61), std::string(61, '#'));
}

}  // namespace
