// Printing on a real print server, started by the test (print_server.h): the programs run in a
// terminal as a user runs them, and their copies arrive as PDF files, read back page by page.
// A queue that refuses jobs and a server that has gone are printer faults the user may try
// again or leave, and the program goes on either way.
#include "tests/print/print_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/terminal/three_dog_race.h"

namespace {

using namespace std::chrono_literals;
using print_testing::PrintServer;
using terminal_testing::kDogs;

// How long cups-pdf may take for a copy: CUPS' text filter, Ghostscript, on a busy machine.
constexpr auto kPdfLimit = 60s;

// The text without its blanks: OCR reads the page's columns with more or fewer of them.
std::string Bare(std::string_view text) {
    std::string bare;
    for (const char c : text)
        if (c != ' ' && c != '\t') bare += c;
    return bare;
}

// Whether `text` holds `what`, blanks aside.
::testing::AssertionResult Reads(const std::string& text, std::string_view what) {
    if (Bare(text).find(Bare(what)) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << what << "\" in:\n" << text;
}

// The words of the line of `text` that holds `name`, blanks aside.
std::vector<std::string> WordsOfLineWith(const std::string& text, std::string_view name) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (Bare(line).find(Bare(name)) == std::string::npos) continue;
        std::istringstream words(line);
        return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    }
    return {};
}

class PrintServerTest : public terminal_testing::ThreeDogRaceTest {
protected:
    void SetUp() override {
        ThreeDogRaceTest::SetUp();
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
    tmux().sendKeys({"y"});
    for (const char* another : {"y", "n"}) {
        ASSERT_TRUE(Shows("Make sure printer is ready and strike any key", 25));
        tmux().sendKeys({"Space"});
        // Where the copy went, then the report's own question in its place.
        ASSERT_TRUE(Shows("Printed on PDF", 25));
        ASSERT_TRUE(Shows("Another Copy? (Y/N)", 25));
        tmux().sendKeys({another});
    }
    ASSERT_TRUE(Shows("Strike any key to return to Main Menu.", 25));
    tmux().sendKeys({"Enter"});
    ASSERT_TRUE(AtHandicapperMenu());

    const auto pdfs = server.pdfs(2, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 2u) << server.log();
    EXPECT_EQ(server.completedJobs(), 2);
    for (const auto& pdf : pdfs) {
        SCOPED_TRACE(pdf.filename().string());
        EXPECT_NE(pdf.filename().string().find("Handicapper_Rating_Report"), std::string::npos);
        EXPECT_EQ(print_testing::Pages(pdf), 1);
        std::string why;
        const std::string text = print_testing::PageText(pdf, 1, why);
        ASSERT_EQ(why, "");
        for (const char* heading :
             {"Handicapper Rating Report", "TRACK: SARATOGA DATE: 12/24/26", "FIFTH RACE 5/16 MILE",
              "The Tallbrook Handicapper from Quarrystone Software"})
            EXPECT_TRUE(Reads(text, heading));
        // Each dog on a line of its own with its rating.
        for (const auto& dog : kDogs) {
            const auto words = WordsOfLineWith(text, dog.name);
            EXPECT_NE(std::find(words.begin(), words.end(), std::to_string(dog.rating)),
                      words.end())
                << dog.name << "\n"
                << text;
        }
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

TEST_F(PrintServerTest, ACalculatorPrintoutArrivesAsAPdf) {
    start({Built("oddcal")}, {server.setting()});
    ASSERT_NO_FATAL_FAILURE(printTrifecta("9"));
    ASSERT_TRUE(Shows("Printed on PDF", 25));
    ASSERT_TRUE(AtCalculatorMenu());
    const auto pdfs = server.pdfs(1, kPdfLimit);
    ASSERT_EQ(pdfs.size(), 1u) << server.log();
    EXPECT_NE(pdfs[0].filename().string().find("Trifecta"), std::string::npos) << pdfs[0];
    expectTrifecta(pdfs[0], "9");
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

}  // namespace
