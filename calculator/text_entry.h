#pragma once
// How the calculator screens write and take in text: a text at a place, the line editor with
// the line and number entries built on it, the wait for one of a few letters, and the number
// read from a typed line. Every number of the calculator is a single-precision real.
#include <string>
#include <string_view>

#include "pc/pc.h"

namespace calculator {

// Writes the text from the row and column in the current colours, going on at column 1 of the
// next row past column 80.
void WriteAt(pc::Pc& pc, int row, int col, std::string_view text);

// Blanks `length` characters from the row and column, in the current colours.
void EraseText(pc::Pc& pc, int row, int col, int length);

// Takes a typed line at the cursor: typed characters are shown and kept, Backspace or Left
// takes back the last one, Esc all of them, Enter ends. At most 255 characters are kept.
// The cursor shows while the user types and is hidden again afterwards; it is left right
// after the typed text.
std::string EditLine(pc::Pc& pc);

// The prompt at the cursor, then a typed line; the cursor stays after the typed text.
std::string LineEntry(pc::Pc& pc, std::string_view prompt);

// The prompt and "? " at the cursor, then a typed line; the cursor goes on to column 1 of
// the next row. Gives the number the line starts with, 0 when it starts with none.
float NumberEntry(pc::Pc& pc, std::string_view prompt);

// The number a text starts with, as a single-precision real (0 when there is none).
float ReadSingle(std::string_view text);

// Waits until one of the letters (given in upper case) is typed, in either case, and gives it
// in upper case. Other keys are not shown and change nothing.
char WaitForKey(pc::Pc& pc, std::string_view letters);

// "<A>nother  <M>enu" at the row, column 2, and the wait for A or M: true for another, after
// rows 15 to 23, where the odds screens show their results, have been blanked.
bool AnotherOrMenu(pc::Pc& pc, int row);

// A dog number by line entry at the row and column. A number below 1 is refused: a short
// high tone, the row wiped with `blankLine` from column 1, and the same entry again.
float DogNumberEntry(pc::Pc& pc, const std::string& blankLine, int row, int col,
                     std::string_view prompt);

}  // namespace calculator
