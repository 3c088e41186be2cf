// printout.txt where the system says no or stops taking bytes: the disk fills up part way
// through a copy, the user may not write the file or its directory, a named pipe or device
// takes nothing, its reader goes away, another program prints into the same file. The printer
// reports the fault with the reason; the file keeps every copy printed before it, its own and
// the other program's, whole, and no part of the one that failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "pc/terminal/printout_file.h"
#include "pc/terminal/signals.h"
#include "tests/faults/in_child.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using faults_testing::InChild;
using faults_testing::Listing;
using pc::terminal::AppendToPrintout;

// A copy as the programs print it: lines ended by CR LF, the last one a form feed.
std::string Copy(char mark, int lines = 30) {
    std::string copy;
    for (int line = 0; line < lines; ++line) copy += std::string(60, mark) + "\r\n";
    return copy + "\f\r\n";
}

// What a printout holds, copy after copy by its mark: "E 1" for two whole copies, "E 1 2..."
// when a part of a third one follows them.
std::string Copies(std::string_view printout, int lines = 30) {
    std::string marks;
    while (!printout.empty()) {
        const std::size_t end = printout.find("\f\r\n");
        const std::size_t length = end == std::string_view::npos ? printout.size() : end + 3;
        const std::string_view copy = printout.substr(0, length);
        marks += (marks.empty() ? "" : " ") + std::string(1, copy[0]);
        if (copy != Copy(copy[0], lines)) marks += "...";
        printout.remove_prefix(length);
    }
    return marks;
}

// Adds the copies one after the other; the first fault's reason, or "".
std::string PrintCopies(const std::filesystem::path& dir, const std::vector<std::string>& copies,
                        pc::Duration stallLimit = 30s) {
    for (const std::string& copy : copies) {
        const pc::PrintResult r = AppendToPrintout(dir / "printout.txt", copy, stallLimit);
        if (!r.printed) return r.why;
        EXPECT_EQ(r.where, "Added to printout.txt");
    }
    return "";
}

// A fault about printout.txt, which names it with its directory.
std::string About(const testing_support::TempDir& dir, const std::string& before,
                  const std::string& after) {
    return before + (dir / "printout.txt").string() + after;
}

// The fault of a copy that did not fit: too long for the row with its directory, whose start
// is cut.
void ExpectTakenOut(const std::string& why) {
    EXPECT_TRUE(why.starts_with("cannot write ...")) << why;
    EXPECT_TRUE(why.ends_with("/printout.txt: File too large; the copy was taken out again"))
        << why;
    EXPECT_EQ(why.size(), pc::kPrinterFaultWidth) << why;
}

// A named pipe as printout.txt with a reader that reads nothing, and is full: the next byte
// written waits for it. Gives the reader's descriptor.
int FullPipe(const testing_support::TempDir& dir) {
    const std::filesystem::path fifo = dir / "printout.txt";
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    const std::string block(4096, 'F');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    return reader;
}

TEST(PrintoutFaults, TheDiskFullPartWayThroughACopyLeavesTheEarlierCopiesAndNoHalfOne) {
    testing_support::TempDir dir;
    const std::string earlier = Copy('E');
    dir.write("printout.txt", earlier);
    // Room for the earlier copy, one more and half of the next.
    const auto limit = static_cast<rlim_t>(earlier.size() + Copy('1').size() * 3 / 2);
    const std::string why = InChild(faults_testing::FileSizeLimit(limit), [&] {
        return PrintCopies(dir.path(), {Copy('1'), Copy('2'), Copy('3')});
    });
    ExpectTakenOut(why);
    EXPECT_EQ(Copies(dir.read("printout.txt")), "E 1");
    EXPECT_EQ(Listing(dir.path()), "printout.txt");
}

