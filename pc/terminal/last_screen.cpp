#include "pc/terminal/last_screen.h"

#include <curses.h>

#include "pc/cp437.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {
namespace {

std::string Colour(const std::string& cap, int colour) {
    return cap.empty() || colour < 0 ? std::string() : std::string(tiparm(cap.c_str(), colour));
}

}  // namespace

std::string LastScreenText(const VideoMemory& video, ColourLevel level, bool utf8) {
    const std::string reset = TerminalCapability("sgr0"), bold = TerminalCapability("bold"),
                      blink = TerminalCapability("blink"), underline = TerminalCapability("smul"),
                      reverse = TerminalCapability("rev"), fore = TerminalCapability("setaf"),
                      back = TerminalCapability("setab");
    // A terminal without a screen of its own for full-screen programs still shows the last
    // screen where it was drawn, centred and with the border: it is cleared, so that the last
    // screen stands from the top left as everywhere else.
    std::string out = TerminalCapability("smcup").empty() ? TerminalCapability("clear") : "";
    for (int row = 1; row <= kRows; ++row) {
        TerminalStyle current;
        bool styled = false;
        for (int col = 1; col <= kCols; ++col) {
            const Cell c = video.at(row, col);
            const TerminalStyle s = StyleFor(c.attr, level);
            if (!styled || s != current) {
                out += reset;
                if (s.bold) out += bold;
                if (s.blink) out += blink;
                if (s.underline) out += underline;
                if (s.reverse) out += reverse;
                out += Colour(fore, s.fore) + Colour(back, s.back);
                current = s;
                styled = true;
            }
            if (s.hidden)
                out += ' ';
            else if (utf8)
                out += Utf8(Cp437ToUnicode(c.ch));
            else
                out += AsciiFallback(c.ch);
        }
        out += reset + "\r\n";
    }
    return out;
}

}  // namespace pc::terminal
