#pragma once
// The two programs, DOGRUN2 and oddcal, run in tmux as a user runs them: by their absolute
// paths in the build's bin folder (so that each finds the other beside it), in the test's own
// directory (so that cap.cfg and printout.txt are the test's own), and read back from the
// pane, text and colours. Every step waits for what the program shows before the next keys go
// in, as a user looks before typing on; nothing is timed beyond generous limits.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pc/terminal/system_printer.h"
#include "tests/terminal/terminal_test.h"

namespace terminal_testing {

// The colours tmux-256color shows for the PC colours the programs use.
inline constexpr int kBlack = 16, kBlue = 19, kRed = 124, kLightGrey = 248, kBrightWhite = 231;

// How long one step may take on a slow, busy machine; the title alone takes about 8 seconds.
inline constexpr std::chrono::milliseconds kLimit = std::chrono::seconds(15);

// `glyph` `count` times over.
inline std::string Repeat(std::string_view glyph, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += glyph;
    return text;
}

class ProgramTest : public TerminalTest {
protected:
    // Starts `program` in a fresh pane of 80 by 25; an earlier pane of the test is closed.
    void start(const std::string& program) { start(std::vector<std::string>{Built(program)}); }
    // Starts `command` (a program and its arguments) so, with `env` ("NAME=value") added, in a
    // pane of the size given.
    void start(const std::vector<std::string>& command, const std::vector<std::string>& env = {},
               int cols = 80, int rows = 25) {
        tmux_ = std::make_unique<TmuxSession>(cols, rows);
        tmux_->start(dir.path(), command, env);
    }
    TmuxSession& tmux() { return *tmux_; }

    // The pane shows `text` (on `row`, counted from 1, when one is given).
    ::testing::AssertionResult Shows(std::string_view text, int row = 0) {
        const bool seen = tmux_->waitUntil(
            [&](const std::string& screen) {
                return (row ? Line(screen, row) : screen).find(text) != std::string::npos;
            },
            kLimit);
        if (seen) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "\"" << text << "\" did not show" << (row ? " on row " + std::to_string(row) : "")
               << " within " << kLimit.count() / 1000 << " s:\n"
               << tmux_->screen();
    }
    // The pane's cells come to satisfy `done`, described by `what` for a failure.
    ::testing::AssertionResult Holds(const std::function<bool(const StyledCells&)>& done,
                                     std::string_view what) {
        if (tmux_->waitUntilCells(done, kLimit)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never " << what << ":\n" << tmux_->screen();
    }
    // The text of `length` cells at a row and column comes to be `text`.
    ::testing::AssertionResult ShowsAt(int row, int col, std::string_view text) {
        const int length = static_cast<int>(Glyphs(text));
        // The quote a character: a string there makes GCC 12 at -O3 warn falsely (-Wrestrict).
        return Holds([&](const StyledCells& c) { return CellText(c, row, col, length) == text; },
                     '"' + std::string(text) + "\" at row " + std::to_string(row) + ", column " +
                         std::to_string(col));
    }
    // The handicapper's menu has been drawn and waits for a key; the typed-ahead keys it
    // throws away are gone by the time its last item shows.
    ::testing::AssertionResult AtHandicapperMenu() { return Shows(kHandicapperMenuDrawn); }
    ::testing::AssertionResult AtCalculatorMenu() { return Shows(kCalculatorMenuDrawn); }

    // From the handicapper's menu through the race form and its two questions to the first
    // dog's form, typed as a user types: the track, Enter, the date (which goes on to the
    // description by itself), the description, Esc. Where cards of the race's track and day
    // are kept, `card` is the key that chooses in their window, on to the first dog's form.
    void beginRace(std::string_view track, std::string_view date, std::string_view description,
                   const std::string& card = "") {
        ASSERT_TRUE(AtHandicapperMenu());
        tmux_->sendKeys({"1"});
        ASSERT_TRUE(ShowsAt(11, 21, "10/01/87"));
        tmux_->sendText(track);
        tmux_->sendKeys({"Enter"});
        tmux_->sendText(std::string(date) + std::string(description));
        tmux_->sendKeys({"Escape"});
        ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 25));
        tmux_->sendKeys({"y"});
        ASSERT_TRUE(Shows("Begin handicapping this race? (Y/N)", 25));
        tmux_->sendKeys({"y"});
        if (card.empty()) {
            ASSERT_TRUE(ShowsAt(4, 37, "30.00"));
            return;
        }
        ASSERT_TRUE(Shows("A NEW RACE"));
        tmux_->sendKeys({card});
        ASSERT_TRUE(Shows("DOG'S NUMBER AND NAME", 2));
    }

    // One dog on its form, typed as a user types it: the name, Enter, the rest in one go (every
    // field after the name is full after its last character and goes on by itself), Esc, yes to
    // the questions, its rating shown; then `another` dog or not.
    void enterDog(std::string_view name, std::string_view rest, int rating, bool another) {
        ASSERT_TRUE(ShowsAt(4, 37, "30.00")) << "the form of a new dog";
        ASSERT_TRUE(CursorAt(2, 50));
        tmux_->sendText(name);
        tmux_->sendKeys({"Enter"});
        tmux_->sendText(rest);
        // Round to the first field again, whose help shows only when it is come back to.
        ASSERT_TRUE(ShowsAt(19, 4, "Enter dog's number, followed by a space and his name"));
        tmux_->sendKeys({"Escape"});
        ASSERT_TRUE(Shows("Are you finished handicapping this dog? (Y/N)", 25));
        tmux_->sendKeys({"y"});
        ASSERT_TRUE(Shows("Is this information correct? (Y/N)", 19));
        tmux_->sendKeys({"y"});
        ASSERT_TRUE(Shows("Add this dog to the list? (Y/N)", 21));
        const std::string said = "The rating of this dog is " + std::to_string(rating);
        EXPECT_TRUE(ShowsAt(19, (60 - static_cast<int>(said.size())) / 2, said));
        tmux_->sendKeys({"y"});
        ASSERT_TRUE(Shows("Do you want to handicap another dog? (Y/N)", 21));
        tmux_->sendKeys({another ? "y" : "n"});
    }

    // The hardware cursor as "column,row", both counted from 1, read in one go.
    std::string cursor() {
        std::string xy = tmux_->format("#{cursor_x},#{cursor_y}");
        const std::size_t comma = xy.find(',');
        if (comma == std::string::npos) return xy;
        return std::to_string(std::atoi(xy.substr(0, comma).c_str()) + 1) + "," +
               std::to_string(std::atoi(xy.substr(comma + 1).c_str()) + 1);
    }
    ::testing::AssertionResult CursorAt(int row, int col) {
        const std::string want = std::to_string(col) + "," + std::to_string(row);
        if (tmux_->waitUntil([&](const std::string&) { return cursor() == want; }, kLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the cursor is at " << cursor() << " (column,row), not " << want;
    }

    std::string printout() const { return dir.read(pc::terminal::SystemPrinter::kPrintoutFile); }

    static std::string Golden(const std::string& name) {
        std::ifstream in(std::string(DOGRUN_SOURCE_DIR) + "/tests/" + name, std::ios::binary);
        EXPECT_TRUE(in.good()) << "no golden file " << name;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static std::string Line(const std::string& screen, int row) {
        std::istringstream in(screen);
        std::string line;
        for (int r = 1; r <= row; ++r)
            if (!std::getline(in, line)) return "";
        return line;
    }
    // The number of characters of a UTF-8 text, one a cell.
    static std::size_t Glyphs(std::string_view text) {
        std::size_t n = 0;
        for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    }

    std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace terminal_testing
