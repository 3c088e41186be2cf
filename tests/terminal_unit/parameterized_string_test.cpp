// Capabilities with numbers, written by their own steps, against curses' tiparm: the forms the
// steps take and those they leave to curses, and every such capability of every terminal
// description installed here, over the numbers a screen of any size and a colour can need.
#include "pc/terminal/parameterized_string.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "pc/terminal/terminal_session.h"
#include "tests/terminal_unit/described_terminal.h"

// Last, for its capabilities: curses defines macros that would clash with the headers above.
#include <curses.h>
#include <term.h>

namespace {

using pc::terminal::ParameterizedString;

constexpr int kFirst[] = {0, 1, 2, 7, 8, 9, 10, 15, 16, 24, 79, 99, 100, 199, 231, 255, 999};
constexpr int kSecond[] = {0, 1, 9, 10, 79, 99, 100, 255};

std::string Curses(const std::string& capability, int p1, int p2) {
    const char* s = tiparm(capability.c_str(), p1, p2);
    return s ? s : "";
}

// Every pair of numbers gives the bytes tiparm gives, and the length of them.
void ExpectAsCurses(const std::string& capability, const std::string& where) {
    const ParameterizedString p(capability);
    for (const int p1 : kFirst)
        for (const int p2 : kSecond) {
            const std::string want = Curses(capability, p1, p2);
            ASSERT_EQ(p(p1, p2), want) << where << " " << p1 << "," << p2;
            ASSERT_EQ(p.length(p1, p2), want.size()) << where << " " << p1 << "," << p2;
        }
}

TEST(ParameterizedString, EachFormAsCursesWritesIt) {
    struct Case {
        const char* capability;
        bool covered;  // written by its steps, without curses
    } cases[] = {
        {"\x1b[%i%p1%d;%p2%dH", true},     // cup
        {"\x1b[%p1%dG", true},             // hpa without %i
        {"%p1%c\x1b[%p2%{1}%-%db", true},  // rep: a character, less one
        {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", true},  // setaf
        {"\x1b[3%p1%dm", true},
        {"\x1bY%p1%' '%+%c%p2%' '%+%c", true},        // vt52's move
        {"%p2%d;%p1%d", true},                        // the second number first
        {"%i%i%p1%d", true},                          // %i twice, once in effect
        {"%p1%i%d", true},                            // %i after the push: no effect
        {"%p1%p2%*%d %p1%p2%/%d %p1%{3}%m%d", true},  // a division by zero goes to curses
        {"%?%p1%{5}%>%p1%{50}%<%A%t[%e]%;", true},    // and, comparisons
        {"%p1%!%p2%~%&%d %p1%p2%|%d %p1%p2%^%d %p1%p2%=%O%d", true},
        {"%?%p1%t%?%p2%ta%eb%;%ec%;", true},                  // conditions within conditions
        {"%?%p1%{1}%=%tone%e%p1%{2}%=%ttwo%eother%;", true},  // else-if
        {"100%%", true},
        {"%p1%c", true},          // a character of 0 goes to curses
        {"\x1b[%p1%03d", false},  // widths
        {"%p1%x", false},         // other bases
        {"%p1%Pa%ga%d", false},   // variables
        {"%d", false},            // termcap's order of numbers
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParameterizedString(c.capability).covered(), c.covered) << c.capability;
        ExpectAsCurses(c.capability, c.capability);
    }
    EXPECT_EQ(ParameterizedString("")(5), "");
    EXPECT_EQ(ParameterizedString("").length(5), 0u);
}

TEST(ParameterizedString, EveryCapabilityOfEveryInstalledDescriptionAsCursesWritesIt) {
    const std::set<std::string> types = terminal_testing::InstalledTypes();
    ASSERT_TRUE(types.count("xterm-256color")) << "no descriptions found";
    TERMINAL* const before = cur_term;
    const int fd = ::open("/dev/null", O_WRONLY);
    for (const std::string& type : types) {
        int error = 0;
        if (setupterm(type.c_str(), fd, &error) != OK) continue;
        for (const std::string& name : terminal_testing::LoadedCapabilityNames()) {
            const std::string value = pc::terminal::TerminalCapability(name.c_str());
            // Only numbers are given, and two of them at the most.
            if (value.find('%') == std::string::npos || value.find("%s") != std::string::npos ||
                value.find("%l") != std::string::npos)
                continue;
            bool more = false;
            for (std::size_t at = value.find("%p"); at != std::string::npos;
                 at = value.find("%p", at + 1))
                more =
                    more || (at + 2 < value.size() && value[at + 2] >= '3' && value[at + 2] <= '9');
            if (more) continue;
            std::string where = type;
            where += ' ';
            where += name;
            ExpectAsCurses(value, where);
        }
        del_curterm(cur_term);
    }
    set_curterm(before);
    ::close(fd);
}

}  // namespace