TEST(PrintoutFaults, AFileOrDirectoryTheUserMayNotWriteIsReportedAndLeftAlone) {
    if (!faults_testing::NobodyExists()) GTEST_SKIP() << "there is no user nobody here";
    struct Case {
        const char* what;
        bool fileThere;
    } cases[] = {{"a printout.txt of another user", true},
                 {"no printout.txt in a directory of another user", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
        if (c.fileThere) dir.write("printout.txt", Copy('E'));
        const std::string why = InChild(faults_testing::AsNobody(),
                                        [&] { return PrintCopies(dir.path(), {Copy('1')}); });
        EXPECT_EQ(why, About(dir, "cannot open ", ": Permission denied"));
        EXPECT_EQ(Listing(dir.path()), c.fileThere ? "printout.txt" : "");
        if (c.fileThere) {
            EXPECT_EQ(Copies(dir.read("printout.txt")), "E");
        }
    }
}

// printout.txt as a symbolic link is followed only where the kernel's protected-symlinks rule
// would follow it, whatever the system sets: not in a sticky folder that anyone may write to
// (as /tmp) when the link is neither the user's own nor the folder owner's, where another user
// could point it at the user's files. Such a link is a fault that names it, and the file it
// points at is left alone.
TEST(PrintoutFaults, ALinkIsFollowedOnlyWhereTheProtectedSymlinksRuleFollowsIt) {
    // Another user, who need not exist: only the superuser gives a link away.
    const uid_t other = ::geteuid() == 4242 ? 4243 : 4242;
    const uid_t me = ::geteuid();
    struct Case {
        const char* what;
        std::filesystem::perms folder;
        uid_t folderOwner, linkOwner;
        bool targetThere, followed;
    } cases[] = {
        {"another's link in a sticky folder anyone writes", std::filesystem::perms(01777), me,
         other, true, false},
        {"another's dangling link there", std::filesystem::perms(01777), me, other, false, false},
        {"the user's own link there", std::filesystem::perms(01777), me, me, true, true},
        {"the folder owner's link there", std::filesystem::perms(01777), other, other, true, true},
        {"another's link in a folder anyone writes, not sticky", std::filesystem::perms(0777), me,
         other, true, true},
        {"another's link in a sticky folder of a group", std::filesystem::perms(01775), me, other,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::filesystem::path folder = dir / "shared", link = folder / "printout.txt";
        std::filesystem::create_directory(folder);
        if (c.targetThere) dir.write("profile", "the user's own\n");
        std::filesystem::create_symlink(dir / "profile", link);
        if (::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)) != 0 ||
            ::chown(folder.c_str(), c.folderOwner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "only the superuser can give a link to another user, as the test needs";
        std::filesystem::permissions(folder, c.folder);

        const pc::PrintResult r = AppendToPrintout(link, Copy('1'), 1s);
        EXPECT_EQ(r.printed, c.followed) << r.why;
        if (c.followed) {
            EXPECT_EQ(dir.read("profile"), (c.targetThere ? "the user's own\n" : "") + Copy('1'));
        } else {
            // Named with its folder, as much of the folder's path as the row has room for.
            EXPECT_TRUE(r.why.ends_with("/shared/printout.txt: another user's link, not followed"))
                << r.why;
            EXPECT_EQ(dir.read("profile"), c.targetThere ? "the user's own\n" : "");
            EXPECT_EQ(std::filesystem::exists(dir / "profile"), c.targetThere);
        }
    }
}

TEST(PrintoutFaults, ANamedPipeTakesCopiesWhileSomethingReadsFromIt) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "printout.txt").c_str(), 0644), 0);
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}), About(dir, "nothing reads from ", ""));

    const int reader = ::open((dir / "printout.txt").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}), "");
    std::string got(Copy('1').size() + 1, '\0');
    got.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, got.data(), got.size()))));
    ::close(reader);
    EXPECT_EQ(Copies(got), "1");
}

