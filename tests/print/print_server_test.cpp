// Printing on a real print server, started by the test (print_server.h): the programs run in a
// terminal as a user runs them, and their copies arrive as PDF files, read back page by page.
// A queue that refuses jobs and a server that has gone are printer faults the user may try
// again or leave, and the program goes on either way.
#include "tests/print/print_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/print/printed_report.h"
#include "tests/support/processes.h"
#include "tests/support/run_command.h"
#include "tests/terminal/three_dog_race.h"

namespace {

using namespace std::chrono_literals;
using print_testing::PrintServer;
using print_testing::Reads;

// How long cups-pdf may take for a copy: CUPS' text filter, Ghostscript, on a busy machine.
constexpr auto kPdfLimit = 60s;

// A page as the jobs lay it out where the user's own options do not say otherwise: half an
// inch of margin (36 points) at its left and top, 12 characters to the inch (6 points each),
// and 6 lines to the inch (12 points each).
constexpr double kMargin = 36, kPointsAt12 = 6, kLine = 12;
// A glyph's ink begins a little inside its place and ends a little before the next one's.
constexpr double kInkNear = 3;

// The ink of a PDF's page starts `left` points from the page's left edge and within the line
// that starts `top` points from its top, and is as wide as `columns` characters of `points`
// each: its widest line, a rule, set at the characters to the inch that make that width.
void ExpectInk(const std::filesystem::path& pdf, double left, double top, int columns,
               double points) {
    SCOPED_TRACE(pdf.filename().string());
    std::string why;
    const print_testing::InkBox ink = print_testing::PageInk(pdf, 1, why);
    ASSERT_EQ(why, "");
    EXPECT_NEAR(ink.left, left, kInkNear);
    EXPECT_GE(ink.top, top);
    EXPECT_LT(ink.top, top + kLine);
    EXPECT_NEAR(ink.width(), columns * points, kInkNear);
}

class PrintServerTest : public terminal_testing::ThreeDogRaceTest {
protected:
    void SetUp() override {
        terminal_testing::ThreeDogRaceTest::SetUp();
        if (IsSkipped()) return;
        const std::string why = server.start();
        // A machine that cannot run the server cannot show that printing works.
        ASSERT_EQ(why, "") << "the print server of the test cannot run here";
        dir.write("cap.cfg", "C\r\n");
    }

    // A trifecta of 5, 3, 7 and 1 printed from the calculator's menu with its race number;
    // the calculator then shows where it went or asks about a fault.
    void printTrifecta(const std::string& race) {
        ASSERT_TRUE(AtCalculatorMenu());
        tmux().sendKeys({"6"});
        for (const auto& [prompt, dog] : {std::pair{"TOP SELECTION:", "5"},
                                          {"2ND SELECTION:", "3"},
                                          {"3RD SELECTION:", "7"},
                                          {"4TH SELECTION:", "1"}}) {
            ASSERT_TRUE(Shows(prompt));
            tmux().sendText(dog);
            tmux().sendKeys({"Enter"});
        }
        ASSERT_TRUE(ShowsAt(18, 30, "<M>enu     <P>rinter"));
        tmux().sendKeys({"p"});
        ASSERT_TRUE(Shows("ENTER RACE NO."));
        tmux().sendText(race);
        tmux().sendKeys({"Enter"});
    }

    // The one page of a PDF of the trifecta printed with that race number holds all of it.
    void expectTrifecta(const std::filesystem::path& pdf, const std::string& race) {
        EXPECT_EQ(print_testing::Pages(pdf), 1) << pdf;
        std::string why;
        const std::string text = print_testing::PageText(pdf, 1, why);
        ASSERT_EQ(why, "");
        EXPECT_TRUE(Reads(text, "TRIPLE SELECTION: RACE " + race));
        for (const char* combination :
             {"5 - 3 - 7", "5 - 3 - 1", "5 - 7 - 3", "5 - 7 - 1", "5 - 1 - 3", "5 - 1 - 7"})
            EXPECT_TRUE(Reads(text, combination));
        EXPECT_TRUE(Reads(text, "The Hedge Box: 5 - 3 - 7"));
    }

