// The two programs in a real terminal when something happens to them from outside: a signal or
// the terminal closed while they wait at a menu, a form or a printout prompt, the disk full
// while printing, the other program missing at the switch. The process ends, the terminal is
// given back in its normal state where it is still there, and cap.cfg and printout.txt are
// whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

// The handicapper's title plays for some seconds before its menu takes keys.
constexpr auto kTitle = 60s;

// Waits for `prompt` on the screen, then types `keys`.
void Answer(TmuxSession& tmux, std::string_view prompt, const std::vector<std::string>& keys,
            std::chrono::milliseconds limit = 10s) {
    ASSERT_TRUE(tmux.waitFor(prompt, limit)) << prompt << "\n" << tmux.screen();
    tmux.sendKeys(keys);
}

// From the handicapper's menu through a race of one dog, every field left as it is, to the
// first printed copy of the report and the question after it.
void PrintFirstCopy(TmuxSession& tmux) {
    Answer(tmux, "THE HANDICAPPER MENU", {"1"}, kTitle);
    const std::pair<const char*, const char*> steps[] = {
        {"RACE DATE", "Escape"},
        {"You haven't entered a race date", "n"},
        {"Is this information correct?", "y"},
        {"Begin handicapping this race?", "y"},
        {"DOG'S NUMBER AND NAME", "Escape"},
        {"You haven't entered date of last race", "n"},
        {"Are you finished handicapping this dog?", "y"},
        {"Is this information correct?", "y"},
        {"Add this dog to the list?", "y"},
        {"Do you want to handicap another dog?", "n"},
        {"Would you like a printed copy", "y"},
        {"Make sure printer is ready", "x"},
    };
    for (const auto& [prompt, key] : steps) {
        if (::testing::Test::HasFatalFailure()) return;
        Answer(tmux, prompt, {key});
    }
}

// A printout of whole copies of the report, each ended by its form feed, tells how many it
// holds; anything else gives -1.
int WholeCopies(const std::string& printout) {
    const std::string start = "\r\n\r\n\r\n    " + std::string(75, '=') + "\r\n";
    const std::string end = "\f\r\n";
    int copies = 0;
    for (std::size_t at = 0; at < printout.size(); ++copies) {
        const std::size_t last = printout.find(end, at);
        if (printout.compare(at, start.size(), start) != 0 || last == std::string::npos) return -1;
        const std::string copy = printout.substr(at, last + end.size() - at);
        if (copy.find("Handicapper Rating Report") == std::string::npos) return -1;
        at = last + end.size();
    }
    return copies;
}

