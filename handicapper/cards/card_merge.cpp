#include "handicapper/cards/card_merge.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "handicapper/cards/card_folder.h"
#include "handicapper/race/dog_list.h"

namespace handicapper {
namespace {

// What the program changes of a dog; its results and the user's columns it never touches.
bool SameFacts(const CardDog& a, const CardDog& b) {
    return a.form == b.form && a.listed == b.listed && a.odds == b.odds;
}

}  // namespace

bool MergeCard(const RaceCard& base, const RaceCard& ours, const RaceCard& theirs,
               RaceCard& merged) {
    if (!SameRace(theirs.race, ours.race) || theirs.dogs.size() < base.dogs.size() ||
        ours.dogs.size() < base.dogs.size())
        return false;
    RaceCard card = theirs;
    if (ours.race != base.race) {
        if (theirs.race != base.race && theirs.race != ours.race) return false;
        card.race = ours.race;
    }
    for (std::size_t i = 0; i < base.dogs.size(); ++i) {
        const CardDog &was = base.dogs[i], &mine = ours.dogs[i];
        CardDog& now = card.dogs[i];
        if (now.form.dogName != was.form.dogName) return false;
        if (SameFacts(mine, was)) continue;
        if (!SameFacts(now, was) && !SameFacts(now, mine)) return false;
        now.form = mine.form;
        now.listed = mine.listed;
        now.odds = mine.odds;
    }
    // The program's dogs keep their places: those it added come before the file's new ones.
    // A dog the program added has no values of the user's columns: it takes those of the
    // race's row, when the file has one, whatever its columns are now.
    card.dogs.insert(card.dogs.begin() + static_cast<std::ptrdiff_t>(base.dogs.size()),
                     ours.dogs.begin() + static_cast<std::ptrdiff_t>(base.dogs.size()),
                     ours.dogs.end());
    if (std::ranges::count_if(card.dogs, &CardDog::listed) > kMaxDogs) return false;
    merged = std::move(card);
    return true;
}

}  // namespace handicapper
