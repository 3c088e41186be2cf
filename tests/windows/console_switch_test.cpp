// The switch between the programs on Windows: the other .exe from the running one's folder in
// the same console, never more than two processes however often the user switches, and the
// same stop as elsewhere for a program that is missing. A printed copy in printout.txt, byte
// for byte as the programs print it everywhere.
#include <filesystem>

#include "tests/windows/console_test.h"

namespace terminal_testing {
namespace {

TEST_F(WindowsConsoleTest, TenSwitchesBackAndForthKeepTwoProcessesAtMost) {
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    int most = 0;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("switch " + std::to_string(i));
        if (i % 2 == 1) {
            ASSERT_TRUE(AtHandicapperMenu());
            tmux().sendKeys({"3"});
            ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)"));
            tmux().sendKeys({"y"});
            ASSERT_TRUE(AtCalculatorMenu());
            // The calculator has the handicapper's screen library: its menu background shows.
            EXPECT_TRUE(Shows("STARTING BOXES"));
        } else {
            tmux().sendKeys({"7"});
            ASSERT_TRUE(Shows("The Tallbrook Handicapper")) << "the handicapper starts afresh";
            ASSERT_TRUE(AtHandicapperMenu());
        }
        const int processes = static_cast<int>(programProcesses().size());
        most = std::max(most, processes);
        EXPECT_LE(processes, 2);
        EXPECT_GE(processes, 1);
    }
    std::printf("processes of the programs at most, over ten switches: %d\n", most);
    tmux().sendKeys({"4"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 0) << tmux().errorOutput();
    EXPECT_TRUE(Shows("Good luck at the track!"));
    EXPECT_TRUE(programProcesses().empty());
}

TEST_F(WindowsConsoleTest, TheCalculatorsEndingIsTheRunsEnding) {
    // Ctrl-C in the calculator started by the switch ends both programs, with the console
    // given back.
    dir.write("cap.cfg", "C\r\n");
    ASSERT_TRUE(startExe("DOGRUN2"));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)"));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_EQ(programProcesses().size(), 2u);
    tmux().sendKeys({"C-c"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), kControlCExit);
    EXPECT_EQ(tmux().screen().find("STAKEWISE MENU"), std::string::npos) << tmux().screen();
    ExpectRestored(tmux());
    EXPECT_TRUE(programProcesses().empty());
}

TEST_F(WindowsConsoleTest, AMissingCalculatorStopsWithItsName) {
    // The handicapper alone in a folder of its own: the calculator is not beside it.
    testing_support::TempDir folder;
    std::filesystem::copy_file(Exe("DOGRUN2"), folder / "DOGRUN2.exe");
    dir.write("cap.cfg", "M\r\n");
    ASSERT_TRUE(startExe("DOGRUN2", {}, {}, 80, 25, folder.path()));
    ASSERT_TRUE(AtHandicapperMenu());
    tmux().sendKeys({"3"});
    ASSERT_TRUE(Shows("Run the Stakewise? (Y/N)"));
    tmux().sendKeys({"y"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
    EXPECT_EQ(tmux().exitStatus(), 1);
    EXPECT_NE(tmux().errorOutput().find("DOGRUN2: cannot start "), std::string::npos)
        << tmux().errorOutput();
    EXPECT_NE(tmux().errorOutput().find("oddcal.exe: there is no such file"), std::string::npos)
        << tmux().errorOutput();
    ExpectRestored(tmux());
}

TEST_F(WindowsConsoleTest, ADailyDoublePrintedIntoPrintoutTxtByteForByte) {
    dir.write("cap.cfg", "C\r\n");
    dir.write("printout.txt", "an earlier copy\r\n\f");
    ASSERT_TRUE(startExe("oddcal"));
    ASSERT_NO_FATAL_FAILURE(printDailyDouble());
    ASSERT_TRUE(Shows("Added to printout.txt", 25));
    ASSERT_TRUE(AtCalculatorMenu());
    EXPECT_EQ(printout(), "an earlier copy\r\n\f" + Golden("calculator/golden/daily_double.txt"));
    tmux().sendKeys({"C-c"});
    ASSERT_TRUE(tmux().waitForExit(kLimit)) << tmux().screen();
}

}  // namespace
}  // namespace terminal_testing