TEST(PrintoutFaults, APipeOrDeviceThatStopsTakingBytesIsAFaultNeverAHang) {
    // Nothing taken for the limit; the reader gone (with SIGPIPE ignored, as the programs have
    // it, the write fails with EPIPE instead of ending the program).
    struct Case {
        const char* what;
        bool readerLeaves;
        const char* before;
        const char* after;
    } cases[] = {
        {"a reader that reads nothing", false, "", " took nothing for 1 second"},
        {"a reader that goes away", true, "nothing reads from ", " any more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const int reader = FullPipe(dir);
        const auto printing = faults_testing::StartInChild({}, [&] {
            ::close(reader);  // the test's, not the printing program's
            std::signal(SIGPIPE, SIG_IGN);
            return PrintCopies(dir.path(), {Copy('1')}, 1s);
        });
        if (c.readerLeaves) {
            std::this_thread::sleep_for(100ms);
            ::close(reader);
        }
        const std::string why = faults_testing::AnswerOf(printing);
        if (!c.readerLeaves) ::close(reader);
        EXPECT_EQ(why, About(dir, c.before, c.after));
    }
}

TEST(PrintoutFaults, AStopSignalEndsTheWaitOnAStalledPrinterAtOnce) {
    testing_support::TempDir dir;
    const int reader = FullPipe(dir);
    const std::string outcome = InChild({}, [&] {
        ::close(reader);
        std::string why;
        if (!pc::terminal::InstallSignalHandlers(why)) return why;
        std::thread killer([] {
            std::this_thread::sleep_for(100ms);
            ::kill(::getpid(), SIGTERM);
        });
        const auto start = std::chrono::steady_clock::now();
        const pc::PrintResult r = AppendToPrintout(dir / "printout.txt", Copy('1'), 30s);
        const auto took = std::chrono::steady_clock::now() - start;
        killer.join();
        // Stopped by the signal, long before the printer's 30 seconds were up.
        return r.why + (took < 10s ? " early" : " late");
    });
    ::close(reader);
    EXPECT_EQ(outcome, "stopped early");
}

// Ctrl-Z while a stalled printer is waited on: the program steps aside at once, and the time it
// stands stopped (longer than the printer's limit) is not held against the printer, which
// took its bytes meanwhile: the wait goes on and the copy goes in whole.
TEST(PrintoutFaults, CtrlZInTheWaitOnAStalledPrinterStepsAsideAndTheWaitGoesOn) {
    testing_support::TempDir dir;
    const int reader = FullPipe(dir);
    const std::string outcome = InChild({}, [&] {
        std::string why;
        if (!pc::terminal::InstallSignalHandlers(why)) return why;
        std::atomic<bool> steppedAside{false}, done{false};
        // Ctrl-Z until the program steps aside: the first may come before the wait begins.
        std::thread ctrlZ([&] {
            while (!steppedAside && !done) {
                ::kill(::getpid(), SIGTSTP);
                std::this_thread::sleep_for(20ms);
            }
        });
        const pc::PrintResult r = AppendToPrintout(dir / "printout.txt", Copy('1'), 2s, [&] {
            if (steppedAside.exchange(true)) return;  // a Ctrl-Z that came meanwhile
            char buf[4096];
            while (::read(reader, buf, sizeof buf) > 0) {
            }
            std::this_thread::sleep_for(3s);  // stopped, until fg
        });
        done = true;
        ctrlZ.join();
        return std::string(steppedAside ? "stepped aside, " : "") + (r.printed ? "printed" : r.why);
    });
    std::string rest(Copy('1').size() + 1, '\0');
    rest.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, rest.data(), rest.size()))));
    ::close(reader);
    EXPECT_EQ(outcome, "stepped aside, printed");
    EXPECT_EQ(Copies(rest), "1");
}

TEST(PrintoutFaults, AnotherProgramsLockIsWaitedForAndALockHeldForGoodIsAFault) {
    testing_support::TempDir dir;
    dir.write("printout.txt", Copy('E'));
    const int other = ::open((dir / "printout.txt").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}, 1s),
              About(dir, "", " is in use by another program (1 second)"));
    std::thread release([other] {
        std::this_thread::sleep_for(200ms);
        ::close(other);
    });
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}), "");
    release.join();
    EXPECT_EQ(Copies(dir.read("printout.txt")), "E 1");
}

// Two programs print into one printout.txt while the disk fills up for one of them: its copy
// that does not fit is taken out again, and with it nothing of the other's, which go in
// meanwhile. Each program counts the copies it was told were printed.
TEST(PrintoutFaults, TwoProgramsPrintingWhileTheDiskFillsKeepEveryCopyReportedPrinted) {
    constexpr int kLines = 1000;  // copies of 62 KB, so that the two often meet in a write
    const std::string copyA = Copy('A', kLines), copyB = Copy('B', kLines);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        testing_support::TempDir dir;
        const auto program = [&](const std::string& copy, int copies,
                                 faults_testing::ChildSetUp s) {
            return faults_testing::StartInChild(s, [&] {
                int printed = 0;
                std::string why;
                for (; printed < copies && why.empty(); ++printed)
                    why = PrintCopies(dir.path(), {copy});
                if (!why.empty()) --printed;
                return std::to_string(printed) + (why.empty() ? "" : " " + why);
            });
        };
        // A may fill the file to 40 copies' worth; B goes on past it.
        const auto full =
            program(copyA, 60, faults_testing::FileSizeLimit(40 * copyA.size() + copyA.size() / 2));
        const auto other = program(copyB, 40, {});
        const std::string a = faults_testing::AnswerOf(full), b = faults_testing::AnswerOf(other);
        EXPECT_EQ(b, "40");
        ASSERT_TRUE(a.find(' ') != std::string::npos) << a;
        ExpectTakenOut(a.substr(a.find(' ') + 1));
        const int printedA = std::stoi(a);
        const std::string marks = Copies(dir.read("printout.txt"), kLines);
        EXPECT_EQ(marks.find("..."), std::string::npos) << marks;
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'A'), printedA) << marks;
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'B'), 40) << marks;
    }
}

}  // namespace
