#pragma once
// The command line of race cards, run without the full screen and writing no card:
//   DOGRUN2 --rate [--csv] CARD...       the cards' dogs rated and ranked
//   DOGRUN2 --score [--verbose] CARD...  how the first three by rating did, with intervals
//   DOGRUN2 --score --by FACTOR [--csv] CARD...  the runners grouped by a factor
//   DOGRUN2 --report CARD [--print]      the card's rating report, as the rating screen
//                                        prints it
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/files.h"
#include "pc/printer.h"

namespace handicapper {

// Whether the program's first argument asks for one of these commands.
bool IsCardCommand(std::string_view firstArgument);

// Where the command's text goes as it is made, so that a card's fault is told between the
// output of the cards before it and after it: `out` takes what the command prints, and is
// false with the reason when that could not be written; `err` takes the faults of cards and
// of usage. `printer` is the machine's, as the full screen prints; none where it has none.
struct CommandOutput {
    std::function<bool(std::string_view text, std::string& why)> out;
    std::function<void(std::string_view text)> err;
    pc::Printer* printer = nullptr;
};

// The exit statuses of the commands.
enum CardCommandStatus {
    kAllCardsRead = 0,
    kCardSkipped = 1,  // for a fault, told on `err`
    kUsageError = 2,
    kOutputFailed = 3,  // the command stopped there
    kPrintFailed = 4,   // the printer's fault, told on `err`
};

// Runs the command of the arguments, the first of them --rate, --score or --report; card
// files are named as from `files`' directory. Returns the exit status.
int RunCardCommand(const std::vector<std::string>& arguments, const pc::Files& files,
                   const CommandOutput& output);

}  // namespace handicapper
