#pragma once
// A screen of the screen manager's library, and the text file a person writes it in.
//
// A screen file holds, after any number of comment lines starting with "#" at its head:
//
//   legend                      the colours, one key character each:
//   . = 15 on 1   white on blue   key, "=", foreground 0-31 (16-31 blink), "on",
//   # = 0 on 7                      background 0-7; the rest of the line is a note
//   text                        then 25 rows of characters between bars, as they look:
//   |╔══════ ... ═════╗|          exactly 80 characters between the two "|", box drawing
//   ...                           and every other code page 437 glyph written as itself
//   attributes                  then 25 rows of legend keys between bars, one per cell
//   |......##########..|
//   ...
//   end
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "pc/cell.h"

namespace screen_manager {

using ScreenCells = std::array<pc::Cell, pc::kCells>;

// A screen as a program carries it, checked and parsed by the build. The cells stand apart
// from the name, so that they are constant data the program reads straight from its image.
struct Screen {
    std::string_view name;  // upper case, from the file name without ".scr"
    std::span<const pc::Cell, pc::kCells> cells;
};

struct ScreenFileError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// The screen name of a file name: without its directory and ".scr", in upper case.
std::string ScreenNameOf(std::string_view fileName);

// The cells of a screen file; `fileName` is for the faults.
std::variant<ScreenCells, ScreenFileError> ParseScreenFile(std::string_view fileName,
                                                           std::string_view content);

}  // namespace screen_manager
