#pragma once
// The records that the handicapper's two forms fill in: the race form and the dog form.
// Texts are held as they stand in their fields, padded with blanks to the field length.
#include <array>
#include <cstdint>
#include <string>

namespace forms {

struct RaceInfo {
    std::string trackName;        // 34 characters
    std::string raceDate;         // "MM/DD/YY"
    std::string raceDescription;  // 56 characters

    bool operator==(const RaceInfo&) const = default;
};

// The rail and wide remarks of a dog's last six races together: the form holds no more.
inline constexpr int kRemarkLimit = 6;

struct DogForm {
    std::string dogName;     // 29 characters: the dog's number, a blank and its name
    float lastTime = 30.0f;  // seconds and hundredths of the last race, plus 0.005
    std::int16_t lastClass = 1;
    std::int16_t todayClass = 1;
    std::int16_t boxNumber = 1;
    std::int16_t railCount = 0;
    std::int16_t wideCount = 0;
    std::array<std::int16_t, 4> firstTurn{1, 1, 1, 1};
    std::string beatenFavorite = "N";
    std::string topKennel = "N";
    std::string lastRaceDate = "10/01/87";
    std::string shipper = "N";

    bool operator==(const DogForm&) const = default;
};

}  // namespace forms
