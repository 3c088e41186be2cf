// The programs in the terminal types users have: 256 colours (xterm, tmux), eight colours
// (screen, the Linux console, a plain ANSI terminal without the last-column wrap delay), no
// colours at all (vt100) and a locale without UTF-8. Each runs in tmux with its own TERM, and
// what tmux shows is read back cell by cell: characters, colours and video attributes.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/colors.h"
#include "pc/cell.h"
#include "pc/cp437.h"
#include "pc/terminal/colour_map.h"
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {
namespace {

using pc::terminal::ColourLevel;
using pc::terminal::StyleFor;
using pc::terminal::TerminalStyle;

struct TerminalType {
    const char* term;
    const char* lang;
    ColourLevel level;
    bool utf8;
    bool erasesInColour;  // the description's "bce": erased cells take the background set
};

void PrintTo(const TerminalType& t, std::ostream* os) {
    *os << t.term << " " << t.lang;
}

constexpr TerminalType kTypes[] = {
    {"xterm-256color", "C.UTF-8", ColourLevel::full, true, true},
    {"tmux-256color", "C.UTF-8", ColourLevel::full, true, false},
    {"screen", "C.UTF-8", ColourLevel::eight, true, false},
    {"linux", "C.UTF-8", ColourLevel::eight, true, true},
    {"ansi", "C.UTF-8", ColourLevel::eight, true, false},
    {"vt100", "C.UTF-8", ColourLevel::mono, true, false},
    {"xterm-256color", "C", ColourLevel::full, false, true},
};

// What the screen churn wrote at one of its checkpoints.
struct ChurnScreen {
    int border = 0;
    bool cursorVisible = false;
    int cursorRow = 0, cursorCol = 0;
    std::vector<pc::Cell> cells;
};

ChurnScreen ReadChurnScreen(const std::filesystem::path& file) {
    std::ifstream in(file);
    ChurnScreen screen;
    in >> screen.border >> screen.cursorVisible >> screen.cursorRow >> screen.cursorCol;
    for (int i = 0; i < pc::kCells; ++i) {
        int ch = 0, attr = 0;
        in >> ch >> attr;
        screen.cells.push_back(
            pc::Cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr)});
    }
    if (!in) ADD_FAILURE() << file << " is incomplete";
    return screen;
}

class TerminalTypesTest : public TerminalTest, public ::testing::WithParamInterface<TerminalType> {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        if (IsSkipped()) return;
        // Every type here comes with ncurses-base; a machine without one cannot run it either.
        ASSERT_EQ(std::system(("infocmp " + std::string(GetParam().term) + " >/dev/null").c_str()),
                  0)
            << "no terminal description for " << GetParam().term;
    }
    void start(TmuxSession& tmux, const std::string& program) { start(tmux, program, dir.path()); }
    void start(TmuxSession& tmux, const std::string& program, const std::filesystem::path& where) {
        tmux.start(
            where, {Built(program)},
            {std::string("TERM=") + GetParam().term, std::string("LANG=") + GetParam().lang});
    }
    // The character as this terminal shows it.
    std::string glyph(std::uint8_t code) const {
        return GetParam().utf8 ? pc::Utf8(pc::Cp437ToUnicode(code))
                               : std::string(1, pc::AsciiFallback(code));
    }
    // The terminal's colour number of a PC colour at this terminal's level.
    int colour(int pcColour) const {
        return pc::terminal::TerminalColour(pcColour, GetParam().level);
    }
    // Whether `cell` shows the PC cell `code`, `attr` as this terminal can; the text of what
    // differs, empty when nothing does.
    std::string differs(const StyledCell& cell, std::uint8_t code, std::uint8_t attr) const {
        const TerminalStyle s = StyleFor(attr, GetParam().level);
        const std::string want = s.hidden ? " " : glyph(code);
        std::ostringstream out;
        if (cell.glyph != want) out << " glyph " << cell.glyph << " for " << want;
        // tmux does not report the colours of cells erased at the end of a row; where blanks
        // are erased in their colour, only that they are blank can be seen.
        if (!cell.captured && GetParam().erasesInColour && want == " " && !s.underline &&
            !s.reverse)
            return out.str();
        if (cell.back != s.back) out << " background " << cell.back << " for " << s.back;
        if (cell.underline != s.underline) out << " underline " << cell.underline;
        if (cell.reverse != s.reverse) out << " reverse " << cell.reverse;
        // A blank shows nothing of its foreground, bold and blink.
        if (want != " " || s.underline || s.reverse) {
            if (cell.fore != s.fore) out << " foreground " << cell.fore << " for " << s.fore;
            if (cell.bold != s.bold) out << " bold " << cell.bold;
            if (cell.blink != s.blink) out << " blink " << cell.blink;
        }
        return out.str();
    }
    // How many cells of the PC screen standing at `top`, `left` (from 1) differ from `want`,
    // the first few told.
    std::string mismatches(const TmuxSession& tmux, const ChurnScreen& want, int top, int left,
                           int& count) const {
        std::ostringstream told;
        const auto cells = tmux.cells();
        count = 0;
        for (int i = 0; i < pc::kCells; ++i) {
            const int row = 1 + i / pc::kCols, col = 1 + i % pc::kCols;
            const pc::Cell w = want.cells[static_cast<std::size_t>(i)];
            const std::string d = differs(At(cells, top + row - 1, left + col - 1), w.ch, w.attr);
            if (!d.empty() && ++count <= 10)
                told << "row " << row << ", column " << col << ":" << d << " (character "
                     << int(w.ch) << ", attribute " << int(w.attr) << ")\n";
        }
        return told.str();
    }
    // Checks a run of cells of one attribute against the characters of `text`.
    void expectText(const std::vector<std::vector<StyledCell>>& cells, int row, int col,
                    std::string_view text, std::uint8_t attr) const {
        for (std::size_t k = 0; k < text.size(); ++k) {
            const int c = col + static_cast<int>(k);
            EXPECT_EQ(differs(At(cells, row, c), static_cast<std::uint8_t>(text[k]), attr), "")
                << "row " << row << ", column " << c;
        }
    }
};