// printout.txt as a printer that has stopped taking bytes: a named pipe whose reader reads
// nothing and is full, or a terminal device whose output is suspended, as by XOFF.
class StalledPrinter {
public:
    StalledPrinter(const std::filesystem::path& dir, bool device) {
        const std::filesystem::path printout = dir / "printout.txt";
        if (device) {
            master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            EXPECT_GE(master_, 0);
            EXPECT_EQ(::grantpt(master_), 0);
            EXPECT_EQ(::unlockpt(master_), 0);
            target_ = ::ptsname(master_);
            slave_ = ::open(target_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            EXPECT_EQ(::tcflow(slave_, TCOOFF), 0);
            std::filesystem::create_symlink(target_, printout);
        } else {
            target_ = printout;
            EXPECT_EQ(::mkfifo(printout.c_str(), 0644), 0);
            reader_ = ::open(printout.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            const int filler = ::open(printout.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            const std::string block(4096, 'F');
            while (::write(filler, block.data(), block.size()) > 0) {
            }
            ::close(filler);
        }
    }
    ~StalledPrinter() {
        for (const int fd : {reader_, slave_, master_})
            if (fd >= 0) ::close(fd);
    }
    StalledPrinter(const StalledPrinter&) = delete;
    StalledPrinter& operator=(const StalledPrinter&) = delete;

    // Whether process `pid` has the printer open: it is writing to it, and waits.
    bool openIn(int pid) const {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            std::error_code ec;
            for (const auto& e :
                 std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
                if (std::filesystem::read_symlink(e.path(), ec) == target_) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    // The pipe's reader goes away.
    void readerLeaves() {
        ::close(reader_);
        reader_ = -1;
    }

private:
    std::filesystem::path target_;
    int reader_ = -1, master_ = -1, slave_ = -1;
};

class FaultTerminalTest : public TerminalTest {
protected:
    // A copy of a built program in the test's directory, which is also the current one. Each
    // program looks for the other beside itself, so a test can leave one out or spoil it.
    void install(const std::string& name) { std::filesystem::copy_file(Built(name), dir / name); }
    // What is in the directory besides the programs.
    // The files of the directory, the race cards' folder gone into.
    std::string leftBehind() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
            const std::string name = e.path().lexically_relative(dir.path()).string();
            if (name != "DOGRUN2" && name != "oddcal" && !e.is_directory()) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const auto& n : names) text += (text.empty() ? "" : " ") + n;
        return text;
    }
};

TEST_F(FaultTerminalTest, TheDiskFullWhilePrintingAsksToTryAgainAndKeepsWhatWasPrinted) {
    install("DOGRUN2");
    install("oddcal");
    dir.write("cap.cfg", "M\r\n");
    std::string earlier;
    while (earlier.size() < 1024) earlier += "PRINTED BEFORE\r\n";
    dir.write("printout.txt", earlier);
    // Files may grow to 3 blocks of 512 bytes, less than the earlier output and a copy: the
    // disk is as good as full. SIGXFSZ is left as it is, for the program to deal with.
    TmuxSession tmux;
    tmux.start(dir.path(), {"sh", "-c", "ulimit -f 3 && exec \"$0\"", (dir / "DOGRUN2").string()});
    PrintFirstCopy(tmux);
    ASSERT_FALSE(HasFatalFailure());
    // The reason above the question; trying again meets the same fault, going on comes to the
    // report's next question as after a copy printed.
    for (const char* key : {"y", "n"}) {
        Answer(tmux, "Printer fault. Try again? (Y/N)", {key});
        ASSERT_TRUE(tmux.waitFor("/printout.txt: File too large; the copy was taken out again"))
            << tmux.screen();
        EXPECT_EQ(dir.read("printout.txt"), earlier);
    }
    Answer(tmux, "Another Copy? (Y/N)", {"n"});
    Answer(tmux, "Strike any key to return to Main Menu.", {"x"});
    Answer(tmux, "THE HANDICAPPER MENU", {"4"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 0);
    EXPECT_EQ(dir.read("printout.txt"), earlier);
    EXPECT_EQ(leftBehind(), "cap.cfg printout.txt races/.lock races/1987-10-01 NO TRACK.csv");
    ExpectRestored(tmux);
}

TEST_F(FaultTerminalTest, AnOtherProgramThatCannotStartIsNamedAndTheTerminalGivenBack) {
    enum class Other { missing, notExecutable, noProgram };
    struct Case {
        const char* from;
        const char* other;
        Other file;
        const char* why;
    } cases[] = {
        {"oddcal", "DOGRUN2", Other::missing, "there is no such file"},
        {"oddcal", "DOGRUN2", Other::notExecutable, "it is not executable"},
        {"oddcal", "DOGRUN2", Other::noProgram, "Exec format error"},
        {"DOGRUN2", "oddcal", Other::missing, "there is no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.other + ": " + c.why);
        std::filesystem::remove_all(dir / "DOGRUN2");
        std::filesystem::remove_all(dir / "oddcal");
        install(c.from);
        const std::filesystem::path other = dir / c.other;
        if (c.file == Other::notExecutable) {
            install(c.other);
            std::filesystem::permissions(other, std::filesystem::perms(0644));
        } else if (c.file == Other::noProgram) {
            dir.write(c.other, "not a program\n");
            std::filesystem::permissions(other, std::filesystem::perms(0755));
        }
        dir.write("cap.cfg", "C\r\n");
        TmuxSession tmux;
        tmux.start(dir.path(), {(dir / c.from).string()});
        if (std::string_view(c.from) == "oddcal") {
            Answer(tmux, kCalculatorMenuDrawn, kReturnToHandicapper);
        } else {
            Answer(tmux, "THE HANDICAPPER MENU", {"3"}, kTitle);
            Answer(tmux, "Run the Stakewise? (Y/N)", {"y"});
        }
        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        EXPECT_TRUE(EndsSoon(tmux.pid()));
        EXPECT_EQ(tmux.exitStatus(), 1);
        EXPECT_EQ(tmux.errorOutput(),
                  std::string(c.from) + ": cannot start " + other.string() + ": " + c.why + "\n");
        ExpectRestored(tmux);
        EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
    }
}

TEST_F(FaultTerminalTest, ACapCfgThatCannotBeReadIsNamedInFull) {
    install("DOGRUN2");
    install("oddcal");
    std::filesystem::create_directory(dir / "cap.cfg");
    const std::string path = (std::filesystem::canonical(dir.path()) / "cap.cfg").string();
    for (const char* program : {"DOGRUN2", "oddcal"}) {
        SCOPED_TRACE(program);
        TmuxSession tmux;
        tmux.start(dir.path(), {(dir / program).string()});
        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        EXPECT_EQ(tmux.exitStatus(), 1);
        EXPECT_NE(tmux.errorOutput().find(" " + path), std::string::npos) << tmux.errorOutput();
        ExpectRestored(tmux);
    }
}

TEST_F(FaultTerminalTest, ATerminalThatCannotPlaceItsCursorIsRefusedAtOnce) {
    install("oddcal");
    dir.write("cap.cfg", "M\r\n");
    TmuxSession tmux;
    tmux.start(dir.path(), {(dir / "oddcal").string()}, {"TERM=dumb"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 1);
    EXPECT_EQ(tmux.errorOutput(),
              "oddcal: cannot use this terminal: the terminal type \"dumb\" cannot place its "
              "cursor, which a full screen needs\n");
    ExpectRestored(tmux);
}

TEST_F(FaultTerminalTest, CtrlSIsAKeyThatHoldsNoOutputBack) {
    install("oddcal");
    dir.write("cap.cfg", "M\r\n");
    TmuxSession tmux;
    tmux.start(dir.path(), {(dir / "oddcal").string()});
    Answer(tmux, kCalculatorMenuDrawn, {"C-s"});
    // Stopped output would never reach the screen.
    for (int i = 0; i < 3; ++i) {
        Answer(tmux, kCalculatorMenuDrawn, {"1"});
        Answer(tmux, "ESTIMATED PAYOFF ON $2 WAGER", {"x"});
    }
    const int pid = tmux.pid();
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    EXPECT_TRUE(EndsSoon(pid)) << "the program is still running";
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.endingSignal(), SIGTERM);
    ExpectRestored(tmux);
    EXPECT_NE(tmux.sttyAfter().find(" ixon"), std::string::npos) << "the shell's flow control";
}

TEST_F(FaultTerminalTest, EverySignalThatWouldEndTheProgramGivesTheTerminalBackFirst) {
    install("oddcal");
    dir.write("cap.cfg", "M\r\n");
    // The pane's modes as a command that never touches them leaves them. No core is dumped
    // (SIGXCPU would leave one) in the test's directory.
    const auto run = [&](TmuxSession& tmux, const std::string& program) {
        tmux.start(dir.path(), {"sh", "-c", "ulimit -c 0 && exec \"$0\"", program});
    };
    TmuxSession plain;
    run(plain, "true");
    ASSERT_TRUE(plain.waitForExit());
    const std::string before = plain.sttyAfter();
    ASSERT_NE(before.find(" icanon"), std::string::npos) << before;

    for (const int signal : {SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR,
                             SIGSTKFLT, SIGRTMIN + 3, SIGPIPE}) {
        SCOPED_TRACE(::strsignal(signal));
        TmuxSession tmux;
        run(tmux, (dir / "oddcal").string());
        Answer(tmux, kCalculatorMenuDrawn, {"Down"});
        const int pid = tmux.pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, signal), 0);
        int ending = signal;
        if (signal == SIGPIPE) {
            // Ignored: the program goes on as if nothing had come, until it is told to end.
            tmux.sendKeys({"1"});
            Answer(tmux, "ESTIMATED PAYOFF ON $2 WAGER", {"x"});
            ASSERT_TRUE(tmux.waitFor(kCalculatorMenuDrawn)) << tmux.screen();
            ASSERT_EQ(::kill(pid, SIGTERM), 0);
            ending = SIGTERM;
        }
        EXPECT_TRUE(EndsSoon(pid)) << "the program is still running";
        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        EXPECT_EQ(tmux.endingSignal(), ending);
        EXPECT_EQ(tmux.sttyAfter(), before);
        ExpectRestored(tmux);
    }
    EXPECT_EQ(leftBehind(), "cap.cfg");
}

// Where the program waits when it is stopped, and how it is stopped.
enum class Place { calculatorMenu, raceForm, copyPrompt, stalledPipe, suspendedDevice };
enum class Way { ctrlC, sigterm, sighup, sigquit, killPane, killSession, sigusr1 };
constexpr const char* kPlaceNames[] = {"AtTheCalculatorMenu", "AtTheRaceForm", "AtAnotherCopy",
                                       "PrintingIntoAStalledPipe", "PrintingToASuspendedDevice"};
constexpr const char* kWayNames[] = {"CtrlC",    "Sigterm",     "Sighup", "Sigquit",
                                     "KillPane", "KillSession", "Sigusr1"};
void PrintTo(Place p, std::ostream* os) {
    *os << kPlaceNames[static_cast<int>(p)];
}
void PrintTo(Way w, std::ostream* os) {
    *os << kWayNames[static_cast<int>(w)];
}

class StopTest : public FaultTerminalTest,
                 public ::testing::WithParamInterface<std::tuple<Place, Way>> {};

TEST_P(StopTest, TheProcessEndsAndLeavesTheTerminalAndTheFilesWhole) {
    const auto [place, way] = GetParam();
    install("DOGRUN2");
    install("oddcal");
    const bool stalled = place == Place::stalledPipe || place == Place::suspendedDevice;
    std::unique_ptr<StalledPrinter> printer;
    if (stalled)
        printer = std::make_unique<StalledPrinter>(dir.path(), place == Place::suspendedDevice);
    TmuxSession tmux;
    if (place == Place::calculatorMenu) {
        dir.write("cap.cfg", "M\r\n");
        tmux.start(dir.path(), {(dir / "oddcal").string()});
        Answer(tmux, "THE STAKEWISE MENU", {"Down"});
    } else {
        // The handicapper makes cap.cfg itself.
        tmux.start(dir.path(), {(dir / "DOGRUN2").string()});
        if (place == Place::raceForm) {
            Answer(tmux, "THE HANDICAPPER MENU", {"1"}, kTitle);
            Answer(tmux, "RACE DATE", {"B", "I", "G"});
            ASSERT_TRUE(tmux.waitFor("BIG")) << tmux.screen();
        } else {
            PrintFirstCopy(tmux);
            ASSERT_FALSE(HasFatalFailure());
            if (!stalled) {
                ASSERT_TRUE(tmux.waitFor("Another Copy? (Y/N)")) << tmux.screen();
            }
        }
    }
    const int pid = tmux.pid();
    ASSERT_GT(pid, 0);
    if (stalled) {
        ASSERT_TRUE(printer->openIn(pid)) << "the program never came to print";
    }

    int signal = 0;
    switch (way) {
        case Way::ctrlC:
            tmux.sendKeys({"C-c"});
            signal = SIGINT;
            break;
        case Way::sigterm:
            signal = SIGTERM;
            break;
        case Way::sighup:
            signal = SIGHUP;
            break;
        case Way::sigquit:
            signal = SIGQUIT;
            break;
        case Way::killPane:
            tmux.killPane();
            break;
        case Way::killSession:
            tmux.killSession();
            break;
        case Way::sigusr1:
            signal = SIGUSR1;
            break;
    }
    if (way != Way::ctrlC && signal != 0) {
        ASSERT_EQ(::kill(pid, signal), 0);
    }

    EXPECT_TRUE(EndsSoon(pid)) << "the program is still running";
    if (signal != 0) {
        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        // Ended by the signal itself, not by an exit that only looks like it to a shell.
        EXPECT_EQ(tmux.endingSignal(), signal);
        EXPECT_EQ(tmux.exitStatus(), 128 + signal);
        ExpectRestored(tmux);
    }
    EXPECT_EQ(dir.read("cap.cfg"), "M\r\n");
    if (place == Place::copyPrompt) {
        EXPECT_EQ(leftBehind(), "cap.cfg printout.txt races/.lock races/1987-10-01 NO TRACK.csv");
        EXPECT_EQ(WholeCopies(dir.read("printout.txt")), 1);
    } else if (stalled) {
        EXPECT_EQ(leftBehind(), "cap.cfg printout.txt races/.lock races/1987-10-01 NO TRACK.csv");
    } else {
        EXPECT_EQ(leftBehind(), "cap.cfg");
    }
}

std::string StopTestName(const ::testing::TestParamInfo<std::tuple<Place, Way>>& info) {
    return std::string(kPlaceNames[static_cast<int>(std::get<0>(info.param))]) +
           kWayNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StopTest,
    ::testing::Combine(::testing::Values(Place::calculatorMenu, Place::raceForm, Place::copyPrompt),
                       ::testing::Values(Way::ctrlC, Way::sigterm, Way::sighup, Way::sigquit,
                                         Way::killPane, Way::killSession)),
    StopTestName);

// A printer that takes nothing holds the program no longer than a printer that is there.
INSTANTIATE_TEST_SUITE_P(
    StalledPrinter, StopTest,
    ::testing::Combine(::testing::Values(Place::stalledPipe, Place::suspendedDevice),
                       ::testing::Values(Way::ctrlC, Way::sigterm, Way::killSession, Way::sigusr1)),
    StopTestName);

// The reader of a stalled pipe goes away: a printer fault the user is asked about, where the
// program once died of SIGPIPE with the terminal left raw. A SIGPIPE from outside changes
// nothing either.
TEST_F(FaultTerminalTest, APipeWhoseReaderGoesAwayIsAPrinterFault) {
    install("DOGRUN2");
    install("oddcal");
    StalledPrinter printer(dir.path(), false);
    TmuxSession tmux;
    tmux.start(dir.path(), {(dir / "DOGRUN2").string()});
    PrintFirstCopy(tmux);
    ASSERT_FALSE(HasFatalFailure());
    const int pid = tmux.pid();
    ASSERT_TRUE(printer.openIn(pid));
    ASSERT_EQ(::kill(pid, SIGPIPE), 0);
    printer.readerLeaves();
    Answer(tmux, "Printer fault. Try again? (Y/N)", {"n"});
    EXPECT_TRUE(tmux.waitFor("/printout.txt any more")) << tmux.screen();
    Answer(tmux, "Another Copy? (Y/N)", {"n"});
    Answer(tmux, "Strike any key to return to Main Menu.", {"x"});
    Answer(tmux, "THE HANDICAPPER MENU", {"4"});
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
    EXPECT_EQ(tmux.exitStatus(), 0);
    ExpectRestored(tmux);
}

}  // namespace
}  // namespace terminal_testing