    PrintServer server;
};

TEST_F(PrintServerTest, TheReportOfThreeDogsArrivesAPagePerCopyAndTwoCopiesAreTwoJobs) {
    start({Built("DOGRUN2")}, {server.setting()});
    ASSERT_NO_FATAL_FAILURE(enterTheRace());
    ASSERT_TRUE(ShowsAt(4, 3, "1 FLASH"));
    ASSERT_NO_FATAL_FAILURE(printTwoCopies("Printed on PDF"));
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(AtHandicapperMenu());

    const auto pdfs = server.pdfs(2, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 2u) << server.log();
    EXPECT_EQ(server.completedJobs(), 2);
    for (const auto& pdf : pdfs) {
        print_testing::ExpectTheReportOfThreeDogs(pdf);
        // Its rules of 75 characters from the fifth column, after three empty lines.
        ExpectInk(pdf, kMargin + 4 * kPointsAt12, kMargin + 3 * kLine, 75, kPointsAt12);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

TEST_F(PrintServerTest, APrinterThatTakesTextAsItIsGetsTheReportByteForByte) {
    print_testing::RawPrinter raw;
    ASSERT_EQ(server.command("lpadmin", {"-p", "RAW", "-E", "-v", raw.uri(), "-m", "raw"}), "");
    start({Built("DOGRUN2")}, {server.setting(), "PRINTER=RAW"});
    ASSERT_NO_FATAL_FAILURE(enterTheRace());
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Make sure printer is ready and strike any key", 25));
    tmux().sendKeys({"Space"});
    ASSERT_TRUE(Shows("Printed on RAW", 25));
    ASSERT_TRUE(Shows("Another Copy? (Y/N)", 25));
    const std::string report = Golden("terminal/golden/race_three_dogs.txt");
    EXPECT_EQ(raw.received(report.size(), kPdfLimit), report) << server.log();
}

// The report of a race's card printed from the command line goes to the print server as the
// rating screen's copy does, byte for byte on a printer that takes text as it is; a queue that
// refuses jobs is the command's fault, with a status of its own.
TEST_F(PrintServerTest, TheReportOfACardPrintsFromTheCommandLineAsFromTheScreen) {
    print_testing::RawPrinter raw;
    ASSERT_EQ(server.command("lpadmin", {"-p", "RAW", "-E", "-v", raw.uri(), "-m", "raw"}), "");
    start({Built("DOGRUN2")}, {server.setting()});
    ASSERT_NO_FATAL_FAILURE(enterTheRace());  // the card is kept dog by dog
    const std::string card = (dir / "races/2026-12-24 SARATOGA.csv").string();
    const std::vector<std::string> settings{server.setting(), "PRINTER=RAW"};
    const auto printed =
        testing_support::RunCommand(Built("DOGRUN2"), {"--report", "--print", card}, "", settings);
    ASSERT_TRUE(printed.started) << printed.why;
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, card + ": Printed on RAW\n");
    const std::string report = Golden("terminal/golden/race_three_dogs.txt");
    EXPECT_EQ(raw.received(report.size(), kPdfLimit), report) << server.log();

    ASSERT_EQ(server.command("cupsreject", {"RAW"}), "");
    const auto refused =
        testing_support::RunCommand(Built("DOGRUN2"), {"--report", "--print", card}, "", settings);
    EXPECT_EQ(refused.status, 5);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with("DOGRUN2: " + card + " was not printed: ")) << refused.err;
    EXPECT_NE(refused.err.find("not accepting jobs"), std::string::npos) << refused.err;
}

// A calculator printout begins at its first column and line, where a printer would clip it
// without a margin of the page's own.
TEST_F(PrintServerTest, ACalculatorPrintoutArrivesAsAPdfWithItsMarginsAtTwelveToTheInch) {
    start({Built("oddcal")}, {server.setting()});
    ASSERT_NO_FATAL_FAILURE(printTrifecta("9"));
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_TRUE(AtCalculatorMenu());
    const auto pdfs = server.pdfs(1, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 1u) << server.log();
    EXPECT_NE(pdfs[0].filename().string().find("Trifecta"), std::string::npos) << pdfs[0];
    expectTrifecta(pdfs[0], "9");
    // Its rules of 40 characters from the first column, on the first line.
    ExpectInk(pdfs[0], kMargin, kMargin, 40, kPointsAt12);
}

// The user's own options for the printer (lpoptions) say how the page is laid out, where they
// say it: here 10 characters to the inch and an inch at the left; the top keeps its margin.
TEST_F(PrintServerTest, TheUsersOwnCharactersToTheInchAndMarginAreTaken) {
    std::filesystem::create_directories(dir / "home/.cups");
    dir.write("home/.cups/lpoptions",
              std::string("Dest ") + PrintServer::kQueue + " cpi=10 page-left=72\n");
    start({Built("oddcal")}, {server.setting(), "HOME=" + (dir / "home").string()});
    ASSERT_NO_FATAL_FAILURE(printTrifecta("8"));
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    const auto pdfs = server.pdfs(1, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 1u) << server.log();
    ExpectInk(pdfs[0], 72, kMargin, 40, 7.2);
}

TEST_F(PrintServerTest, AQueueThatRefusesJobsIsAFaultToTryAgainOrToLeave) {
    start({Built("oddcal")}, {server.setting()});
    ASSERT_EQ(server.command("cupsreject", {PrintServer::kQueue}), "");
    ASSERT_NO_FATAL_FAILURE(printTrifecta("4"));
    ASSERT_TRUE(Shows("Printer fault. Try again? (Y/N)", 25));
    ASSERT_TRUE(Shows("not accepting jobs", 24));
    // Tried again once the queue takes jobs: printed.
    ASSERT_EQ(server.command("cupsaccept", {PrintServer::kQueue}), "");
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_TRUE(AtCalculatorMenu());

    // Left: the calculator goes on as if it had been printed.
    ASSERT_EQ(server.command("cupsreject", {PrintServer::kQueue}), "");
    ASSERT_NO_FATAL_FAILURE(printTrifecta("5"));
    ASSERT_TRUE(Shows("Printer fault. Try again? (Y/N)", 25));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(AtCalculatorMenu());

    const auto pdfs = server.pdfs(1, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 1u) << server.log();
    expectTrifecta(pdfs[0], "4");
    EXPECT_EQ(server.completedJobs(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

TEST_F(PrintServerTest, AServerGoneWhileItsPrinterIsTheDefaultIsAFaultNotTheFile) {
    start({Built("oddcal")}, {server.setting()});
    ASSERT_NO_FATAL_FAILURE(printTrifecta("1"));
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_EQ(server.pdfs(1, kPdfLimit).size(), 1u) << server.log();
    server.stop();

    ASSERT_NO_FATAL_FAILURE(printTrifecta("2"));
    ASSERT_TRUE(Shows("Printer fault. Try again? (Y/N)", 25));
    ASSERT_TRUE(Shows("The print server does not answer.", 24));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("The print server does not answer.", 24));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));

    // A program started with the server gone, the default named by PRINTER: the same.
    start({Built("oddcal")}, {server.setting(), std::string("PRINTER=") + PrintServer::kQueue});
    ASSERT_NO_FATAL_FAILURE(printTrifecta("3"));
    ASSERT_TRUE(Shows("The print server does not answer.", 24));
    tmux().sendKeys({"n"});
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

// Ctrl-Z while the program waits on a print server that has hung (its scheduler held still):
// the shell has the terminal at once, as at every screen, where the wait once held it for its
// 30 seconds; after fg the screen comes back and the wait goes on to its fault, and once the
// server answers again the copy is printed.
TEST_F(PrintServerTest, CtrlZInTheWaitOnAServerThatHasHungHandsTheTerminalBackAtOnce) {
    // An interactive shell, for its job control, with its prompt and reports on the terminal.
    start({"sh", "-c", "exec bash --norc --noprofile -i 2>&1"}, {server.setting(), "PS1=SHELL> "});
    ASSERT_TRUE(Shows("SHELL>"));
    tmux().sendText(Built("DOGRUN2"));
    tmux().sendKeys({"Enter"});
    ASSERT_NO_FATAL_FAILURE(enterTheRace());
    const std::vector<pid_t> programs = testing_support::ChildrenOf(tmux().pid());
    ASSERT_EQ(programs.size(), 1u);
    const pid_t program = programs[0];

    server.pause();
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Make sure printer is ready and strike any key", 25));
    const std::size_t before = testing_support::ChildrenOf(program).size();
    tmux().sendKeys({"Space"});
    // The copy is under way: a child of the program's own waits on the server.
    ASSERT_TRUE(tmux().waitUntil(
        [&](const std::string&) { return testing_support::ChildrenOf(program).size() > before; },
        terminal_testing::kLimit));

    tmux().sendKeys({"C-z"});
    // Within a third of the wait: the shell's report of the stop, then its prompt.
    ASSERT_TRUE(tmux().waitUntil(
        [](const std::string& screen) {
            const std::size_t stopped = screen.find("Stopped");
            return stopped != std::string::npos &&
                   screen.find("SHELL>", stopped) != std::string::npos;
        },
        10s))
        << tmux().screen();
    EXPECT_EQ(testing_support::StatOf(program).state, 'T');
    EXPECT_EQ(tmux().format("#{alternate_on}"), "0");

    tmux().sendText("fg");
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(ShowsAt(4, 3, "1 FLASH")) << "the rating screen again";
    EXPECT_EQ(tmux().format("#{alternate_on}"), "1");
    ASSERT_TRUE(tmux().waitFor("Printer fault. Try again? (Y/N)", 60s)) << tmux().screen();
    EXPECT_TRUE(Shows("The print server did not answer for 30 seconds.", 24));
    server.resume();
    tmux().sendKeys({"y"});
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_TRUE(Shows("Another Copy? (Y/N)", 25));
    EXPECT_EQ(server.pdfs(1, kPdfLimit).size(), 1u) << server.log();
}

}  // namespace
