// The printer of the terminal without a print server: copies go into printout.txt unless a
// default printer is named, which is then a fault. The print server itself is met in the
// tests labelled "print", which start one.
#include "pc/terminal/system_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/print_environment.h"
#include "tests/support/temp_dir.h"

namespace {

using pc::terminal::SystemPrinter;
using testing_support::PrintEnvironment;

TEST(SystemPrinter, WithoutAPrintServerCopiesAreAddedToPrintout) {
    testing_support::TempDir dir;
    const PrintEnvironment env(dir.path(), nullptr);
    dir.write("printout.txt", "earlier output\r\n");
    SystemPrinter printer(dir.path());
    for (const char* copy : {"LINE 1\r\nLINE 2\r\n\f\r\n", "SECOND COPY\r\n"}) {
        const pc::PrintResult r = printer.print("Trifecta", copy);
        EXPECT_TRUE(r.printed) << r.why;
        EXPECT_EQ(r.where, "Added to printout.txt");
    }
    EXPECT_EQ(dir.read("printout.txt"),
              "earlier output\r\nLINE 1\r\nLINE 2\r\n\f\r\nSECOND COPY\r\n");
}

TEST(SystemPrinter, ANamedDefaultWithoutItsServerIsAFaultAndNothingGoesToTheFile) {
    testing_support::TempDir dir;
    const PrintEnvironment env(dir.path(), "office");
    SystemPrinter printer(dir.path());
    const pc::PrintResult r = printer.print("Trifecta", "A\r\n");
    EXPECT_FALSE(r.printed);
    EXPECT_EQ(r.why, "The print server does not answer.");
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

}  // namespace
