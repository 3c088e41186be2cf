#include "handicapper/help_text.h"

namespace handicapper {

std::string_view HelpText() {
    return "Usage: DOGRUN2 [--quiet] [-h | --help | -V | --version]\n"
           "       DOGRUN2 --rate [--csv] CARD...\n"
           "       DOGRUN2 --score [--verbose] CARD...\n"
           "\n"
           "The Tallbrook Handicapper for greyhounds. Takes a race and up to 16 dogs\n"
           "from the race programme, rates and ranks them, and prints the Handicapper\n"
           "Rating Report. THE STAKEWISE on its menu starts the wager calculator\n"
           "oddcal, which must stand beside it.\n"
           "\n"
           "Keys:\n"
           "  Menu        Up and Down (or H and P) move the bar, Enter or the item's\n"
           "              digit chooses.\n"
           "  Forms       typed characters fill the field; Left, Right, Home, End move\n"
           "              in it, Backspace moves left, Ins and Del insert and delete;\n"
           "              Up goes to the previous field, Down and Enter to the next;\n"
           "              Esc finishes the form.\n"
           "  Questions   Y or N.\n"
           "\n"
           "Race cards: every race begun is kept in races/DATE TRACK.csv (a CSV file,\n"
           "one row per dog), rewritten after each dog. A race typed again with the\n"
           "track and date of a card offers that card to continue and correct.\n"
           "  --rate       each card's listed dogs ranked by rating, with the points of\n"
           "               every part of each rating; --csv gives one CSV table.\n"
           "  --score      for the dogs ranked 1, 2 and 3 in the cards whose fin column\n"
           "               is filled in: wins, strike rate, finishes in the first three\n"
           "               and the return of a $2 win bet; --verbose names the cards\n"
           "               without results.\n"
           "  Options may stand in any order, before or after the cards; -- ends them.\n"
           "  Both run without the full screen and write nothing. A card at fault is\n"
           "  told as FILE:LINE: column NAME: what is wrong, and skipped. Exit status:\n"
           "  0, 1 when a card was skipped, 2 for a usage error, 3 when the output\n"
           "  could not be written (the command stops there).\n"
           "\n";
}

}  // namespace handicapper
