// Printing on Windows against the real thing: Wine's spooler finds the printers of a CUPS server
// through libcups (CUPS_SERVER names the test's own, tests/print) and sends it the pages that
// the programs draw with GDI, as PostScript. The server's default is a PDF printer, whose files
// are read back page by page. A queue that refuses jobs is a printer fault the user may try
// again or leave.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/print/print_server.h"
#include "tests/print/printed_report.h"
#include "tests/support/run_command.h"
#include "tests/terminal/three_dog_race.h"
#include "tests/windows/console_test.h"

namespace terminal_testing {
namespace {

using namespace std::chrono_literals;
using print_testing::PrintServer;
using print_testing::Reads;
using testing_support::FindProgram;
using testing_support::RunCommand;

// How long a copy may take to arrive: Wine's spooler, CUPS, Ghostscript, on a busy machine.
constexpr auto kPdfLimit = 60s;

class WindowsPrintTest : public ThreeDogRace<WindowsConsoleTest> {
protected:
    void SetUp() override {
        ThreeDogRace<WindowsConsoleTest>::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A machine that cannot run the server cannot show that printing works.
        ASSERT_EQ(server.start(), "") << "the print server of the test cannot run here";
        // Wine keeps the printers it has found in its prefix, and takes them out again when a
        // program started there finds no print server: the run's other tests, which have none,
        // would take the PDF printer away meanwhile. The programs print from a copy of the
        // run's prefix, with a Wine server of its own.
        const auto copy = RunCommand(FindProgram("cp"), {"-a", DOGRUN_WINE_PREFIX, prefix()}, "");
        ASSERT_EQ(copy.status, 0) << copy.err;
        dir.write("cap.cfg", "C\r\n");
    }
    void TearDown() override {
        RunCommand(FindProgram("wineserver"), {"-k"}, "", {"WINEPREFIX=" + prefix()});
        std::error_code ec;
        std::filesystem::remove_all(prefix(), ec);
    }

    [[nodiscard]] ::testing::AssertionResult startPrinting(const std::string& program) {
        return startExe(program, {}, {"WINEPREFIX=" + prefix(), server.setting()});
    }

    std::string prefix() const { return (wine / "prefix").string(); }

    PrintServer server;
    testing_support::TempDir wine;
};

TEST_F(WindowsPrintTest, TheReportOfThreeDogsIsADocumentAPagePerCopy) {
    ASSERT_TRUE(startPrinting("DOGRUN2"));
    ASSERT_NO_FATAL_FAILURE(enterTheRace());
    ASSERT_TRUE(ShowsAt(4, 3, "1 FLASH"));
    ASSERT_NO_FATAL_FAILURE(printTwoCopies("Printed on PDF"));

    const auto pdfs = server.pdfs(2, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 2u) << server.log();
    EXPECT_EQ(server.completedJobs(), 2);
    for (const auto& pdf : pdfs) {
        print_testing::ExpectTheReportOfThreeDogs(pdf);
        // Text beyond the page's edge is lost: a rule whole, out to column 79, shows that the
        // font is small enough for 80 columns.
        std::string why;
        EXPECT_TRUE(Reads(print_testing::PageText(pdf, 1, why), std::string(74, '=')));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

TEST_F(WindowsPrintTest, AQueueThatRefusesJobsIsAFaultToTryAgainOrToLeave) {
    ASSERT_TRUE(startPrinting("oddcal"));
    ASSERT_EQ(server.command("cupsreject", {PrintServer::kQueue}), "");
    ASSERT_NO_FATAL_FAILURE(printDailyDouble());
    ASSERT_TRUE(Shows("Printer fault. Try again? (Y/N)", 25));
    // The printer named; Wine's own reason follows ("Invalid handle").
    ASSERT_TRUE(Shows("PDF did not take the document", 24));
    // Tried again once the queue takes jobs: printed.
    ASSERT_EQ(server.command("cupsaccept", {PrintServer::kQueue}), "");
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_TRUE(AtCalculatorMenu());

    // Left: the calculator goes on as if it had been printed.
    ASSERT_EQ(server.command("cupsreject", {PrintServer::kQueue}), "");
    ASSERT_NO_FATAL_FAILURE(printDailyDouble());
    ASSERT_TRUE(Shows("Printer fault. Try again? (Y/N)", 25));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(AtCalculatorMenu());

    const auto pdfs = server.pdfs(1, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 1u) << server.log();
    EXPECT_EQ(print_testing::Pages(pdfs[0]), 1);
    std::string why;
    const std::string text = print_testing::PageText(pdfs[0], 1, why);
    ASSERT_EQ(why, "");
    EXPECT_TRUE(Reads(text, "*DAILY DOUBLE SELECTION*"));
    EXPECT_TRUE(Reads(text, "KEY BET: 5 - 3     Also: 5 - 4 and 6 - 3"));
    EXPECT_EQ(server.completedJobs(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

}  // namespace
}  // namespace terminal_testing
