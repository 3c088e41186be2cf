#include "forms/screen_catalogue.h"

#include <algorithm>
#include <array>

#include "common/calendar.h"

namespace forms {
namespace {

constexpr std::string_view kDate = "88/88/88";

// Every field of both forms is black on light grey.
constexpr FieldDef Text(int row, int column, std::string_view picture) {
    return {static_cast<std::int16_t>(column),
            static_cast<std::int16_t>(row),
            static_cast<std::int16_t>(picture.size()),
            'C',
            picture,
            0,
            0,
            0,
            7,
            0};
}
constexpr FieldDef Number(int row, int column, std::string_view picture, float minimum,
                          float maximum) {
    const auto literals = static_cast<std::int16_t>(std::ranges::count(picture, '.'));
    return {static_cast<std::int16_t>(column),
            static_cast<std::int16_t>(row),
            static_cast<std::int16_t>(picture.size()),
            'N',
            picture,
            minimum,
            maximum,
            0,
            7,
            literals};
}
constexpr FieldDef YesNo(int row, int column) {
    return {static_cast<std::int16_t>(column),
            static_cast<std::int16_t>(row),
            1,
            'Y',
            "U",
            0,
            0,
            0,
            7,
            0};
}
constexpr FieldDef Date(int row, int column, float earliest, float latest) {
    return {static_cast<std::int16_t>(column),
            static_cast<std::int16_t>(row),
            8,
            'D',
            kDate,
            earliest,
            latest,
            0,
            7,
            2};
}

// The date of a dog's last race has no latest date: its earliest date, 10/01/87, above the
// latest, 0, accepts every valid date.
constexpr float kLastRaceEarliest = common::DayNumberOf(1987, 10, 1);
constexpr float kNoLatest = 0;

// The dog form.
constexpr std::array<FieldDef, 15> DogForm(int lastDateColumn, int shipperColumn) {
    return {
        Text(2, 50, "UUUUUUUUUUUUUUUUUUUUUUUUUUUUU"),  // dog's number and name
        Number(4, 37, "##.##", 30.00f, 59.99f),        // time of the last race
        Number(6, 52, "#", 1, 7),                      // class of the last race
        Number(8, 23, "#", 1, 7),                      // class tonight
        Number(8, 65, "#", 1, 9),                      // box tonight
        Number(10, 69, "#", 0, 6),                     // INSIDE or RAIL remarks
        Number(12, 69, "#", 0, 6),                     // OUTSIDE or WIDE remarks
        Number(14, 31, "#", 1, 9),                     // first-turn positions, last four races
        Number(14, 45, "#", 1, 9),
        Number(14, 59, "#", 1, 9),
        Number(14, 73, "#", 1, 9),
        YesNo(16, 18),                        // beaten favourite
        YesNo(16, 39),                        // top kennel
        Date(16, lastDateColumn, kLastRaceEarliest, kNoLatest),  // date of the last race
        YesNo(16, shipperColumn),             // first race at this track
    };
}
constexpr auto kDogFormMono = DogForm(53, 78);
constexpr auto kDogFormColour = DogForm(52, 77);

constexpr std::array<FieldDef, 3> kRaceForm = {
    Text(9, 21, "UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU"),
    // The race date: any date a two-digit year can name.
    Date(11, 21, common::DayNumberOf(common::kFirstYear, 1, 1),
         common::DayNumberOf(common::kLastYear, 12, 31)),
    Text(13, 16, "UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU"),
};

const std::array<ScreenEntry, 8> kCatalogue = {{
    {"DOGRUN3.SCR", kDogFormMono},
    {"DOGRUN4.SCR", kDogFormColour},
    {"HOUNMEN1.SCR", {}},
    {"HOUNMEN2.SCR", {}},
    {"CAPDATE.SCR", kRaceForm},
    {"CAPDATE2.SCR", kRaceForm},
    {"HDIS1.SCR", {}},
    {"HDIS2.SCR", {}},
}};

}  // namespace

const ScreenEntry& CatalogueEntry(int screenNumber) {
    return kCatalogue.at(static_cast<std::size_t>(screenNumber - 1));
}

std::string ScreenName(std::string_view screenFile) {
    return std::string(
        screenFile.substr(0, screenFile.size() - std::min<std::size_t>(4, screenFile.size())));
}

void LoadFieldTable(FormState& state, int screenNumber) {
    const ScreenEntry& entry = CatalogueEntry(screenNumber);
    state.fieldCount = static_cast<std::int16_t>(entry.fields.size());
    std::ranges::copy(entry.fields, state.fieldDefs.begin());
}

}  // namespace forms
