#pragma once
// A console window's notes in a program's --help.
#include "pc/help_text.h"

namespace pc::windows {

// How the sound plays, where printed copies go, how the screen shows and how the program ends
// in a console window, for --help.
inline constexpr MachineNotes kMachineNotes{
    "Sound: the tones and tunes play on the wave output (the default sound device),\n"
    "as the PC speaker played them; without one they keep their length in silence.\n"
    "--quiet plays no tones; the other program, started from the menu, is quiet too.\n"
    "\n",
    "  printout.txt   printed output, when Windows has no default printer. Every\n"
    "                 printed copy is added to its end byte for byte, CR LF line\n"
    "                 ends and form feeds included, whole or not at all; nothing is\n"
    "                 overwritten.\n"
    "                 With a default printer each copy is printed there, a\n"
    "                 document of its own, in a monospaced font that fits 80\n"
    "                 columns to the page.\n"
    "\n"
    "The screen is 80 by 25: a larger console window shows it in the middle, a\n"
    "smaller one is made 80 by 25 where the console lets it. Ctrl-C (or Ctrl-Break,\n"
    "or closing the window) ends the program at once.\n"
    "\n",
    "0xC000013A ended by Ctrl-C, Ctrl-Break or the window closing"};

}  // namespace pc::windows
