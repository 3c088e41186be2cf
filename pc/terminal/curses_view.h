#pragma once
// The terminal as a view of video memory. The 80 by 25 screen stands in the middle of a larger
// terminal with the border colour around it; a terminal that is too small shows a notice
// instead until it is made larger. Only cells that differ from what the terminal shows are
// sent, and nothing at all while the display is switched off.
#include <string>
#include <vector>

#include "pc/terminal/colour_map.h"
#include "pc/screen_diff.h"
#include "pc/terminal/terminal_writer.h"
#include "pc/video_memory.h"

namespace pc::terminal {

class CursesView {
public:
    // Paints what it assumes the terminal shows (a cleared PC screen) at the terminal's size;
    // `terminalFd` is the terminal's output, whose size is asked.
    CursesView(ColourLevel level, bool utf8, int terminalFd);

    // Sends what changed in video memory, the border colour and the cursor.
    void flush(VideoMemory& video);
    // Takes the terminal's new size and paints everything again.
    void resize();
    bool fits() const { return fits_; }

private:
    // The PC screen's cells at these indexes, in screen order.
    void paintCells(TerminalWriter& writer, const std::vector<int>& indexes);
    // Every cell, over a terminal just cleared in the border colour or of unknown content.
    void paintAll(bool cleared);
    // The cells that do not look like a blank of the border colour.
    std::vector<int> notBlank() const;
    void paintBorder(TerminalWriter& writer);
    void showNotice();
    void placeCursor(TerminalWriter& writer, const CursorState& cursor);
    // A blank of the border colour.
    TerminalStyle borderBlank() const;
    std::string glyph(Cell c, const TerminalStyle& s) const;
    void send();

    ScreenDiff diff_;
    ColourLevel level_;
    bool utf8_;
    int terminalFd_;
    TerminalWriter writer_;
    int rows_ = 0, cols_ = 0;
    int top_ = 0, left_ = 0;  // where the PC screen's first cell stands
    bool fits_ = false;
};

}  // namespace pc::terminal
