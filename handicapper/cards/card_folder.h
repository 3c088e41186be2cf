#pragma once
// Where race cards live: the folder races/ of the program's directory, one file per race
// named by its date and track, "races/2026-12-24 SHORELINE PARK.csv", then
// "races/2026-12-24 SHORELINE PARK 2.csv" and so on for more races at that track that day, so
// that a listing sorts by date.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/records.h"
#include "handicapper/cards/race_card.h"
#include "pc/files.h"

namespace handicapper {

inline constexpr std::string_view kCardFolder = "races";

// The name of a new card for the race, one that no file has yet.
std::string NewCardName(const pc::Files& files, const forms::RaceInfo& race);

struct FoundCard {
    std::string name;  // "races/..."
    RaceCard card;
};

// The cards of the race's track (without regard to case and surrounding blanks) and date, in
// the order they were made, among the cards named by that date. A file that does not read as
// a card is passed over; its name goes to `unread` where its race's row was read and is this
// race (a value of a dog at fault, such as a box of 10).
std::vector<FoundCard> CardsOfRace(const pc::Files& files, const forms::RaceInfo& race,
                                   std::vector<std::string>& unread);

// Whether the file of this name is a spreadsheet's lock file beside a card it has open
// ("~$2026-12-24 SHORELINE PARK.csv", ".~lock.2026-12-24 SHORELINE PARK.csv#"), which a
// pattern such as races/*.csv names too.
bool IsLockFile(std::string_view name);

// Reads a card file; false with the fault.
bool ReadCardFile(const pc::Files& files, std::string_view name, RaceCard& card, CardFault& fault);

// Writes the card whole under its name, making the folder first when it is missing; false
// with the reason, in at most `width` bytes, naming the folder or the file with its directory
// ("/home/ann/races/: it is not a folder" where the folder cannot be made).
bool KeepCard(const pc::Files& files, std::string_view name, const RaceCard& card,
              std::size_t width, std::string& why);

}  // namespace handicapper
