#include "pc/terminal/last_screen.h"

#include <curses.h>

#include "pc/cp437.h"

namespace pc::terminal {
namespace {

std::string Colour(const std::string& cap, int colour) {
    return cap.empty() || colour < 0 ? std::string() : std::string(tiparm(cap.c_str(), colour));
}

}  // namespace

std::string LastScreenText(const VideoMemory& video, const TerminalCapabilities& capabilities,
                           bool utf8) {
    const TerminalCapabilities& c = capabilities;
    // A terminal without a screen of its own for full-screen programs still shows the last
    // screen where it was drawn, centred and with the border: it is cleared, so that the last
    // screen stands from the top left as everywhere else.
    std::string out = c.smcup.empty() ? c.clear : "";
    for (int row = 1; row <= kRows; ++row) {
        TerminalStyle current;
        bool styled = false;
        for (int col = 1; col <= kCols; ++col) {
            const Cell cell = video.at(row, col);
            const TerminalStyle s = StyleFor(cell.attr, c.level);
            if (!styled || s != current) {
                out += c.sgr0;
                if (s.bold) out += c.bold;
                if (s.blink) out += c.blink;
                if (s.underline) out += c.smul;
                if (s.reverse) out += c.rev;
                out += Colour(c.setaf, s.fore) + Colour(c.setab, s.back);
                current = s;
                styled = true;
            }
            if (s.hidden)
                out += ' ';
            else if (utf8)
                out += Utf8(Cp437ToUnicode(cell.ch));
            else
                out += AsciiFallback(cell.ch);
        }
        out += c.sgr0 + "\r\n";
    }
    return out;
}

}  // namespace pc::terminal
