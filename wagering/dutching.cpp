#include "wagering/dutching.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "wagering/odds_forms.h"

namespace wagering {

Dutch DutchStakes(std::span<const Odds> odds, std::int64_t totalCents) {
    Dutch dutch{{}, 0, 0, 0, -totalCents, false};
    if (odds.empty()) return dutch;
    // The shares are real numbers: the exact sum of eight fractions of long odds would not fit
    // any integer, and a share of the largest total is off by far less than a cent.
    double book = 0;
    for (const Odds& o : odds) book += ImpliedChance(o);
    std::vector<std::int64_t> stakes;
    std::vector<double> cutOff;
    std::int64_t given = 0;
    for (const Odds& o : odds) {
        const double share = static_cast<double>(totalCents) * ImpliedChance(o) / book;
        const auto down = static_cast<std::int64_t>(std::floor(share));
        stakes.push_back(down);
        cutOff.push_back(share - static_cast<double>(down));
        given += down;
    }
    std::vector<std::size_t> order(stakes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cutOff[a] > cutOff[b]; });
    // A share a hair over a whole cent may have been cut down from one a hair under it; the
    // cents then go back to the smallest fractions.
    for (std::size_t i = 0; given < totalCents; ++i, ++given) ++stakes[order[i % order.size()]];
    for (std::size_t i = 0; given > totalCents; ++i, --given) {
        --stakes[order[order.size() - 1 - i % order.size()]];
    }

    for (std::size_t i = 0; i < stakes.size(); ++i) {
        dutch.stakes.push_back({stakes[i], ReturnCents(odds[i], stakes[i])});
    }
    const auto byReturn = [](const DutchStake& a, const DutchStake& b) {
        return a.returnCents < b.returnCents;
    };
    dutch.lowestReturnCents =
        std::min_element(dutch.stakes.begin(), dutch.stakes.end(), byReturn)->returnCents;
    dutch.highestReturnCents =
        std::max_element(dutch.stakes.begin(), dutch.stakes.end(), byReturn)->returnCents;
    dutch.profitCents = dutch.lowestReturnCents - totalCents;
    dutch.bookHundredths = std::llround(book * 10'000);
    dutch.canWin = dutch.bookHundredths < 10'000;
    return dutch;
}

}  // namespace wagering
