#pragma once
// The command line of race cards, run without the full screen and writing nothing:
//   DOGRUN2 --rate [--csv] CARD...       the cards' dogs rated and ranked
//   DOGRUN2 --score [--verbose] CARD...  how the first three by rating did
#include <string>
#include <string_view>
#include <vector>

#include "pc/files.h"

namespace handicapper {

// Whether the program's first argument asks for one of these commands.
bool IsCardCommand(std::string_view firstArgument);

// Runs the command of the arguments, the first of them --rate or --score; card files are named
// as from `files`' directory. What the command prints goes to `out`, the faults of cards and
// usage to `err`. Returns the exit status: 0, 1 when a card was skipped for a fault, 2 for a
// usage error.
int RunCardCommand(const std::vector<std::string>& arguments, const pc::Files& files,
                   std::string& out, std::string& err);

}  // namespace handicapper
