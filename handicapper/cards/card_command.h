#pragma once
// The command line of race cards, run without the full screen:
//   DOGRUN2 --rate [--csv] [--beta VALUE] [--overlay PERCENT] CARD...
//                                        the cards' dogs rated and ranked, with their win
//                                        chances, fair odds and value on the board
//   DOGRUN2 --score [--verbose] CARD...  how the first three by rating did
//   DOGRUN2 --fit [--save] CARD...       beta fitted on the results; with --save kept in
//                                        odds.cfg, the one file a card command writes
// A spreadsheet's lock file among the cards is skipped, with a note under --verbose.
#include <string>
#include <string_view>

#include "pc/command_line.h"
#include "pc/files.h"
#include "pc/standard_output.h"

namespace handicapper {

// The commands and their options; the card files are the operands. Options may stand in any
// order, "--" ending them.
inline constexpr pc::Option kCardOptions[] = {
    {"--rate"},
    {"--score"},
    {"--csv", "--rate"},
    {"--verbose", "--rate --score --fit"},
    {"--fit"},
    {"--save", "--fit"},
    {"--beta", "--rate", "VALUE"},
    {"--overlay", "--rate", "PERCENT"},
};

// Where the command's text goes as it is made, so that a card's fault is told between the
// output of the cards before it and after it.
using CommandOutput = pc::CommandOutput;

// The exit statuses of the commands.
enum CardCommandStatus {
    kAllCardsRead = 0,
    kCardSkipped = 1,  // for a fault, told on `err`
    kUsageError = 2,
    kOutputFailed = 3,  // the command stopped there
    kNotSaved = 4,      // --fit --save: too few races, no convergence, or odds.cfg not written
};

// Runs the command of a command line read against kCardOptions without a fault; card files
// are named as from `files`' directory. Returns the exit status.
int RunCardCommand(const pc::CommandLine& line, const pc::Files& files,
                   const CommandOutput& output);

}  // namespace handicapper
