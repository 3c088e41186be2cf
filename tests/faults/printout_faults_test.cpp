// printout.txt where the system says no: the disk fills up part way through a copy, or the user
// may not write the file or its directory. The printer reports the fault with the reason, and
// the file keeps every copy printed before it, whole, and no part of the one that failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/terminal/system_printer.h"
#include "tests/faults/in_child.h"
#include "tests/support/temp_dir.h"

namespace {

using faults_testing::InChild;
using faults_testing::Listing;
using pc::terminal::SystemPrinter;

// A copy as the programs print it: lines ended by CR LF, the last one a form feed.
std::string Copy(char mark) {
    std::string copy;
    for (int line = 0; line < 30; ++line) copy += std::string(60, mark) + "\r\n";
    return copy + "\f\r\n";
}

// What a printout holds, copy after copy by its mark: "E 1" for two whole copies, "E 1 2..."
// when a part of a third one follows them.
std::string Copies(std::string_view printout) {
    std::string marks;
    while (!printout.empty()) {
        const std::size_t end = printout.find("\f\r\n");
        const std::size_t length = end == std::string_view::npos ? printout.size() : end + 3;
        const std::string_view copy = printout.substr(0, length);
        if (!marks.empty()) marks += ' ';
        marks += copy[0];
        if (copy != Copy(copy[0])) marks += "...";
        printout.remove_prefix(length);
    }
    return marks;
}

// Prints each copy line by line on a machine without CUPS; the first fault's reason, or "".
std::string PrintCopies(const std::filesystem::path& dir, const std::vector<std::string>& copies) {
    SystemPrinter printer(dir, {(dir / "no-lpstat").string(), (dir / "no-lp").string()});
    std::string why;
    for (const std::string& copy : copies) {
        for (std::size_t at = 0; at < copy.size(); at += 62)
            if (!printer.write(copy.substr(at, 62), why)) return why;
        if (!printer.endJob(why)) return why;
    }
    return "";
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
    EXPECT_EQ(why, "cannot write " + (dir / "printout.txt").string() + ": File too large");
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
        EXPECT_EQ(why, "cannot open " + (dir / "printout.txt").string() + ": Permission denied");
        EXPECT_EQ(Listing(dir.path()), c.fileThere ? "printout.txt" : "");
        if (c.fileThere) {
            EXPECT_EQ(Copies(dir.read("printout.txt")), "E");
        }
    }
}

TEST(PrintoutFaults, ANamedPipeTakesCopiesWhileSomethingReadsFromItAndIsAFaultOtherwise) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "printout.txt").c_str(), 0644), 0);
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}),
              "cannot open " + (dir / "printout.txt").string() + ": nothing reads from it");

    const int reader = ::open((dir / "printout.txt").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(PrintCopies(dir.path(), {Copy('1')}), "");
    std::string got(Copy('1').size() + 1, '\0');
    got.resize(
        static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, got.data(), got.size()))));
    ::close(reader);
    EXPECT_EQ(Copies(got), "1");
}

}  // namespace
