#pragma once
// The terminal as a view of video memory. The 80 by 25 screen stands in the middle of a larger
// terminal with the border colour around it; a terminal that is too small shows a notice
// instead until it is made larger. Only cells that differ from what the terminal shows are
// sent, and nothing at all while the display is switched off.
#include <map>
#include <utility>

#include "pc/terminal/colour_map.h"
#include "pc/terminal/screen_diff.h"
#include "pc/video_memory.h"

namespace pc::terminal {

// The PC's cursor is a block when it covers at least half of the character's scan lines.
bool CursorIsBlock(const CursorState& cursor);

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
    enum class CursorMode { unknown, hidden, underline, block };

    void paintAll();
    void paintCell(int index, Cell c);
    void paintBorder();
    void showNotice();
    // Moves the cursor and shows or hides it; true when its shape is to be set afterwards.
    bool placeCursor(const CursorState& cursor);
    void setCursorShape();
    short pairFor(int fore, int back);

    ScreenDiff diff_;
    ColourLevel level_;
    bool utf8_;
    int terminalFd_;
    int rows_ = 0, cols_ = 0;
    int top_ = 0, left_ = 0;  // where the PC screen's first cell stands
    bool fits_ = false;
    std::pair<int, int> defaultColours_{-2, -2};  // the colours of pair 0, where they are the PC's
    std::map<std::pair<int, int>, short> pairs_;
    short nextPair_ = 1;
    const char* cursorStyle_;  // DECSCUSR, where the terminal has it
    CursorMode shownCursor_ = CursorMode::unknown;
};

}  // namespace pc::terminal
