#pragma once
// A terminal's notes in a program's --help.
#include "pc/help_text.h"

namespace pc::terminal {

// How the sound plays, where printed copies go, how the screen shows and how the program ends
// in a terminal, for --help.
inline constexpr MachineNotes kMachineNotes{
    "Sound: the tones and tunes play on ALSA's default device, as the PC speaker\n"
    "played them. Without a sound device, and over a remote login (SSH_CONNECTION\n"
    "or SSH_TTY set), tones keep their length in silence and only the standard\n"
    "beep rings the terminal's bell. --quiet plays no tones and rings no bell; the\n"
    "other program, started from the menu, is quiet too.\n"
    "\n",
    "  printout.txt   printed output, when no default printer is set up with CUPS\n"
    "                 (lpoptions -d, PRINTER, LPDEST). Every printed copy is added to\n"
    "                 its end byte for byte, CR LF line ends and form feeds included,\n"
    "                 whole or not at all; nothing is overwritten.\n"
    "                 With a default printer each copy goes there as a text job.\n"
    "\n"
    "The screen is 80 by 25: a larger terminal shows it in the middle; a smaller one\n"
    "is asked to grow to it (and back at the end), and where it does not, the program\n"
    "asks for it to be made larger. Ctrl-C (or Ctrl-\\) ends the program at once.\n"
    "\n",
    "128+N    ended by signal N: 130 for Ctrl-C, 131 for Ctrl-\\, 143 for SIGTERM"};

}  // namespace pc::terminal
