#pragma once
// The calculator's figures on the command line, without the full screen, writing nothing; one
// line of input a call, worked out by the functions the screens use:
//   oddcal --ticket "trifecta box 1 2 3 4 5" [--base AMOUNT] [--spend AMOUNT
//          [--dividend AMOUNT]] [--list]       the ticket's combinations, cost and flexi share
//   oddcal --odds 11/8                          the odds in every other form
//   oddcal --dutch ODDS... --stake AMOUNT       the stakes of a dutch of 1 to 8 dogs
//   oddcal --kelly CHANCE ODDS --bank AMOUNT    the Kelly stakes
// Odds with a minus sign (a moneyline such as -150) among the operands of --dutch and --kelly
// stand after "--", which ends the options; the value of --odds may have one.
#include "pc/command_line.h"
#include "pc/standard_output.h"

namespace calculator {

inline constexpr pc::Option kWagerOptions[] = {
    {"--ticket", {}, "TICKET"},
    {"--odds", {}, "ODDS"},
    {"--dutch"},
    {"--kelly"},
    {"--base", "--ticket", "AMOUNT"},
    {"--spend", "--ticket", "AMOUNT"},
    {"--dividend", "--ticket", "AMOUNT"},
    {"--list", "--ticket"},
    {"--stake", "--dutch", "AMOUNT"},
    {"--bank", "--kelly", "AMOUNT"},
};

// The exit statuses of the commands.
enum WagerCommandStatus {
    kFiguresWritten = 0,
    kBadInput = 2,  // a usage error or input that cannot be read, told on `err`
    kOutputFailed = 3,
};

// Runs the command of a line read against kWagerOptions without a fault; returns the exit
// status.
int RunWagerCommand(const pc::CommandLine& line, const pc::CommandOutput& output);

}  // namespace calculator