// Thousands of random changes of every kind, sent as they come: what the terminal shows at each
// checkpoint is video memory, cell for cell, with the border around it and the cursor in its
// place; and once the program has quit, its last screen stays on the terminal's normal screen.
// The terminal is just the size of the screen, where its last column and its bottom right
// corner are the screen's, and larger, with two columns and a row of border each side.
TEST_P(TerminalTypesTest, EveryChangeArrivesAsVideoMemoryHasIt) {
    for (const auto& [cols, rows] : {std::pair{80, 25}, {84, 27}}) {
        SCOPED_TRACE(std::to_string(cols) + " by " + std::to_string(rows));
        testing_support::TempDir where;
        TmuxSession tmux(cols, rows);
        start(tmux, "screen_churn", where.path());
        const int top = 1 + (rows - pc::kRows) / 2, left = 1 + (cols - pc::kCols) / 2;
        ChurnScreen want;
        for (int checkpoint = 1; checkpoint <= 8; ++checkpoint) {
            SCOPED_TRACE("checkpoint " + std::to_string(checkpoint));
            const auto file = where.path() / ("churn-" + std::to_string(checkpoint) + ".txt");
            ASSERT_TRUE(tmux.waitUntil([&](const std::string&) { return exists(file); }, 20s))
                << tmux.screen();
            want = ReadChurnScreen(file);
            // The last change may still be on its way.
            int wrong = 0;
            std::string told;
            for (int attempt = 0;
                 attempt < 20 && (told = mismatches(tmux, want, top, left, wrong), wrong > 0);
                 ++attempt)
                std::this_thread::sleep_for(50ms);
            EXPECT_EQ(wrong, 0) << told << tmux.screen();

            // The border, in the corners and beside the screen.
            const auto cells = tmux.cells();
            const std::pair<int, int> border[] = {{1, 1},       {1, cols},      {rows, 1},
                                                  {rows, cols}, {14, left - 1}, {14, cols}};
            for (const auto& [row, col] : border) {
                if (cols == pc::kCols) break;
                const StyledCell& cell = At(cells, row, col);
                EXPECT_EQ(cell.glyph, " ") << row << "," << col;
                if (cell.captured || !GetParam().erasesInColour) {
                    EXPECT_EQ(cell.back, colour(want.border)) << row << "," << col;
                }
            }
            if (want.cursorVisible) {
                EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_x},#{cursor_y}"),
                          "1 " + std::to_string(left + want.cursorCol - 2) + "," +
                              std::to_string(top + want.cursorRow - 2));
            }
            tmux.sendKeys({"Enter"});
        }

        ASSERT_TRUE(tmux.waitForExit()) << tmux.screen();
        EXPECT_EQ(tmux.exitStatus(), 0) << tmux.errorOutput();
        // The last screen on the normal screen, from the top left, then the shell's prompt
        // (which pushes the first row out of a terminal of 25 rows).
        if (rows == pc::kRows) continue;
        int wrong = 0;
        const std::string told = mismatches(tmux, want, 1, 1, wrong);
        EXPECT_EQ(wrong, 0) << "the last screen:\n" << told << tmux.screen();
        EXPECT_EQ(tmux.lines()[pc::kRows].substr(0, 7), "PROMPT>") << tmux.screen();
    }
}

