#pragma once
// The command line of race cards, run without the full screen:
//   DOGRUN2 --rate [--csv] [--beta VALUE] [--overlay PERCENT] CARD...
//                                        the cards' dogs rated and ranked, with their win
//                                        chances, fair odds and value on the board
//   DOGRUN2 --score [--verbose] [--min-runs N] CARD...
//                                        how the first three by rating did, with intervals
//   DOGRUN2 --score --by FACTOR [--csv] [--min-runs N] CARD...
//                                        the runners grouped by a factor
//   DOGRUN2 --score --overlays [--beta VALUE] [--overlay PERCENT] [--csv] CARD...
//                                        a bet on every overlay beside one on every dog
//   DOGRUN2 --fit [--save] [--parts] CARD...
//                                        beta fitted on the results; with --save kept in
//                                        odds.cfg, the one file a card command writes; with
//                                        --parts the rating's parts weighed beside it
//   DOGRUN2 --report CARD [--print]      the card's rating report, as the rating screen
//                                        prints it
// A spreadsheet's lock file among the cards is skipped, with a note under --verbose.
#include <string>
#include <string_view>

#include "pc/command_line.h"
#include "pc/files.h"
#include "pc/printer.h"
#include "pc/standard_output.h"

namespace handicapper {

// The commands and their options; the card files are the operands. Options may stand in any
// order, "--" ending them.
inline constexpr pc::Option kCardOptions[] = {
    {"--rate"},
    {"--score"},
    {"--csv", "--rate --score"},
    {"--verbose", "--rate --score --fit"},
    {"--by", "--score", "FACTOR"},
    {"--min-runs", "--score", "N"},
    {"--overlays", "--score"},
    {"--fit"},
    {"--save", "--fit"},
    {"--parts", "--fit"},
    {"--beta", "--rate --score", "VALUE"},
    {"--overlay", "--rate --score", "PERCENT"},
    {"--report"},
    {"--print", "--report"},
};

// Where the command's text goes as it is made, so that a card's fault is told between the
// output of the cards before it and after it; and the machine's printer, for what the
// command prints as the full screen prints: none where it has none.
struct CommandOutput : pc::CommandOutput {
    pc::Printer* printer = nullptr;
};

// The exit statuses of the commands.
enum CardCommandStatus {
    kAllCardsRead = 0,
    kCardSkipped = 1,  // for a fault, told on `err`
    kUsageError = 2,
    kOutputFailed = 3,  // the command stopped there
    kNotSaved = 4,      // --fit --save: too few races, no convergence, or odds.cfg not written
    kNotPrinted = 5,    // --report --print: the printer's fault, told on `err`
};

// Runs the command of a command line read against kCardOptions without a fault; card files
// are named as from `files`' directory. Returns the exit status.
int RunCardCommand(const pc::CommandLine& line, const pc::Files& files,
                   const CommandOutput& output);

}  // namespace handicapper
