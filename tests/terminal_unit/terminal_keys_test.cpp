// The keys of each terminal description installed here, read without a curses screen, against
// curses' own table of them on a curses screen with the common sequences added: every key's
// sequence, every beginning of one and a key with more after it mean the same PC key, the same
// beginning of a longer one, or nothing, in both.
#include "pc/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "pc/keyboard.h"
#include "pc/terminal/key_table.h"
#include "pc/terminal/terminal_session.h"
#include "tests/terminal_unit/described_terminal.h"

// Last, for its key codes: curses defines macros that would clash with the headers above.
#include <curses.h>
#include <term.h>

namespace {

using pc::terminal::TerminalKeys;

// What a table's answer for a sequence means: a PC key, "dropped" for a key the PC has none
// for, "begins" for the beginning of a longer key, "none".
std::string Meaning(int code, const std::optional<std::uint8_t>& named) {
    if (code < 0) return "begins";
    if (code == 0) return "none";
    if (named) return pc::ExtendedKey(*named);
    return pc::terminal::KeyFromCurses(code).value_or("dropped");
}

TEST(TerminalKeys, EveryInstalledDescriptionsKeysMeanWhatTheyMeanToCurses) {
    const std::set<std::string> types = terminal_testing::InstalledTypes();
    ASSERT_TRUE(types.count("xterm-256color")) << "no descriptions found";
    std::FILE* out = std::fopen("/dev/null", "w");
    std::FILE* in = std::fopen("/dev/null", "r");
    for (const std::string& type : types) {
        SCREEN* screen = newterm(type.c_str(), out, in);
        if (screen == nullptr) continue;
        set_term(screen);
        // Curses' table, as a program on a curses screen holds it.
        keypad(stdscr, TRUE);
        for (const auto& k : pc::terminal::CommonKeySequences())
            if (key_defined(k.bytes) == 0) define_key(k.bytes, k.cursesKey);
        std::vector<std::pair<int, std::uint8_t>> cursesNamed;
        for (const auto& k : pc::terminal::NamedKeys()) {
            const std::string bytes = pc::terminal::TerminalCapability(k.capability);
            if (const int code = bytes.empty() ? 0 : key_defined(bytes.c_str()); code > 0)
                cursesNamed.emplace_back(code, k.scan);
        }
        const auto namedByCurses = [&](int code) -> std::optional<std::uint8_t> {
            for (const auto& [c, scan] : cursesNamed)
                if (c == code) return scan;
            return std::nullopt;
        };

        const TerminalKeys keys = TerminalKeys::Of(cur_term);
        // Every key's sequence and every beginning of one.
        std::set<std::string> sequences;
        for (const std::string& name : terminal_testing::LoadedCapabilityNames()) {
            const char* value = tigetstr(name.c_str());
            // NOLINTNEXTLINE(performance-no-int-to-ptr): curses' mark of a cancelled capability
            if (name[0] != 'k' || value == nullptr || value == reinterpret_cast<const char*>(-1))
                continue;
            for (std::size_t n = 1; n <= std::string_view(value).size(); ++n)
                sequences.insert(std::string(value, n));
            sequences.insert(std::string(value) + "~");  // a key and more
        }
        for (const auto& k : pc::terminal::CommonKeySequences())
            for (std::size_t n = 1; n <= std::string_view(k.bytes).size(); ++n)
                sequences.insert(std::string(k.bytes, n));

        for (const std::string& s : sequences) {
            const int ours = keys.lookup(s), theirs = key_defined(s.c_str());
            EXPECT_EQ(Meaning(ours, ours > 0 ? keys.namedScan(ours) : std::nullopt),
                      Meaning(theirs, theirs > 0 ? namedByCurses(theirs) : std::nullopt))
                << type << " " << ::testing::PrintToString(s);
        }
        endwin();
        delscreen(screen);
    }
    std::fclose(out);
    std::fclose(in);
}

}  // namespace