// The handicapper's menu with its moving bar, then the dog data form with its frame and its
// fields, each in its colours as far as the terminal has them.
TEST_P(TerminalTypesTest, TheHandicappersMenuAndDogForm) {
    dir.write("cap.cfg", "C\r\n");
    TmuxSession tmux;
    start(tmux, "DOGRUN2");
    ASSERT_TRUE(tmux.waitFor("QUIT THE PROGRAM", 20s)) << tmux.screen();
    const std::uint8_t normal = common::MKATTR(15, 1), reverse = common::MKATTR(1, 7);
    auto cells = tmux.cells();
    // The double frame of the menu background and its title in yellow.
    EXPECT_EQ(differs(At(cells, 1, 1), 201, common::MKATTR(11, 1)), "");
    EXPECT_EQ(differs(At(cells, 1, 2), 205, common::MKATTR(11, 1)), "");
    EXPECT_EQ(differs(At(cells, 4, 1), 199, common::MKATTR(11, 1)), "");
    EXPECT_EQ(differs(At(cells, 5, 2), 176, common::MKATTR(9, 1)), "");
    expectText(cells, 2, 16, "T H E", common::MKATTR(14, 1));
    // The bar on the first item, the others in the normal colours.
    expectText(cells, 11, 28, " 1  HANDICAP A RACE  ", reverse);
    expectText(cells, 12, 28, " 2  SET MONITOR TYPE ", normal);

    tmux.sendKeys({"Down"});
    ASSERT_TRUE(tmux.waitUntil([&](const std::string&) {
        return differs(At(tmux.cells(), 12, 29), '2', reverse).empty();
    })) << tmux.screen();
    cells = tmux.cells();
    expectText(cells, 11, 28, " 1  HANDICAP A RACE  ", normal);
    expectText(cells, 12, 28, " 2  SET MONITOR TYPE ", reverse);

    // Up to the first item and into the race: the race form, a date left as it is, begun.
    tmux.sendKeys({"Up", "Enter"});
    ASSERT_TRUE(tmux.waitFor("RACE INFORMATION")) << tmux.screen();
    tmux.sendText("suncoast");
    ASSERT_TRUE(tmux.waitFor("SUNCOAST")) << tmux.screen();
    expectText(tmux.cells(), 9, 21, "SUNCOAST  ", common::MKATTR(0, 7));
    ASSERT_NO_FATAL_FAILURE(FinishRaceFormWithItsDate(tmux));

    cells = tmux.cells();
    const std::uint8_t frame = common::MKATTR(11, 1);
    EXPECT_EQ(differs(At(cells, 1, 1), 201, frame), "");
    EXPECT_EQ(differs(At(cells, 17, 1), 199, frame), "");
    EXPECT_EQ(differs(At(cells, 17, 2), 196, frame), "");
    EXPECT_EQ(differs(At(cells, 17, 61), 194, frame), "");
    EXPECT_EQ(differs(At(cells, 18, 61), 179, frame), "");
    EXPECT_EQ(differs(At(cells, 22, 61), 193, frame), "");
    EXPECT_EQ(differs(At(cells, 22, 80), 182, frame), "");
    EXPECT_EQ(differs(At(cells, 24, 80), 188, frame), "");
    expectText(cells, 2, 4, "DOG'S NUMBER AND NAME", common::MKATTR(15, 1));
    expectText(cells, 23, 3, "ENTER", common::MKATTR(14, 1));
    EXPECT_EQ(differs(At(cells, 23, 9), 25, common::MKATTR(14, 1)), "") << "the arrow down";
    // The fields with their defaults, black on white.
    const std::uint8_t field = common::MKATTR(0, 7);
    expectText(cells, 2, 50, std::string(29, ' '), field);
    expectText(cells, 4, 37, "30.00", field);
    expectText(cells, 16, 52, "10/01/87", field);
    // The cursor waits on the name field as a block.
    EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_x},#{cursor_y}"), "1 49,1");
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalTypesTest, ::testing::ValuesIn(kTypes),
                         [](const auto& instance) {
                             std::string name = std::string(instance.param.term) + "_" +
                                                (instance.param.utf8 ? "utf8" : "ascii");
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace terminal_testing
