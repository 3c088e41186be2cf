#include "tests/terminal_unit/described_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "pc/cp437.h"

namespace terminal_testing {

using pc::terminal::TerminalCapabilities;
using pc::terminal::TerminalStyle;

std::set<std::string> InstalledTypes() {
    std::set<std::string> types;
    for (const char* root : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
            if (e.is_regular_file(ec)) types.insert(e.path().filename().string());
    }
    return types;
}

std::vector<std::string> LoadedCapabilityNames() {
    // As curses lays the table out for whoever reads it: the standard ones, then its own.
    std::vector<std::string> names;
    const auto* t = reinterpret_cast<const TERMTYPE*>(cur_term);
    const int standard = t->num_Strings - t->ext_Strings;
    names.reserve(t->num_Strings);
    for (int i = 0; i < t->num_Strings; ++i)
        names.emplace_back(i < standard
                               ? strnames[i]
                               : t->ext_Names[t->ext_Booleans + t->ext_Numbers + i - standard]);
    return names;
}

TerminalCapabilities DescriptionOf(const char* type, int rows, int cols) {
    // The description is loaded on its own, without a screen, and the one loaded before (a
    // session's) is put back.
    TERMINAL* before = cur_term;
    const int fd = ::open("/dev/null", O_WRONLY);
    // With somewhere to put the error, setupterm returns ERR for an unknown type; given a null
    // pointer it would print a message and end the test program.
    int error = 0;
    TerminalCapabilities caps;
    if (setupterm(type, fd, &error) == OK) {
        // Read before del_curterm, while the new description is still the loaded one.
        caps = pc::terminal::LoadedCapabilities();
        del_curterm(cur_term);
    } else {
        ADD_FAILURE() << "no terminal description for " << type;
    }
    set_curterm(before);
    ::close(fd);
    // The size is the caller's, whatever the description or the environment gave.
    caps.rows = rows;
    caps.cols = cols;
    return caps;
}

std::string Formatted(const std::string& cap, int a, int b) {
    if (cap.empty()) return "";
    // Both parameters are always passed; a capability that uses one ignores the second. For
    // xterm's cup, a = 0 and b = 4 give "\x1b[1;5H", since the capability itself adds the one.
    const char* s = tiparm(cap.c_str(), a, b);
    return s ? s : "";
}

DescribedTerminal::DescribedTerminal(const TerminalCapabilities& c, int rows, int cols)
    : rows_(rows),
      cols_(cols),
      bce_(c.bce),
      am_(c.am),
      xenl_(c.xenl),
      cells_(static_cast<std::size_t>(rows * cols)) {
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) add(Formatted(c.cup, r, k), {Op::move, r, k});
    // Counts run up to the longer side inclusive, 0 to 80 for 25 by 80, so the table also knows
    // rows past the last; apply clamps those.
    for (int k = 0; k < std::max(rows, cols) + 1; ++k) {
        add(Formatted(c.hpa, k), {Op::moveCol, k});
        add(Formatted(c.vpa, k), {Op::moveRow, k});
        add(Formatted(c.cuf, k), {Op::right, k});
        add(Formatted(c.ech, k), {Op::eraseChars, k});
        add(Formatted(c.ich, k), {Op::insert, k});
        for (int ch = ' '; ch < 127 && k > 1; ++ch) add(Formatted(c.rep, ch, k), {Op::repeat, ch, k});
    }
    for (int colour = 0; colour < 256; ++colour) {
        add(Formatted(c.setaf, colour), {Op::fore, colour});
        add(Formatted(c.setab, colour), {Op::back, colour});
    }
    for (int shape = 0; shape <= 6; ++shape) add(Formatted(c.ss, shape), {Op::shape, shape});
    add(c.cuf1, {Op::right, 1});
    add(c.cub1, {Op::left});
    add(c.cr, {Op::home});
    add(c.cud1, {Op::down});
    add(c.clear, {Op::clear});
    add(c.el, {Op::eraseLine});
    add(c.ich1, {Op::insert, 1});
    add(c.rmam, {Op::wrapOff});
    add(c.smam, {Op::wrapOn});
    add(c.sgr0, {Op::plain});
    add(c.bold, {Op::bold});
    add(c.blink, {Op::blink});
    add(c.smul, {Op::underline});
    add(c.rev, {Op::reverse});
    add(c.op, {Op::defaultColours});
    add(c.civis, {Op::hide});
    add(c.cnorm, {Op::show});
    add(c.cvvis, {Op::show});
    // What the session itself sends when it takes the terminal over, and the keypad's digits.
    add(c.smcup, {Op::ignore});
    add("\x1b>", {Op::ignore});
}

