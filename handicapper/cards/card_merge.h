#pragma once
// Two changes of one card put together: the program's own since it last read or wrote the
// card, and what another program or the user wrote into its file meanwhile.
//
// The program's changes are what its card holds that the card as last read or written did
// not: the facts of a dog (its form, whether it was listed, its odds), the dogs after those,
// and the race's description. Everything else stays as the file has it: the dogs another
// program added, in their order; the results `fin` and `paid`; the user's own columns; and
// whatever the file changed that the program left alone. The program's dogs keep their places
// in its card, those it added before those the file has more, so that a place the program
// holds on to stays that dog's.
//
// Nothing is put together where it cannot be done without losing what either wrote: a dog the
// program knew is no longer in its place in the file, under its name (a row removed, moved or
// renamed); both changed one dog's facts, or the description, each another way; the file's
// race is another track or date now; or the dogs listed together would be more than a race
// lists.
#include "handicapper/cards/race_card.h"

namespace handicapper {

// `base` is the card as the program last read or wrote it, `ours` the program's card now,
// `theirs` the file's card now. False where they cannot be put together, `merged` unchanged.
bool MergeCard(const RaceCard& base, const RaceCard& ours, const RaceCard& theirs,
               RaceCard& merged);

}  // namespace handicapper
