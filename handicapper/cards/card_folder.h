#pragma once
// Where race cards live: the folder races/ of the program's directory, one file per race
// named by its date and track, "races/2026-12-24 SHORELINE PARK.csv", then
// "races/2026-12-24 SHORELINE PARK 2.csv" and so on for more races at that track that day, so
// that a listing sorts by date.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/records.h"
#include "handicapper/cards/race_card.h"
#include "pc/files.h"

namespace handicapper {

inline constexpr std::string_view kCardFolder = "races";
// The lock that a program holds while it writes a card: one for the folder, hidden from its
// listing, since a card is written in a moment.
inline constexpr std::string_view kCardLock = "races/.lock";

// Writes the card's text as a new card of the race, under the first of the race's names that
// no file has, taken by an exclusive create: two programs beginning a race of one track and
// day at the same moment get a card each. False with the reason from the system.
bool CreateCard(const pc::Files& files, const forms::RaceInfo& race, std::string_view text,
                std::string& name, std::string& why);

struct FoundCard {
    std::string name;  // "races/..."
    std::string text;  // the file as it was read
    RaceCard card;
};

// The cards of the race's track (without regard to case and surrounding blanks) and date, in
// the order they were made. Only the files whose names can be the race's are read: those that
// the race's date and track name. A file that does not read as a card is passed over; its name
// goes to `unread` where its race's row was read and is this race (a value of a dog at fault,
// such as a box of 10). `beforeEach` is called before each file is read, for a signal to end
// the scan there.
std::vector<FoundCard> CardsOfRace(const pc::Files& files, const forms::RaceInfo& race,
                                   std::vector<std::string>& unread,
                                   const std::function<void()>& beforeEach);

// Whether two races are one: the same track, without regard to case and surrounding blanks,
// on the same date.
bool SameRace(const forms::RaceInfo& a, const forms::RaceInfo& b);

// Reads the text of a card file, of no more than any card's size; false with the fault. Where
// `identity` is given, it gets the file's identity as Files::identity gives it, read or not.
bool ReadCardText(const pc::Files& files, std::string_view name, std::string& text,
                  CardFault& fault, std::optional<std::string>* identity = nullptr);

// Whether the file of this name is a spreadsheet's lock file beside a card it has open
// ("~$2026-12-24 SHORELINE PARK.csv", ".~lock.2026-12-24 SHORELINE PARK.csv#"), which a
// pattern such as races/*.csv names too.
bool IsLockFile(std::string_view name);

// Reads a card file; false with the fault.
bool ReadCardFile(const pc::Files& files, std::string_view name, RaceCard& card, CardFault& fault,
                  std::optional<std::string>* identity = nullptr);

}  // namespace handicapper
