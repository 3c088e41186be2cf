#include "handicapper/cards/card_folder.h"

#include <algorithm>
#include <filesystem>

#include "common/blanks.h"
#include "forms/field_checks.h"
#include "handicapper/race/day_number.h"
#include "pc/cp437.h"

namespace handicapper {
namespace {

// Larger than any card of a race: 16 listed dogs and many declined ones.
constexpr std::size_t kCardSizeLimit = 1 << 20;

// A track as the race form takes it, in upper case, without surrounding blanks.
std::string Folded(std::string_view text) {
    std::string folded(common::Trim(text));
    for (char& c : folded) c = forms::CaseForPicture('U', c);
    return folded;
}

// The track as a part of a file name on any system: no folder separators, no characters a
// system refuses in names, no control characters, no leading dots; blanks and dots at its end
// dropped, as Windows drops them.
std::string SafeTrack(std::string_view track) {
    std::string safe;
    for (const char c : track) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < 32 || code == 127 ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            safe += '-';
        else
            safe += pc::Utf8(pc::Cp437ToUnicode(code));
    }
    const auto first = safe.find_first_not_of(". ");
    safe.erase(0, first == std::string::npos ? safe.size() : first);
    while (!safe.empty() && (safe.back() == ' ' || safe.back() == '.')) safe.pop_back();
    return safe.empty() ? "NO TRACK" : safe;
}

// "2026-12-24 ", the start of the names of a day's cards.
std::string DayPart(const forms::RaceInfo& race) {
    const std::string date = IsoDate(race.raceDate);
    return (date.empty() ? "NO DATE" : date) + " ";
}

// "2026-12-24 SHORELINE PARK": at most 11 + 34 characters of up to three bytes, well within
// the length a system allows a file name.
std::string BaseName(const forms::RaceInfo& race) {
    return DayPart(race) + SafeTrack(race.trackName);
}

// The text with its ASCII letters in upper case; a file name may have been given another case.
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Whether a file's name can be a card's of the race whose name is `base` in upper case: the
// base, nothing or a blank and a number, then ".csv", in any case.
bool NamedFor(std::string_view base, std::string_view file) {
    const std::string name = AsciiUpper(std::string(file));
    if (name.size() < base.size() + 4 || !name.starts_with(base) || !name.ends_with(".CSV"))
        return false;
    const std::string_view number =
        std::string_view(name).substr(base.size(), name.size() - base.size() - 4);
    return number.empty() || (number.size() > 1 && number[0] == ' ' &&
                              number.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

std::string InFolder(std::string_view file) {
    return std::string(kCardFolder) + "/" + std::string(file);
}

}  // namespace

bool CreateCard(const pc::Files& files, const forms::RaceInfo& race, std::string_view text,
                std::string& name, std::string& why) {
    const std::string base = BaseName(race);
    name = InFolder(base + ".csv");
    for (int n = 2;; ++n) {
        switch (files.create(name, text, why)) {
            case pc::Files::Made::made:
                return true;
            case pc::Files::Made::failed:
                return false;
            case pc::Files::Made::exists:
                break;
        }
        name = InFolder(base + " " + std::to_string(n) + ".csv");
    }
}

bool IsLockFile(std::string_view name) {
    const std::string file = std::filesystem::path(name).filename().string();
    return file.starts_with("~$") || file.starts_with(".~lock.");
}

bool SameRace(const forms::RaceInfo& a, const forms::RaceInfo& b) {
    return Folded(a.trackName) == Folded(b.trackName) && IsoDate(a.raceDate) == IsoDate(b.raceDate);
}

bool ReadCardText(const pc::Files& files, std::string_view name, std::string& text,
                  CardFault& fault, std::optional<std::string>* identity) {
    auto r = files.read(name, kCardSizeLimit + 1);
    // Known from the file as it was opened, or else by its name (a file that could not be).
    if (identity) *identity = r.identity ? std::move(r.identity) : files.identity(name);
    if (r.status != pc::Files::ReadResult::Status::ok) {
        fault = {0, "", "cannot be read: " + r.why};
        return false;
    }
    if (r.content.size() > kCardSizeLimit) {
        fault = {0, "", "is larger than any race card (1 MiB)"};
        return false;
    }
    text = std::move(r.content);
    return true;
}

bool ReadCardFile(const pc::Files& files, std::string_view name, RaceCard& card, CardFault& fault,
                  std::optional<std::string>* identity) {
    std::string text;
    return ReadCardText(files, name, text, fault, identity) && ReadCard(text, card, fault);
}

std::vector<FoundCard> CardsOfRace(const pc::Files& files, const forms::RaceInfo& race,
                                   std::vector<std::string>& unread,
                                   const std::function<void()>& beforeEach) {
    // Cards are named by their date and track, so only those whose names can be this race's
    // are read: "2026-12-24 SARATOGA.csv" and "2026-12-24 SARATOGA 2.csv", in any case.
    const std::string base = AsciiUpper(BaseName(race));
    std::vector<std::string> names = files.list(kCardFolder);
    std::erase_if(names, [&](const std::string& name) { return !NamedFor(base, name); });
    // "X.csv" before "X 2.csv" before "X 10.csv".
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::vector<FoundCard> found;
    for (const std::string& file : names) {
        beforeEach();
        FoundCard c{InFolder(file), {}, {}};
        CardFault fault;
        // A card at fault is left half read: its race is there when the fault came after it.
        const bool read =
            ReadCardText(files, c.name, c.text, fault) && ReadCard(c.text, c.card, fault);
        if (!SameRace(c.card.race, race)) continue;
        if (read)
            found.push_back(std::move(c));
        else
            unread.push_back(c.name);
    }
    return found;
}

}  // namespace handicapper
