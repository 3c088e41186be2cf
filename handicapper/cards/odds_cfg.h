#pragma once
// odds.cfg, beside cap.cfg in the current directory: the beta that turns ratings into win
// chances once the user has fitted one on their own results, as plain name=value lines:
//     beta=0.0412
//     races=312
//     date=2027-01-04
// the beta, the races with a winner it was fitted on and the day of the fit. Lines and names
// the program does not know are kept when it writes the file. Without the file the default
// beta is in force.
#include <cstddef>
#include <string>
#include <string_view>

#include "pc/files.h"
#include "wagering/win_chance.h"

namespace handicapper {

inline constexpr std::string_view kOddsCfg = "odds.cfg";

// The beta in force and where it comes from.
struct BetaInForce {
    double beta = wagering::kDefaultBeta;
    std::size_t races = 0;  // the races it was fitted on; 0 for the default
    bool given = false;     // given on the command line for this run
};

struct OddsCfgRead {
    BetaInForce settings;  // the default where the file is missing or at fault
    // Empty where the file was read or is missing; otherwise what is wrong, as
    // "odds.cfg: line 2: "abc" is not a number for beta".
    std::string fault;
};

// Reads odds.cfg. A missing file, or one without a beta line, gives the default; a file that
// cannot be read or holds a value it cannot use gives the default with the fault.
OddsCfgRead ReadOddsCfg(const pc::Files& files);

// Writes the fitted beta, its races and date into odds.cfg the safe way cap.cfg is written (a
// new file takes the old one's place whole), keeping every other line of the old file; false
// with the reason, and the old file as it was, when that fails or the old file cannot be read.
bool SaveOddsCfg(const pc::Files& files, double beta, std::size_t races, std::string_view date,
                 std::string& why);

// The beta as shown, to four significant figures: "0.035", "0.04123".
std::string BetaText(double beta);

// "beta 0.035, default", "beta 0.04123, fitted on 312 races", "beta 0.05, given".
std::string BetaInForceText(const BetaInForce& beta);

}  // namespace handicapper
