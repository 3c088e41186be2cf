#pragma once
// The two programs built for Windows, run under Wine in tmux as a user runs them in a console:
// by their paths in the Windows build's bin folder, in the test's own folder, read back from
// the pane. Wine draws the console in the terminal it runs in, so the pane shows the console
// window, cells and colours. All tests of a run share one Wine prefix (made by the test run's
// first step): Wine's first start in a new prefix is slow.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/terminal/program_test.h"

namespace terminal_testing {

// The pane's colours for the PC colours that Wine sends as the terminal's sixteen.
inline constexpr int kAnsiBlue = 4, kAnsiBrightWhite = 15, kAnsiLightGrey = 7;

// Ctrl-C ends a Windows program with STATUS_CONTROL_C_EXIT, of which Wine keeps the low byte.
inline constexpr int kControlCExit = 0xC000013A & 0xFF;

class WindowsConsoleTest : public ProgramTest {
protected:
    // Without the Windows build every test fails here, saying how to make it, and none of them
    // goes on to a pane that was never started.
    void SetUp() override {
        ProgramTest::SetUp();
        for (const char* program : {"DOGRUN2", "oddcal"})
            ASSERT_TRUE(std::filesystem::exists(Exe(program)))
                << Exe(program) << " is not built: run make windows";
    }

    static std::filesystem::path Exe(const std::string& program) {
        return std::filesystem::path(DOGRUN_WINDOWS_BIN_DIR) / (program + ".exe");
    }

    // Starts `program` (DOGRUN2 or oddcal) under Wine with `args`, `env` added, in a window
    // of `cols` by `rows`, from `folder` (the build's by default); fails, starting nothing,
    // where the program is not there.
    [[nodiscard]] ::testing::AssertionResult startExe(
        const std::string& program, const std::vector<std::string>& args = {},
        const std::vector<std::string>& env = {}, int cols = 80, int rows = 25,
        const std::filesystem::path& folder = DOGRUN_WINDOWS_BIN_DIR) {
        const std::filesystem::path exe = folder / (program + ".exe");
        if (!std::filesystem::exists(exe))
            return ::testing::AssertionFailure() << exe << " is not built: run make windows";
        std::vector<std::string> command{"wine", exe.string()};
        command.insert(command.end(), args.begin(), args.end());
        std::vector<std::string> all = environment();
        all.insert(all.end(), env.begin(), env.end());
        start(command, all, cols, rows);
        return ::testing::AssertionSuccess();
    }

    // A daily double of 5 and 6, then 3 and 4, chosen from the calculator's menu and printed;
    // the calculator then shows where it went or asks about a fault.
    void printDailyDouble() {
        ASSERT_TRUE(AtCalculatorMenu());
        tmux().sendKeys({"4"});
        for (const auto& [prompt, dog] : {std::pair{"TOP CHOICE-1ST RACE:?", "5"},
                                          {"2ND CHOICE-1ST RACE:?", "6"},
                                          {"TOP CHOICE-2ND RACE:?", "3"},
                                          {"2ND CHOICE-2ND RACE:?", "4"}}) {
            ASSERT_TRUE(Shows(prompt));
            tmux().sendText(dog);
            tmux().sendKeys({"Enter"});
        }
        ASSERT_TRUE(Shows("<M>enu    <P>rinter"));
        tmux().sendKeys({"p"});
    }

    // The Windows processes of this test's programs, DOGRUN2.exe or oddcal.exe, found by the
    // mark that their environment carries (other tests may run the same programs meanwhile).
    std::vector<std::filesystem::path> programProcesses() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string pid = entry.path().filename().string();
            if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0]))) continue;
            const std::string environ = Read(entry.path() / "environ");
            if (environ.find(mark()) == std::string::npos) continue;
            std::string program = Read(entry.path() / "cmdline");
            program = program.substr(0, program.find('\0'));
            for (char& c : program)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (program.ends_with("dogrun2.exe") || program.ends_with("oddcal.exe"))
                found.push_back(entry.path());
        }
        return found;
    }

    // The processor time a process has used so far, in clock ticks.
    static long ProcessorTicks(const std::filesystem::path& process) {
        std::istringstream stat(Read(process / "stat"));
        std::string field;
        long user = 0, system = 0;
        // After the name in parentheses: the state is the third field, user and system time
        // the fourteenth and fifteenth.
        std::getline(stat, field, ')');
        for (int i = 3; i <= 15 && stat >> field; ++i) {
            if (i == 14) user = std::atol(field.c_str());
            if (i == 15) system = std::atol(field.c_str());
        }
        return user + system;
    }

private:
    std::string mark() const { return "DOGRUN_TEST_FOLDER=" + dir.path().string() + '\0'; }

    std::vector<std::string> environment() const {
        return {std::string("WINEPREFIX=") + DOGRUN_WINE_PREFIX, "WINEDEBUG=-all",
                "WINEDLLOVERRIDES=mscoree,mshtml=", "DISPLAY=",
                // No printer for Wine to find: the copies go to printout.txt.
                "CUPS_SERVER=/nonexistent/cups.sock", "DOGRUN_TEST_FOLDER=" + dir.path().string()};
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace terminal_testing