void DescribedTerminal::add(const std::string& sequence, Action action) {
    // An absent capability comes as an empty string and gets no entry.
    if (sequence.empty()) return;
    sequences_.emplace(sequence, action);  // the first meaning stays
    longest_ = std::max(longest_, sequence.size());
}

// Nothing unfinished is carried over to the next call, so each call must hold whole sequences and
// whole characters.
void DescribedTerminal::take(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        bool matched = false;
        // The longest candidate is tried first, so a sequence that begins with a shorter known one
        // is not cut short. The table also goes before plain characters, because a repeat may
        // start with the printable character itself.
        for (std::size_t n = std::min(longest_, bytes.size() - at); n > 0 && !matched; --n) {
            const auto it = sequences_.find(std::string(bytes.substr(at, n)));
            if (it == sequences_.end()) continue;
            apply(it->second);
            at += n;
            matched = true;
        }
        if (matched) continue;
        const auto c = static_cast<unsigned char>(bytes[at]);
        // The lead byte gives the character's length: 0xE2, which begins "═", means three bytes.
        std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (c < 0x20 || c == 0x7F || at + n > bytes.size()) {
            ADD_FAILURE() << "byte " << int(c) << " at " << at << " begins nothing known: "
                          << ::testing::PrintToString(std::string(bytes.substr(at, 16)));
            // The failure does not stop the test; the rest of these bytes is left out and the
            // screen stays as it was up to here.
            return;
        }
        print(std::string(bytes.substr(at, n)));
        at += n;
    }
}

// The test below relies on the order of Op: what stands up to insert drops the held wrap. Repeat
// stands among them but prints, so its first character must still find the wrap and go to the next
// row.
void DescribedTerminal::apply(const Action& a) {
    // A move, an erase or an insertion ends a wrap held in the last column.
    if (a.op <= Op::insert && a.op != Op::repeat) pending_ = false;
    switch (a.op) {
        case Op::move:
            row_ = a.a;
            col_ = a.b;
            break;
        case Op::moveCol:
            col_ = std::min(a.a, cols_ - 1);
            break;
        case Op::moveRow:
            row_ = std::min(a.a, rows_ - 1);
            break;
        case Op::right:
            col_ = std::min(col_ + a.a, cols_ - 1);
            break;
        case Op::left:
            col_ = std::max(col_ - 1, 0);
            break;
        case Op::home:
            col_ = 0;
            break;
        case Op::down:
            lineFeed();
            break;
        case Op::clear:
            for (int r = 0; r < rows_; ++r) {
                // erase works on the cursor's row, so the cursor walks down the screen before
                // going home.
                row_ = r;
                erase(0, cols_);
            }
            row_ = col_ = 0;
            break;
        case Op::eraseLine:
            erase(col_, cols_ - col_);
            break;
        case Op::eraseChars:
            erase(col_, a.a);
            break;
        case Op::repeat:
            for (int k = 0; k < a.b; ++k) print(std::string(1, static_cast<char>(a.a)));
            break;
        case Op::insert: {
            Shown* line = &cell(row_, 0);
            // Moved from the end backwards because the ranges overlap. With 80 columns, 3 cells
            // inserted at column 10 take 10-76 to 13-79 and blank 10-12; a count past the row's
            // end moves nothing and blanks the rest.
            std::move_backward(line + col_, line + cols_ - std::min(a.a, cols_ - col_),
                               line + cols_);
            erase(col_, a.a);
            break;
        }
        case Op::wrapOff:
            am_ = false;
            break;
        case Op::wrapOn:
            am_ = true;
            break;
        case Op::plain:
            style_ = TerminalStyle{};
            break;
        case Op::bold:
            style_.bold = true;
            break;
        case Op::blink:
            style_.blink = true;
            break;
        case Op::underline:
            style_.underline = true;
            break;
        case Op::reverse:
            style_.reverse = true;
            break;
        case Op::defaultColours:
            style_.fore = style_.back = -1;
            break;
        case Op::fore:
            style_.fore = a.a;
            break;
        case Op::back:
            style_.back = a.a;
            break;
        case Op::hide:
            cursorVisible_ = false;
            break;
        case Op::show:
            cursorVisible_ = true;
            break;
        case Op::shape:
        case Op::ignore:
            break;
    }
}

