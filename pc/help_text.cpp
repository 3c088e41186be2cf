/*
 * Builds the help and version texts for two programs and turns a parsed command line into either
 * an exit status or leave to run. AnswerCommandLine drives the rest: it asks HelpText or
 * VersionText for a finished string and writes that in one piece. HelpText sets the program's own
 * usage and keys first, then the machine's sound note, the shared options and files, the machine's
 * printing note and the exit statuses. The text is held in one string, so nothing is printed until
 * it is complete.
 */
#include "pc/help_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pc {
namespace {

// Worded for both programs, since either help carries it unchanged. It ends with a line break and
// no blank line, so the printing note that follows continues the files list.
constexpr const char* kOptionsAndFiles =
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "  --quiet        play no tones and ring no bell\n"
    "\n"
    "Files, in the current directory:\n"
    "  cap.cfg        one line: C for a colour monitor, M for monochrome.\n"
    "                 DOGRUN2 creates it with M when it is missing and rewrites it\n"
    "                 from SET MONITOR TYPE; oddcal only reads it and cannot start\n"
    "                 without it.\n";

// The exit statuses that are the same on every machine, lined up with the machine's own.
std::string ExitStatuses(std::string_view endedBy) {
    // The column at which the machine's own row starts its meaning: the first non-blank after the
    // first blank. With "143  ended" that is 5, so "0" is followed by four blanks. The row must
    // therefore open with its code, then a blank, then text, and no code below may be longer than
    // the column, because the subtraction is unsigned and would wrap to a huge padding.
    const std::size_t column = endedBy.find_first_not_of(' ', endedBy.find(' '));
    const auto status = [column](std::string_view code, std::string_view meaning) {
        return "  " + std::string(code) + std::string(column - code.size(), ' ') +
               std::string(meaning) + "\n";
    };
    // The machine's row goes in as it stands, with the same two blanks before it that the lambda
    // puts before the others; its own spacing is what they were lined up with.
    return "Exit status:\n" + status("0", "quit from the menu") +
           status("1", "stopped by a fault, which is named on standard error") +
           status("2", "an unknown argument") + "  " + std::string(endedBy) + "\n" +
           "After the switch to the other program, the status is that program's.\n";
}

}  // namespace

// Sound, printing and exit statuses come from the notes, so a difference between machines belongs
// there and not in the literals below. The sound note must bring its own closing blank line if one
// is to stand before the options.
std::string HelpText(Program self, const MachineNotes& notes) {
    if (self == Program::handicapper)
        return std::string(
                   "Usage: DOGRUN2 [--quiet] [-h | --help | -V | --version]\n"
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
                   "  Both run without the full screen and write nothing. A card at fault is\n"
                   "  told as FILE:LINE: column NAME: what is wrong, and skipped. Exit status:\n"
                   "  0, 1 when a card was skipped, 2 for a usage error, 3 when the output\n"
                   "  could not be written (the command stops there).\n"
                   "\n") +
               std::string(notes.sound) + kOptionsAndFiles + std::string(notes.printing) +
               ExitStatuses(notes.endedBy);
    // Reached for every program other than the handicapper, so a third one would get this text too
    // unless a branch is added.
    return std::string(
               "Usage: oddcal [--quiet] [-h | --help | -V | --version]\n"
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
               "\n") +
           std::string(notes.sound) + kOptionsAndFiles + std::string(notes.printing) +
               ExitStatuses(notes.endedBy);
}

// One line: the program's file name, a blank and the version. The name is made a string first so
// that each + joins text.
std::string VersionText(Program self) {
    return std::string(ProgramFile(self)) + " " + DOGRUN_VERSION + "\n";
}

std::optional<int> AnswerCommandLine(const CommandLine& line, Program self,
                                     const MachineNotes& notes) {
    const std::string name(ProgramFile(self));
    // Tested before the help and version flags, so an unknown argument beside --help still gives
    // the complaint and status 2, with nothing on standard output.
    if (line.unknown) {
        const std::string text = name + ": unknown argument \"" + *line.unknown + "\"\nTry \"" +
                                 name + " --help\".\n";
        std::fputs(text.c_str(), stderr);
        return 2;
    }
    // No status means the caller goes on to start the program; nothing has been written by then.
    if (!line.help && !line.version) return std::nullopt;
    // Help wins when both flags are set.
    std::fputs((line.help ? HelpText(self, notes) : VersionText(self)).c_str(), stdout);
    // The text may still sit in the stream's buffer after fputs, so a full disk can show up only
    // at the flush. The error flag is asked as well, because a write that failed earlier leaves it
    // set even when the flush has nothing more to do.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Output that went nowhere (a full disk, a closed pipe) is not an answer given.
    const std::string text = name + ": cannot write the " + (line.help ? "help" : "version") +
                             ": " + std::strerror(errno) + "\n";
    std::fputs(text.c_str(), stderr);
    return 1;
}

}  // namespace pc
