// The printer of the PC in a terminal: a notice put on the screen just before printing, with
// no wait in between, reaches the terminal before the job goes out.
#include <gtest/gtest.h>

#include <string>

#include "tests/terminal_unit/terminal_pc_fixture.h"

namespace {

using TerminalPrinterTest = terminal_unit_testing::TerminalPcTest;

TEST_F(TerminalPrinterTest, TheScreenShowsBeforeTheJobIsWrittenAndBeforeItEnds) {
    std::string shownAtStart, shownAtEnd, printed;
    pc_->run([&](pc::Pc& p) {
        std::string why;
        p.console().locate(23, 36);
        p.console().print("PRINTING");
        ASSERT_TRUE(p.printer().write("first line\r\n", why)) << why;
        shownAtStart = terminalOutput();
        p.console().locate(24, 36);
        p.console().print("LAST PAGE");
        ASSERT_TRUE(p.printer().write("\f", why)) << why;
        ASSERT_TRUE(p.printer().endJob(why)) << why;
        shownAtEnd = terminalOutput();
        printed = dir_.read("printout.txt");
    });
    EXPECT_NE(shownAtStart.find("PRINTING"), std::string::npos);
    EXPECT_NE(shownAtEnd.find("LAST PAGE"), std::string::npos);
    EXPECT_EQ(printed, "first line\r\n\f");
}

}  // namespace
