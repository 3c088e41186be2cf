#include "common/printer_lines.h"

#include <gtest/gtest.h>

#include "tests/headless/headless_pc.h"
#include "tests/support/temp_dir.h"

namespace {

struct PrinterLinesTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::headless::HeadlessPc pc{dir.path()};
    common::PrinterLines lp{pc};
};

TEST_F(PrinterLinesTest, LinesEndInCarriageReturnLineFeedAndTabPads) {
    lp.line("");
    lp.tab(6);
    lp.print("*DAILY*");
    lp.endLine();
    lp.print("12345");
    lp.tab(3);  // already past column 3: a new line first
    lp.print("x");
    lp.endJob();
    ASSERT_EQ(pc.printJobs().size(), 1u);
    EXPECT_EQ(pc.printJobs()[0], "\r\n     *DAILY*\r\n12345\r\n  x\r\n");
}

TEST_F(PrinterLinesTest, ATabToTheCurrentColumnAddsNothing) {
    lp.print("abcd");
    lp.tab(5);
    lp.print("e");
    lp.endJob();
    EXPECT_EQ(pc.printJobs()[0], "abcde\r\n");
}

TEST_F(PrinterLinesTest, AFaultStopsTheProgramKeepingWhatWasPrinted) {
    const pc::Ending e = pc.run([&](pc::Pc&) {
        lp.line("first");
        pc.failPrinter("out of paper");
        lp.line("second");
    });
    EXPECT_EQ(e.kind, pc::Ending::Kind::fatal);
    EXPECT_NE(e.message.find("out of paper"), std::string::npos);
    EXPECT_EQ(pc.unfinishedJob(), "first\r\n");
}

}  // namespace
