// The printer of the PC in a terminal: a notice put on the screen just before printing, with
// no wait in between, reaches the terminal before the copy goes out.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/print_environment.h"
#include "tests/terminal_unit/terminal_pc_fixture.h"

namespace {

using TerminalPrinterTest = terminal_unit_testing::TerminalPcTest;

TEST_F(TerminalPrinterTest, TheScreenShowsBeforeTheCopyGoesOut) {
    const testing_support::PrintEnvironment env(dir_.path(), nullptr);
    std::string shown;
    pc::PrintResult r;
    pc_->run([&](pc::Pc& p) {
        p.console().locate(23, 36);
        p.console().print("PRINTING");
        r = p.printer().print("Trifecta", "first line\r\n\f");
        shown = terminalOutput();
    });
    EXPECT_NE(shown.find("PRINTING"), std::string::npos);
    EXPECT_TRUE(r.printed) << r.why;
    EXPECT_EQ(dir_.read("printout.txt"), "first line\r\n\f");
}

}  // namespace
