#pragma once
// Flexi betting, as the Australian totes take it: a player spends less (or more) than a
// ticket's full cost and is paid that share of the dividend. The share is truncated to two
// places of a percent and the return rounded down to the cent, so that no one is paid more
// than the spend bought.
#include <cstdint>
#include <string>

namespace wagering {

// spend / full cost in hundredths of a percent, truncated: $20 of a $60 ticket is 3333
// (33.33%). Above 10000 when the spend is more than the cost; 0 for a ticket that costs
// nothing, such as one whose every combination was scratched.
std::int64_t FlexiHundredths(std::int64_t spendCents, std::int64_t costCents);

// The same as text: "33.33%".
std::string FlexiText(std::int64_t flexiHundredths);

// What a dividend declared for the ticket's base stake pays at the flexi, rounded down to the
// cent: $245.60 at 33.33% is $81.85.
std::int64_t FlexiReturnCents(std::int64_t dividendCents, std::int64_t flexiHundredths);

}  // namespace wagering
