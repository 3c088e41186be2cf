#pragma once
// Cursor-based text output, as a BASIC program on the PC has it: the current colours and
// border, clearing the screen, placing and shaping the cursor, and printing text at the cursor.
// Text that reaches column 80 goes on at column 1 of the next row; a new row past the bottom
// scrolls the screen up. The bell character (7) sounds the beep instead of being shown.
#include <cstdint>
#include <string_view>

#include "pc/speaker.h"
#include "pc/video_memory.h"

namespace pc {

// The attribute byte of a colour pair as the COLOR statement sets it: foreground 0-15, or 16-31
// for foreground - 16 blinking; background 0-7. Each is clipped to its bits, so that any pair
// gives a byte; the programs' own MKATTR (common/colors.h) clips nothing.
constexpr std::uint8_t ClippedAttribute(int fore, int back) {
    return static_cast<std::uint8_t>((fore & 15) + 16 * (back & 7) + (fore & 16 ? 128 : 0));
}

class Console {
public:
    Console(VideoMemory& video, Speaker& speaker) : video_(video), speaker_(speaker) {}

    // Foreground 0-31, background used modulo 8.
    void color(int fore, int back);
    void color(int fore, int back, int border);
    void cls();
    void locate(int row, int col);
    void showCursor(bool visible) { video_.cursor().visible = visible; }
    void cursorShape(int startLine, int endLine);
    void print(std::string_view text);
    // Prints `count` blanks as print() would, a row's run at a time.
    void printBlanks(int count);
    void newline();

    int row() const { return video_.cursor().row; }
    int col() const { return video_.cursor().col; }
    int fore() const { return fore_; }
    int back() const { return back_; }
    std::uint8_t attribute() const { return ClippedAttribute(fore_, back_); }

private:
    void scroll();

    VideoMemory& video_;
    Speaker& speaker_;
    int fore_ = 7;
    int back_ = 0;
};

}  // namespace pc
