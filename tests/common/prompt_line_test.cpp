#include "common/prompt_line.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct PromptLineTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
};

TEST_F(PromptLineTest, AskYesNoIgnoresEverythingButYAndN) {
    for (const auto& k :
         {pc::ExtendedKey(pc::scan::kUp), pc::ExtendedKey(pc::scan::kF1), std::string("\r"),
          std::string("\x1b"), std::string("x"), std::string("z")})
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
    pc.console().print(std::string(79, 'x'));
    common::ShowPromptLine(pc, 25, 15, 1, "  ");
    EXPECT_EQ(pc.text(25, 1, 78), std::string(78, ' '));
    EXPECT_EQ(pc.attr(25, 78), pc::ClippedAttribute(15, 1));
    EXPECT_EQ(pc.text(25, 79, 1), "x");
    EXPECT_EQ(pc.attr(25, 79), pc::ClippedAttribute(7, 0));
    EXPECT_EQ(pc.console().attribute(), pc::ClippedAttribute(15, 1));  // the colours stay set
}

TEST_F(PromptLineTest, CentringColumns) {
    const std::string q = " Is this information correct? (Y/N) ";  // 36
    common::ShowPromptLine(pc, 25, 1, 15, q);
    EXPECT_EQ(pc.text(25, 22, 36), q);
    EXPECT_EQ(pc.attr(25, 22), pc::ClippedAttribute(1, 15));

    common::PrintCentred(pc, 10, std::string(35, 'a'));
    EXPECT_EQ(pc.row(10).find('a'), 21u);  // column 22
}

}  // namespace
