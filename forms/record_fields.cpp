#include "forms/record_fields.h"

#include "common/number_form.h"

namespace forms {
namespace {

constexpr int kFirstNumberField = 2;
constexpr int kFirstTurnField = 8;
constexpr int kLastNumberField = 11;
constexpr int kDogFields = 15;

// Fields count from 1 and the number is not checked: one outside 1 to 15 reaches outside the
// array.
std::string& Field(FieldValues& values, int field) {
    return values[static_cast<std::size_t>(field - 1)];
}
const std::string& Field(const FieldValues& values, int field) {
    return values[static_cast<std::size_t>(field - 1)];
}

std::string NumberAsShown(std::string_view typed, const FieldDef& def) {
    const auto length = static_cast<std::size_t>(def.length);
    // In "##.##" the point is at index 2, which leaves 2 decimals and 2 integer places. A picture
    // needs at least one place before its point, or the width below zero would wrap.
    const auto point = def.editPicture.find('.');
    std::size_t decimals = point == std::string_view::npos ? 0 : length - point - 1;
    std::size_t integerWidth = length - decimals - 1;
    if (point == std::string_view::npos) {
        decimals = 0;
        integerWidth = length;
    }
    if (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    const std::string value(typed);

    std::string shown;
    if (common::ReadNumber(value) == 0) {
        shown = std::string(integerWidth - 1, ' ') + "0.";
    } else {
        const auto dot = value.find('.');
        const std::size_t p = dot == std::string::npos ? length + 1 : dot + 1;
        std::string integerPart = value.substr(0, p - 1);
        // Surplus digits go from the left: 142.51 becomes "42.51" in "##.##".
        if (integerPart.size() > integerWidth)
            integerPart.erase(0, integerPart.size() - integerWidth);
        shown = std::string(integerWidth - integerPart.size(), ' ') + integerPart + "." +
                (p < value.size() ? value.substr(p) : std::string());
    }
    // The zeros go on first and the cut comes last, so 42.515 ends as "42.51" without rounding. In
    // a field without a point the cut also removes the point: "7." becomes "7".
    shown += std::string(decimals, '0');
    shown.resize(length);
    return shown;
}

}  // namespace

void RaceToFields(const RaceInfo& race, FieldValues& values) {
    Field(values, 1) = race.trackName;
    Field(values, 2) = race.raceDate;
    Field(values, 3) = race.raceDescription;
}

void FieldsToRace(const FieldValues& values, RaceInfo& race) {
    race.trackName = Field(values, 1);
    race.raceDate = Field(values, 2);
    race.raceDescription = Field(values, 3);
}

void DogToFields(const DogForm& dog, FieldValues& values) {
    auto number = [&](int field, double n) { Field(values, field) = common::StandardNumber(n); };
    Field(values, 1) = dog.dogName;
    number(2, dog.lastTime);
    number(3, dog.lastClass);
    number(4, dog.todayClass);
    number(5, dog.boxNumber);
    number(kRailField, dog.railCount);
    number(kWideField, dog.wideCount);
    int turnField = kFirstTurnField;
    for (const auto turn : dog.firstTurn) number(turnField++, turn);
    Field(values, 12) = dog.beatenFavorite;
    Field(values, 13) = dog.topKennel;
    Field(values, 14) = dog.lastRaceDate;
    Field(values, 15) = dog.shipper;
}

void FieldsToDog(const FieldValues& values, DogForm& dog) {
    for (int field = 1; field <= kDogFields; ++field) {
        if (field >= kFirstNumberField && field <= kLastNumberField)
            SetDogNumber(field, common::ReadNumber(Field(values, field)), dog);
        else
            SetDogText(field, Field(values, field), dog);
    }
}

void SetDogNumber(int field, double number, DogForm& dog) {
    const std::int16_t whole = common::RoundToInt16(number);
    switch (field) {
        case 2:
            // The speed is held 0.005 above what was typed; the field shows it cut to two
            // decimals, so storing it again gives the same value.
            dog.lastTime = static_cast<float>(number + 0.005);
            return;
        case 3:
            dog.lastClass = whole;
            return;
        case 4:
            dog.todayClass = whole;
            return;
        case 5:
            dog.boxNumber = whole;
            return;
        case kRailField:
            dog.railCount = whole;
            return;
        case kWideField:
            dog.wideCount = whole;
            return;
        default:
            if (field >= kFirstTurnField && field <= kLastNumberField)
                dog.firstTurn[static_cast<std::size_t>(field - kFirstTurnField)] = whole;
    }
}

void SetDogText(int field, std::string text, DogForm& dog) {
    switch (field) {
        case 1:
            dog.dogName = std::move(text);
            return;
        case 12:
            dog.beatenFavorite = std::move(text);
            return;
        case 13:
            dog.topKennel = std::move(text);
            return;
        case 14:
            dog.lastRaceDate = std::move(text);
            return;
        case 15:
            dog.shipper = std::move(text);
            return;
        default:
            return;
    }
}

std::string FieldAsShown(const FieldDef& def, std::string value) {
    if (def.typeCode == 'N') return NumberAsShown(value, def);
    value.resize(static_cast<std::size_t>(def.length), ' ');
    if ((def.typeCode == 'C' || def.typeCode == 'D') && def.literalCount != 0) {
        int placed = 0;
        // Literals overwrite and do not push characters along: "100187" in a date field becomes
        // "10/18/  ", so a date has to come with its separators in place.
        for (std::size_t i = 0; i < value.size() && placed < def.literalCount; ++i) {
            if (IsPlaceholder(def.editPicture[i])) continue;
            value[i] = def.editPicture[i];
            ++placed;
        }
    }
    return value;
}

}  // namespace forms
