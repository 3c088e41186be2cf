#include "handicapper/cards/rate_output.h"

#include <cstdio>
#include <vector>

#include "common/blanks.h"
#include "handicapper/cards/csv_file.h"
#include "handicapper/race/race_heading.h"
#include "pc/cp437.h"
#include "pc/shown_name.h"
#include "wagering/money.h"
#include "wagering/tote_board.h"

namespace handicapper {
namespace {

// A text of the PC's characters, cut of its trailing blanks or padded with them to `width`
// characters, in UTF-8.
std::string Utf8Padded(std::string_view text, std::size_t width = 0) {
    text = common::TrimEnd(text);
    std::string out = pc::Utf8Text(text);
    if (text.size() < width) out += std::string(width - text.size(), ' ');
    return out;
}

std::string Printed(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Points won with a plus, points lost with a minus; none with neither.
std::string Signed(int points) {
    return points == 0 ? "0" : Printed("%+d", points);
}

std::string Layoff(const DogEntry& dog) {
    return dog.layoffDays ? std::to_string(*dog.layoffDays) : "";
}

std::string EdgeText(const wagering::DogValue& value) {
    return value.board ? Printed("%+d", value.edgePercent) : "";
}

}  // namespace

std::string RateBetaLine(const BetaInForce& beta, double overlayPercent) {
    return "Win chances at " + BetaInForceText(beta) + "\nOverlay (*): an edge of " +
           Printed("%g", overlayPercent) + "% or more at the board's odds\n\n";
}

std::string RateText(std::string_view file, const RaceCard& card, const RatedCard& rated,
                     const std::vector<wagering::DogValue>& values) {
    std::string text = pc::ShownName(file) + "\n";
    text += pc::Utf8Text(RaceHeading(card.race)) + "\n";
    const std::string description = Utf8Padded(card.race.raceDescription);
    if (!description.empty()) text += description + "\n";
    text += "RANK  DOG                            RATING  LAYOFF  CLASS  SHIP\n";
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const RatingParts& p = rated.partsOf(dog);
        text += Printed("%4d  ", rank) + Utf8Padded(dog.name, 29) +
                Printed("  %6d  %6s  %5c", dog.rating, Layoff(dog).c_str(), dog.classChange) +
                (dog.shipperMark ? "     Y\n" : "\n");
        text += Printed("      %-13s %3d  %-11s %3s  %-15s %3s  %-10s %3s\n", "base", p.base,
                        "speed", Signed(p.speed).c_str(), "class", Signed(p.classScore).c_str(),
                        "box", Signed(p.box).c_str());
        text += Printed("      %-13s %3s  %-11s %3s  %-15s %3s  %-10s %3s\n", "running style",
                        Signed(p.runningStyle).c_str(), "early speed", Signed(p.earlySpeed).c_str(),
                        "beaten favorite", Signed(p.beatenFavorite).c_str(), "top kennel",
                        Signed(p.topKennel).c_str());
    }
    text += "RANK  DOG                             WIN%  FAIR  FAIR $2  BOARD     EDGE\n";
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const wagering::DogValue& value = values[static_cast<std::size_t>(rank - 1)];
        const std::string edge = value.board ? EdgeText(value) + "%" : "";
        const std::string figures =
            Printed("  %5.1f  %4s  %7s  %-7s  %5s%s", value.win.chance * 100,
                    wagering::BoardText(value.win.fairOdds).c_str(),
                    wagering::CentsText(value.fairPriceCents).c_str(),
                    rated.cardDog(dog).odds.c_str(), edge.c_str(), value.overlay ? " *" : "");
        text += Printed("%4d  ", rank) + Utf8Padded(dog.name, 29) +
                std::string(common::TrimEnd(figures)) + "\n";
    }
    return text + "\n";
}

std::string RateCsvHeader() {
    return CsvLine({"card",
                    "rank",
                    "dog",
                    "rating",
                    "base",
                    "speed",
                    "class",
                    "box",
                    "style",
                    "early_speed",
                    "beaten_favorite",
                    "top_kennel",
                    "layoff",
                    "class_change",
                    "shipper",
                    "win_chance",
                    "fair_odds",
                    "fair_price",
                    "odds",
                    "edge",
                    "overlay"});
}

std::string RateCsvRows(std::string_view file, const RatedCard& rated,
                        const std::vector<wagering::DogValue>& values) {
    std::string rows;
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const RatingParts& p = rated.partsOf(dog);
        const wagering::DogValue& value = values[static_cast<std::size_t>(rank - 1)];
        rows += CsvLine({TextCell(pc::ShownName(file)),
                         std::to_string(rank),
                         TextCell(Utf8Padded(dog.name)),
                         std::to_string(dog.rating),
                         std::to_string(p.base),
                         std::to_string(p.speed),
                         std::to_string(p.classScore),
                         std::to_string(p.box),
                         std::to_string(p.runningStyle),
                         std::to_string(p.earlySpeed),
                         std::to_string(p.beatenFavorite),
                         std::to_string(p.topKennel),
                         Layoff(dog),
                         std::string(1, dog.classChange),
                         dog.shipperMark ? "Y" : "N",
                         Printed("%.4f", value.win.chance),
                         wagering::BoardText(value.win.fairOdds),
                         wagering::CentsText(value.fairPriceCents),
                         rated.cardDog(dog).odds,
                         EdgeText(value),
                         value.board ? (value.overlay ? "Y" : "N") : ""});
    }
    return rows;
}

}  // namespace handicapper
