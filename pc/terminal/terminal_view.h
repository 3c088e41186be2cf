#pragma once
// The terminal as a view of video memory. The 80 by 25 screen stands in the middle of a larger
// terminal with the border colour around it; a terminal that is too small shows a notice
// instead until it is made larger. Only cells that differ from what the terminal shows are
// sent, and nothing at all while the display is switched off.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pc/screen_diff.h"
#include "pc/terminal/colour_map.h"
#include "pc/terminal/terminal_capabilities.h"
#include "pc/terminal/terminal_writer.h"
#include "pc/video_memory.h"

namespace pc::terminal {

class TerminalView {
public:
    // The terminal whose output is `terminalFd`, whose size is asked of it. Nothing is sent
    // until the first flush, which paints the whole screen as video memory has it by then: a
    // program's first screen is not preceded by the blank one it replaces.
    TerminalView(const TerminalCapabilities& capabilities, bool utf8, int terminalFd);

    // Sends what changed in video memory, the border colour and the cursor.
    void flush(VideoMemory& video);
    // Takes the terminal's new size and paints everything again.
    void resize();
    bool fits() const { return fits_; }

private:
    // Takes the terminal's size; whether the screen fits.
    bool takeSize();
    // The PC screen's cells at these indexes, in screen order.
    void paintCells(TerminalWriter& writer, const std::vector<int>& indexes);
    // Every cell and the border, over a terminal of unknown content.
    void paintAll();
    // The cells that do not look like a blank of the border colour.
    std::vector<int> notBlank() const;
    void paintBorder(TerminalWriter& writer);
    void showNotice();
    void placeCursor(TerminalWriter& writer, const CursorState& cursor);
    // Takes the cursor from where it stands to `col` of the PC screen's row `row` (from 0) by
    // writing the cells between again, where they are few and go out as they are in what is
    // set, as typing over them would: a blank typed over a blank costs that blank and no move.
    void advanceTo(TerminalWriter& writer, int row, int col);
    // A blank of the border colour.
    TerminalStyle borderBlank() const;
    // How the cell's character shows in its style: a hidden one as a blank.
    std::string_view glyph(Cell c, const TerminalStyle& s) const {
        return glyphs_[s.hidden ? ' ' : c.ch].bytes();
    }
    void send();

    ScreenDiff diff_;
    ColourLevel level_;
    bool utf8_;
    // How each attribute and each character show on this terminal, worked out once.
    std::array<TerminalStyle, 256> styles_;
    // A character as it is sent: UTF-8, or ASCII.
    struct Glyph {
        char text[4];
        std::uint8_t size;
        std::string_view bytes() const { return {text, size}; }
    };
    std::array<Glyph, 256> glyphs_;
    std::array<bool, 256> blankGlyph_{};  // shown as a blank
    int terminalFd_;
    TerminalWriter writer_;
    int rows_, cols_;
    int top_ = 0, left_ = 0;  // where the PC screen's first cell stands
    bool fits_ = false;
    bool painted_ = false;  // the screen has been on the terminal since its size was taken
};

}  // namespace pc::terminal
