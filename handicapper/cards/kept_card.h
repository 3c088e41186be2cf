#pragma once
// The race's card as the program keeps it while the race goes: written whole after each
// change, and never over what another program or the user wrote into its file meanwhile.
#include <cstddef>
#include <string>

#include "handicapper/cards/race_card.h"
#include "pc/files.h"

namespace handicapper {

struct KeptCard {
    std::string name;  // "races/...", empty until the card is first written
    std::string text;  // the file's text as the program last read or wrote it
    RaceCard card;
};

enum class Kept {
    written,  // as it stands
    merged,   // the file had changed: written with its changes (card_merge.h), now the card's
    beside,   // the file had changed past merging: left as it is, and the card written as a
              // new card of the race, under `name` now
    failed,   // not written, for the reason told
};

// Writes the card under the lock of the cards (kCardLock), which a program holds while it
// writes one, so that two never write at the same moment. A card not yet written takes a new
// name (CreateCard); one whose file holds what the program last read or wrote there replaces
// it; one whose file changed meanwhile is put together with it or, where that cannot be done,
// written beside it; one whose file is gone is written under its name again. The card's text
// becomes what was written. Where it fails, `why` gives the reason in at most `width` bytes,
// naming the folder or the file with its directory ("/home/ann/races/: it is not a folder").
Kept KeepCard(const pc::Files& files, KeptCard& kept, std::size_t width, std::string& why);

}  // namespace handicapper
