#include "handicapper/cards/rate_output.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "common/blanks.h"
#include "handicapper/cards/csv_file.h"
#include "handicapper/cards/figure_text.h"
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
    if (text.size() < width) out.append(width - text.size(), ' ');
    return out;
}

// Points won with a plus, points lost with a minus; none with neither.
std::string Signed(int points) {
    return points > 0 ? "+" + std::to_string(points) : std::to_string(points);
}

// Appends the label and the points of a part of the rating as the lines of parts show them:
// the label in a column of `width`, the points right-aligned in three after a blank.
void AddPart(std::string& line, std::string_view label, std::size_t width,
             std::string_view points) {
    line.append(label).append(
        width - label.size() + 1 + (points.size() < 3 ? 3 - points.size() : 0), ' ');
    line.append(points);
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
    // Written into one text, which holds the lines of a race of 16 dogs without growing.
    std::string text;
    text.reserve(512 + 320 * static_cast<std::size_t>(rated.dogs.dogCount));
    text.append(pc::ShownName(file)).append("\n");
    text.append(pc::Utf8Text(RaceHeading(card.race))).append("\n");
    const std::string description = Utf8Padded(card.race.raceDescription);
    if (!description.empty()) text.append(description).append("\n");
    text.append("RANK  DOG                            RATING  LAYOFF  CLASS  SHIP\n");
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const RatingParts& p = rated.partsOf(dog);
        AddInColumn(text, std::to_string(rank), 4);
        text.append("  ").append(Utf8Padded(dog.name, 29)).append("  ");
        AddInColumn(text, std::to_string(dog.rating), 6);
        text.append("  ");
        AddInColumn(text, Layoff(dog), 6);
        text.append("  ");
        AddInColumn(text, std::string_view(&dog.classChange, 1), 5);
        text.append(dog.shipperMark ? "     Y\n" : "\n");
        // Two lines of four parts each, in columns of 13, 11, 15 and 10 for their labels.
        text.append("      ");
        AddPart(text, "base", 13, std::to_string(p.base));
        AddPart(text.append("  "), "speed", 11, Signed(p.speed));
        AddPart(text.append("  "), "class", 15, Signed(p.classScore));
        AddPart(text.append("  "), "box", 10, Signed(p.box));
        AddPart(text.append("\n      "), "running style", 13, Signed(p.runningStyle));
        AddPart(text.append("  "), "early speed", 11, Signed(p.earlySpeed));
        AddPart(text.append("  "), "beaten favorite", 15, Signed(p.beatenFavorite));
        AddPart(text.append("  "), "top kennel", 10, Signed(p.topKennel));
        text.append("\n");
    }
    // The figures of each dog, two blanks apart, each column as wide as its heading or its
    // widest figure; the odds as typed, to the left of theirs.
    constexpr std::array<std::string_view, 5> kHeadings = {"WIN%", "FAIR", "FAIR $2", "BOARD",
                                                           "EDGE"};
    constexpr std::size_t kBoard = 3;
    std::array<std::size_t, kHeadings.size()> width = {5, 4, 7, 7, 5};
    std::vector<std::array<std::string, kHeadings.size()>> figures;
    figures.reserve(static_cast<std::size_t>(rated.dogs.dogCount));
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const wagering::DogValue& value = values[static_cast<std::size_t>(rank - 1)];
        figures.push_back(
            {Printed("%.1f", value.win.chance * 100), wagering::BoardText(value.win.fairOdds),
             wagering::CentsText(value.fairPriceCents), rated.cardDog(rated.dogs.dog(rank)).odds,
             value.board ? EdgeText(value) + "%" : ""});
        for (std::size_t c = 0; c < width.size(); ++c)
            width[c] = std::max(width[c], figures.back()[c].size());
    }
    auto addColumns = [&](const auto& cells) {
        for (std::size_t c = 0; c < width.size(); ++c)
            AddInColumn(text.append("  "), cells[c], width[c], c == kBoard);
    };
    text.append("RANK  ").append(Utf8Padded("DOG", 29));
    addColumns(kHeadings);
    text.append("\n");
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const auto r = static_cast<std::size_t>(rank - 1);
        AddInColumn(text, std::to_string(rank), 4);
        text.append("  ").append(Utf8Padded(dog.name, 29));
        // The figures' trailing blanks cut (of a dog without odds on the board).
        const std::size_t start = text.size();
        addColumns(figures[r]);
        if (values[r].overlay) text.append(" *");
        text.resize(start + common::TrimEnd(std::string_view(text).substr(start)).size());
        text.append("\n");
    }
    return text.append("\n");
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
    const std::string card = TextCell(pc::ShownName(file));
    std::string rows;
    rows.reserve(static_cast<std::size_t>(rated.dogs.dogCount) * (card.size() + 128));
    for (int rank = 1; rank <= rated.dogs.dogCount; ++rank) {
        const DogEntry& dog = rated.dogs.dog(rank);
        const RatingParts& p = rated.partsOf(dog);
        const wagering::DogValue& value = values[static_cast<std::size_t>(rank - 1)];
        AddCsvField(rows, card, true);
        AddCsvField(rows, std::to_string(rank));
        AddCsvField(rows, TextCell(Utf8Padded(dog.name)));
        for (const int points : {static_cast<int>(dog.rating), p.base, p.speed, p.classScore, p.box,
                                 p.runningStyle, p.earlySpeed, p.beatenFavorite, p.topKennel})
            AddCsvField(rows, std::to_string(points));
        AddCsvField(rows, Layoff(dog));
        AddCsvField(rows, std::string_view(&dog.classChange, 1));
        AddCsvField(rows, dog.shipperMark ? "Y" : "N");
        AddCsvField(rows, Printed("%.4f", value.win.chance));
        AddCsvField(rows, wagering::BoardText(value.win.fairOdds));
        AddCsvField(rows, wagering::CentsText(value.fairPriceCents));
        AddCsvField(rows, rated.cardDog(dog).odds);
        AddCsvField(rows, EdgeText(value));
        AddCsvField(rows, value.board ? (value.overlay ? "Y" : "N") : "");
        rows += "\r\n";
    }
    return rows;
}

}  // namespace handicapper