void DescribedTerminal::print(const std::string& glyph) {
    // The held wrap is done only now, before the cell is written, as the line feed may scroll the
    // screen.
    if (pending_) {
        pending_ = false;
        col_ = 0;
        lineFeed();
    }
    cell(row_, col_) = Shown{glyph, style_};
    // In 80 columns a character at column 79 leaves the cursor there: with am and xenl the next
    // one wraps first, with am alone the wrap has already happened, and without am the next one
    // overwrites it.
    if (col_ < cols_ - 1) {
        ++col_;
    } else if (am_ && xenl_) {
        pending_ = true;
    } else if (am_) {
        col_ = 0;
        lineFeed();
    }
}

void DescribedTerminal::lineFeed() {
    if (row_ < rows_ - 1) {
        ++row_;
        return;
    }
    // The bottom row scrolls the screen up.
    std::move(cells_.begin() + cols_, cells_.end(), cells_.begin());
    // The cursor is still on the bottom row, which becomes blank, in the current background under
    // bce. The column is kept.
    erase(0, cols_);
}

void DescribedTerminal::erase(int from, int count) {
    TerminalStyle blank;
    // Only the background can carry over to erased cells, never bold, underline or reverse. Counts
    // past the row's end are cut off, and the cursor stays.
    if (bce_) blank.back = style_.back;
    for (int k = from; k < std::min(from + count, cols_); ++k) cell(row_, k) = Shown{" ", blank};
}

std::string DescribedTerminal::differs(int row, int col, pc::Cell c,
                                       pc::terminal::ColourLevel level, bool utf8) const {
    const Shown& shown = at(row, col);
    const TerminalStyle want = pc::terminal::StyleFor(c.attr, level);
    // A hidden style is expected as a blank, whatever the character.
    const std::string glyph = want.hidden ? " "
                              : utf8      ? pc::Utf8(pc::Cp437ToUnicode(c.ch))
                                          : std::string(1, pc::AsciiFallback(c.ch));
    const TerminalStyle& s = shown.style;
    // A blank shows nothing of its foreground, bold and blink.
    const bool showsFore = glyph != " " || want.underline || want.reverse;
    // Background, underline and reverse count even for a blank. A space wanted as 7 on 4 bold
    // passes as 3 on 4, but not as 7 on 0.
    const bool same = shown.glyph == glyph && s.back == want.back &&
                      s.underline == want.underline && s.reverse == want.reverse &&
                      (!showsFore || (s.fore == want.fore && s.bold == want.bold &&
                                      s.blink == want.blink));
    if (same) return "";
    std::ostringstream out;
    out << " shows \"" << shown.glyph << "\" in " << s.fore << " on " << s.back
        << (s.bold ? " bold" : "") << (s.blink ? " blink" : "") << (s.underline ? " underline" : "")
        << (s.reverse ? " reverse" : "") << " for \"" << glyph << "\" in " << want.fore << " on "
        << want.back << (want.bold ? " bold" : "") << (want.blink ? " blink" : "")
        << (want.underline ? " underline" : "") << (want.reverse ? " reverse" : "");
    return out.str();
}

}  // namespace terminal_testing
