// File names with control characters shown as ls shows them in a terminal, in the shell's
// quoting; every other name as it is.
#include "pc/shown_name.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"
#endif

namespace {

const struct {
    std::string name, shown;
} kCases[] = {
    {"races/2026-12-24 SARATOGA.csv", "races/2026-12-24 SARATOGA.csv"},
    {"O'BRIEN \xC3\xA9t\xC3\xA9.csv", "O'BRIEN \xC3\xA9t\xC3\xA9.csv"},
    // An escape sequence that sets the terminal's title, and one of colours.
    {"a\x1b]0;pwn\x07"
     "b.csv",
     "'a'$'\\033'']0;pwn'$'\\a''b.csv'"},
    {"\x1b[31mred.csv", "''$'\\033''[31mred.csv'"},
    {"it's\tx", "'it'\\''s'$'\\t''x'"},
    {"nl\nend\r", "'nl'$'\\n''end'$'\\r'"},
    {"del\x7f", "'del'$'\\177'"},
#ifndef _WIN32
    // Bytes that are no UTF-8, and a C1 control (U+009B, the one-byte CSI) as UTF-8.
    {"bad\xFFy", "'bad'$'\\377''y'"},
    {"\xC3\xA9t\xC3\xA9\xC2\x9Bx", "'\xC3\xA9t\xC3\xA9'$'\\302\\233''x'"},
    {"over\xC0\xAF", "'over'$'\\300\\257'"},
#endif
};

TEST(ShownName, ControlCharactersInTheShellsQuoting) {
    for (const auto& c : kCases) EXPECT_EQ(pc::ShownName(c.name), c.shown) << c.shown;
    EXPECT_EQ(pc::ShownName(""), "");
#ifdef _WIN32
    // The upper half of the ANSI code page: letters.
    EXPECT_EQ(pc::ShownName("Jos\xE9\\cap.cfg"), "Jos\xE9\\cap.cfg");
#endif
}

#ifndef _WIN32
// The same names as ls itself shows them in a terminal (its default there, shell-escape).
TEST(ShownName, AsLsShowsThem) {
    testing_support::TempDir dir;
    std::vector<std::string> args{"--quoting-style=shell-escape", "-1", "-d"};
    for (const auto& c : kCases) {
        const std::string file = c.name.substr(c.name.rfind('/') + 1);
        dir.write(file, "");
        args.push_back(file);
    }
    std::vector<std::string> shellArgs{"-c", R"(cd "$0" && exec ls "$@")", dir.path().string()};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    const auto r = testing_support::RunCommand("/bin/sh", shellArgs, "", {"LC_ALL=C.UTF-8"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::set<std::string> shownByLs;
    for (std::string line; std::getline(lines, line);) shownByLs.insert(line);
    for (const auto& c : kCases) {
        const std::string file = c.name.substr(c.name.rfind('/') + 1);
        const std::string shown = pc::ShownName(file);
        // ls quotes a name with blanks too; the programs show such a name as it is.
        if (shown == file) continue;
        EXPECT_TRUE(shownByLs.contains(shown)) << shown << " not among:\n" << r.out;
    }
}
#endif

}  // namespace
