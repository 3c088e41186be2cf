#include "calculator/help_text.h"

namespace calculator {

std::string_view HelpText() {
    return "Usage: oddcal [--quiet] [-h | --help | -V | --version]\n"
           "\n"
           "The Stakewise wager calculator for greyhound racing. Estimates what win,\n"
           "place and show tickets return at the common tote-board odds, and lays out\n"
           "the daily double, perfecta/exacta and trifecta combinations to play.\n"
           "RETURN TO HANDICAPPER on its menu starts DOGRUN2, which must stand beside it.\n"
           "\n"
           "Keys:\n"
           "  Menu        Up and Down (or H and P) move the bar, Enter or the item's digit\n"
           "              chooses.\n"
           "  Entries     type the value and press Enter; Backspace or Left takes back the\n"
           "              last character, Esc the whole entry.\n"
           "  Questions   the letters the screen names.\n"
           "\n";
}

}  // namespace calculator
