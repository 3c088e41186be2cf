#include "handicapper/cards/kept_card.h"

#include <utility>

#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/card_merge.h"
#include "pc/file_message.h"

namespace handicapper {
namespace {

// The card written as a new card of its race, which becomes its name.
Kept WrittenAnew(const pc::Files& files, KeptCard& kept, const std::string& text, Kept outcome,
                 std::size_t width, std::string& why) {
    std::string name;
    if (!CreateCard(files, kept.card.race, text, name, why)) {
        why = pc::FileMessage("", files.dir() / kCardFolder, "/: " + why, width);
        return Kept::failed;
    }
    kept.name = std::move(name);
    kept.text = text;
    return outcome;
}

// The card written over its file.
Kept Replaced(const pc::Files& files, KeptCard& kept, std::string text, Kept outcome,
              std::size_t width, std::string& why) {
    if (!files.replace(kept.name, text, why)) {
        why = pc::FileMessage("", files.dir() / kept.name, ": " + why, width);
        return Kept::failed;
    }
    kept.text = std::move(text);
    return outcome;
}

}  // namespace

Kept KeepCard(const pc::Files& files, KeptCard& kept, std::size_t width, std::string& why) {
    if (!files.makeFolder(kCardFolder, why)) {
        why = pc::FileMessage("", files.dir() / kCardFolder, "/: " + why, width);
        return Kept::failed;
    }
    pc::Files::Lock lock;
    if (!files.lock(kCardLock, lock, why)) {
        why = pc::FileMessage("", files.dir() / kCardLock, ": " + why, width);
        return Kept::failed;
    }
    const std::string text = CardText(kept.card);
    if (kept.name.empty()) return WrittenAnew(files, kept, text, Kept::written, width, why);

    std::string onDisk;
    CardFault fault;
    const bool read = ReadCardText(files, kept.name, onDisk, fault);
    if (read && onDisk == kept.text) return Replaced(files, kept, text, Kept::written, width, why);
    if (!read && !files.findFirst(kept.name)) {
        // Gone: written again under its name, unless another has taken it meanwhile.
        switch (files.create(kept.name, text, why)) {
            case pc::Files::Made::made:
                kept.text = text;
                return Kept::written;
            case pc::Files::Made::exists:
                return WrittenAnew(files, kept, text, Kept::beside, width, why);
            case pc::Files::Made::failed:
                why = pc::FileMessage("", files.dir() / kept.name, ": " + why, width);
                return Kept::failed;
        }
    }
    RaceCard base, theirs, merged;
    if (read && ReadCard(onDisk, theirs, fault) && ReadCard(kept.text, base, fault) &&
        MergeCard(base, kept.card, theirs, merged)) {
        const Kept outcome = Replaced(files, kept, CardText(merged), Kept::merged, width, why);
        if (outcome == Kept::merged) kept.card = std::move(merged);
        return outcome;
    }
    return WrittenAnew(files, kept, text, Kept::beside, width, why);
}

}  // namespace handicapper
