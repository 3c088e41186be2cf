#include "pc/command_line.h"

namespace pc {
namespace {

constexpr const char* kFiles =
    "Files, in the current directory:\n"
    "  cap.cfg        one line: C for a colour monitor, M for monochrome.\n"
    "                 DOGRUN2 creates it with M when it is missing and rewrites it\n"
    "                 from SET MONITOR TYPE; oddcal only reads it and cannot start\n"
    "                 without it.\n";

std::string HelpText(Program self, const MachineNotes& notes) {
    if (self == Program::handicapper)
        return std::string(
                   "Usage: DOGRUN2 [--quiet | --help | --version]\n"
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
                   "\n") +
               std::string(notes.sound) + kFiles + std::string(notes.printing);
    return std::string(
               "Usage: oddcal [--quiet | --help | --version]\n"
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
           std::string(notes.sound) + kFiles + std::string(notes.printing);
}

std::string VersionText(Program self) {
    return std::string(ProgramFile(self)) + " " + DOGRUN_VERSION + "\n";
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, char** argv, Program self,
                                    const MachineNotes& notes) {
    CommandLineAnswer answer;
    if (argc <= 1) return answer;
    const std::string_view first = argv[1];
    if (argc == 2 && first == kQuietOption) {
        answer.quiet = true;
        return answer;
    }
    answer.run = false;
    const std::string name(ProgramFile(self));
    const bool known = first == "--help" || first == "--version" || first == kQuietOption;
    if (known && argc == 2) {
        answer.out = first == "--help" ? HelpText(self, notes) : VersionText(self);
        return answer;
    }
    answer.status = 2;
    answer.err = name + ": unknown argument \"" + (known ? argv[2] : argv[1]) + "\"\nTry \"" +
                 name + " --help\".\n";
    return answer;
}

}  // namespace pc
