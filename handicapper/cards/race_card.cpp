#include "handicapper/cards/race_card.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "common/blanks.h"
#include "common/number_form.h"
#include "forms/field_checks.h"
#include "forms/record_fields.h"
#include "forms/screen_catalogue.h"
#include "handicapper/cards/card_date.h"
#include "handicapper/cards/csv_file.h"
#include "handicapper/race/day_number.h"
#include "handicapper/race/dog_list.h"
#include "handicapper/race/rating.h"
#include "pc/cp437.h"
#include "pc/shown_name.h"
#include "wagering/odds.h"

namespace handicapper {
namespace {

// The columns by their place in kCardColumns.
enum Column : std::size_t {
    kTrack,
    kDate,
    kDescription,
    kDog,  // the dog form's fields 1 to 15 follow in their order, from the dog's name
    kFirstAtTrack = kDog + 14,
    kListed,
    kRating,
    kFin,
    kPaid,
    kOdds,  // the one column a card may be without
};
static_assert(kOdds + 1 == kCardColumns.size());
static_assert(kCardColumns[kFirstAtTrack] == "first_at_track");

// The race form's fields 1 to 3 are the track, the date and the description; both forms'
// monochrome and colour screens check alike.
const forms::FieldDef& RaceField(std::size_t column) {
    return forms::CatalogueEntry(5).fields[column - kTrack];
}
const forms::FieldDef& DogField(std::size_t column) {
    return forms::CatalogueEntry(1).fields[column - kDog];
}

std::string Quoted(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

// The PC's characters of a UTF-8 text; false with what is wrong. The glyphs of the control
// codes (the smileys, arrows and notes of 1 to 31, the house of 127) are refused as the form
// refuses those keys: printed, they would be a form feed, an escape sequence or a line end in
// the middle of the report. The upper 128 codes print as themselves and are kept.
bool Cp437Of(std::string_view utf8, std::string& text, std::string& what) {
    // Printable ASCII is the PC's own, and most texts are nothing else.
    if (std::ranges::all_of(utf8, [](char c) { return c >= 0x20 && c < 0x7F; })) {
        text.assign(utf8);
        return true;
    }
    text.clear();
    while (!utf8.empty()) {
        const auto ch = pc::TakeUtf8(utf8);
        if (!ch) {
            what = "is not UTF-8 text";
            return false;
        }
        const auto code = pc::UnicodeToCp437(*ch);
        auto u = [&] {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*ch));
            return std::string(name);
        };
        if (*ch < 0x20 || *ch == 0x7F || (code && (*code < 0x20 || *code == 0x7F))) {
            what = "holds a control character (" + u() + ")";
            return false;
        }
        if (!code) {
            what = "holds a character the PC cannot show (" + u() + ")";
            return false;
        }
        text += static_cast<char>(*code);
    }
    return true;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with a point and decimals, or without.
bool IsDecimal(std::string_view text, std::size_t& decimals) {
    const auto point = text.find('.');
    decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    if (point == std::string_view::npos) return AllDigits(text);
    const auto whole = text.substr(0, point), fraction = text.substr(point + 1);
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction)) &&
           !(whole.empty() && fraction.empty());
}

// A limit as its field would show it: 59.99, not the single-precision 59.9900016784668.
std::string LimitText(const forms::FieldDef& def, float limit) {
    return std::string(common::Trim(forms::FieldAsShown(def, common::StandardNumber(limit))));
}

// The words for a value the field check refuses.
std::string Refusal(forms::ValueFault fault, const forms::FieldDef& def, std::string_view cell) {
    using forms::ValueFault;
    const std::string value = Quoted(cell);
    switch (fault) {
        case ValueFault::aboveMaximum:
            return value + " is above the maximum of " + LimitText(def, def.maximum);
        case ValueFault::belowMinimum:
            return value + " is below the minimum of " + LimitText(def, def.minimum);
        case ValueFault::badMonth:
            return value + " has no such month";
        case ValueFault::badDay:
            return value + " has no such day in its month";
        case ValueFault::outsideRange:
            return value + " is not between " + forms::DateLimitText(def.minimum) + " and " +
                   forms::DateLimitText(def.maximum);
        case ValueFault::none:
            break;
    }
    return "";
}

// A Y/N cell in either case as "Y" or "N"; false with what is wrong.
bool YesNoOf(std::string_view cell, std::string& value, std::string& what) {
    const char answer = cell.size() == 1 ? forms::CaseForPicture('U', cell[0]) : '\0';
    if (answer != 'Y' && answer != 'N') {
        what = Quoted(cell) + " is not Y or N";
        return false;
    }
    value.assign(1, answer);
    return true;
}

// The number of a card's cell for a numeric field, as the field would read it when the user
// leaves it; false with what is wrong.
bool NumberOf(const forms::FieldDef& def, std::string_view cell, double& number,
              std::string& what) {
    cell = common::Trim(cell);
    if (cell.size() <= 2 && AllDigits(cell)) {
        // One digit or two, as nearly every number of a card: a whole number at once.
        number = cell.size() == 1 ? cell[0] - '0' : (cell[0] - '0') * 10 + (cell[1] - '0');
    } else {
        const auto point = def.editPicture.find('.');
        const std::size_t places =
            point == std::string_view::npos ? 0 : def.editPicture.size() - point - 1;
        std::size_t decimals = 0;
        if (!IsDecimal(cell, decimals)) {
            what = Quoted(cell) + " is not a number";
            return false;
        }
        if (decimals > places) {
            what = Quoted(cell) + (places == 0
                                       ? " is not a whole number"
                                       : " has more than " + std::to_string(places) + " decimals");
            return false;
        }
        number = common::ReadNumber(cell);
    }
    const forms::ValueFault fault = forms::CheckNumber(def, number);
    if (fault == forms::ValueFault::none) return true;
    what = Refusal(fault, def, cell);
    return false;
}

// The value of a card's cell as a field other than a numeric one holds it; false with what is
// wrong.
bool FieldValueOf(const forms::FieldDef& def, std::string_view cell, std::string& value,
                  std::string& what) {
    if (def.typeCode == 'C') {
        if (!Cp437Of(common::TrimEnd(TextOfCell(cell)), value, what)) return false;
        if (value.size() > static_cast<std::size_t>(def.length)) {
            what = "is longer than the form's " + std::to_string(def.length) + " characters";
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i)
            value[i] = forms::CaseForPicture(def.editPicture[i], value[i]);
        value = forms::FieldAsShown(def, std::move(value));
        return true;
    }
    cell = common::Trim(cell);
    if (def.typeCode == 'Y') return YesNoOf(cell, value, what);
    if (!CardDate(cell, value, what)) return false;
    const forms::ValueFault fault = forms::CheckValue(def, value);
    if (fault != forms::ValueFault::none) {
        what = Refusal(fault, def, cell);
        return false;
    }
    value = forms::FieldAsShown(def, std::move(value));
    return true;
}

// The card's cell of a field value.
std::string CellOf(const forms::FieldDef& def, const std::string& value) {
    switch (def.typeCode) {
        case 'C':
            return TextCell(pc::Utf8Text(common::TrimEnd(value)));
        case 'N':
            return std::string(common::Trim(forms::FieldAsShown(def, value)));
        case 'D':
            return IsoDate(value);
        default:
            return std::string(common::Trim(value));
    }
}

std::string YesNo(bool yes) {
    return yes ? "Y" : "N";
}

// The cells of the known columns for a dog of the race, or for the race alone.
std::array<std::string, kCardColumns.size()> KnownCells(const forms::RaceInfo& race,
                                                        const CardDog* dog) {
    std::array<std::string, kCardColumns.size()> cells;
    forms::FieldValues values;
    forms::RaceToFields(race, values);
    for (std::size_t c = kTrack; c <= kDescription; ++c) cells[c] = CellOf(RaceField(c), values[c]);
    if (!dog) return cells;
    forms::DogToFields(dog->form, values);
    for (std::size_t c = kDog; c <= kFirstAtTrack; ++c)
        cells[c] = CellOf(DogField(c), values[c - kDog]);
    cells[kListed] = YesNo(dog->listed);
    cells[kRating] = std::to_string(ComputeRating(dog->form));
    cells[kFin] = dog->fin;
    cells[kPaid] = dog->paid;
    cells[kOdds] = dog->odds;
    return cells;
}

bool IsFinish(std::string_view cell) {
    return cell.empty() || (cell.size() == 1 && cell[0] >= '1' && cell[0] <= '9');
}

}  // namespace

bool ReadCard(std::string_view text, RaceCard& card, CardFault& fault) {
    auto fail = [&](int line, std::string column, std::string what) {
        fault = {line, std::move(column), std::move(what)};
        return false;
    };
    const CsvRead csv = ReadCsv(text);
    if (csv.errorLine) return fail(csv.errorLine, "", csv.error);
    if (csv.records.empty()) return fail(1, "", "the file is empty: no header row");

    // Where each known column stands in the card, and which columns are the others.
    const CsvRecord& header = csv.records.front();
    std::array<std::optional<std::size_t>, kCardColumns.size()> at;
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = header.fields[i];
        // A card as the program writes it has the known columns first, in their order.
        std::size_t known = i < kCardColumns.size() && kCardColumns[i] == name ? i : 0;
        while (known < kCardColumns.size() && kCardColumns[known] != name) ++known;
        if (known == kCardColumns.size()) {
            for (const std::size_t o : others)
                if (header.fields[o] == name)
                    return fail(header.line, std::string(name), "appears twice");
            others.push_back(i);
            continue;
        }
        if (at[known]) return fail(header.line, std::string(name), "appears twice");
        at[known] = i;
    }
    for (std::size_t c = 0; c < kCardColumns.size(); ++c)
        if (!at[c] && c != kOdds) return fail(header.line, std::string(kCardColumns[c]), "missing");

    card = RaceCard{};
    card.columns.assign(header.fields.begin(), header.fields.end());
    card.dogs.reserve(csv.records.size() - 1);
    const CsvRecord* first = nullptr;
    int listed = 0;
    std::string what;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& row = csv.records[r];
        // A spreadsheet saves the empty rows of its sheet below the card (",,,,"), as many
        // cells as the sheet's columns.
        if (std::all_of(row.fields.begin(), row.fields.end(),
                        [](std::string_view f) { return common::Trim(f).empty(); }))
            continue;
        if (row.fields.size() != header.fields.size())
            return fail(row.line, "",
                        std::to_string(row.fields.size()) + " fields where the header has " +
                            std::to_string(header.fields.size()));
        auto cell = [&](std::size_t c) { return at[c] ? row.fields[*at[c]] : std::string_view(); };
        auto name = [](std::size_t c) { return std::string(kCardColumns[c]); };

        if (!first) {
            first = &row;
            forms::FieldValues values;
            for (std::size_t c = kTrack; c <= kDescription; ++c)
                if (!FieldValueOf(RaceField(c), cell(c), values[c], what))
                    return fail(row.line, name(c), what);
            forms::FieldsToRace(values, card.race);
        } else {
            for (std::size_t c = kTrack; c <= kDescription; ++c)
                if (cell(c) != first->fields[*at[c]])
                    return fail(row.line, name(c),
                                Quoted(cell(c)) + " differs from the race's " +
                                    Quoted(first->fields[*at[c]]) + " on the first row");
        }

        // A row of the race alone, kept while the race has no dogs.
        bool noDog = true;
        for (std::size_t c = kDog; c <= kOdds; ++c) noDog = noDog && cell(c).empty();
        if (noDog) {
            card.otherValues.clear();
            for (const std::size_t o : others) card.otherValues.emplace_back(row.fields[o]);
            continue;
        }

        // Each value into the dog's record as the form would take it: a number as the number
        // its field reads as, the others as their fields hold them.
        CardDog dog;
        for (std::size_t c = kDog; c <= kFirstAtTrack; ++c) {
            const forms::FieldDef& def = DogField(c);
            const int field = static_cast<int>(c - kDog) + 1;
            double number = 0;
            std::string value;
            if (def.typeCode == 'N' ? !NumberOf(def, cell(c), number, what)
                                    : !FieldValueOf(def, cell(c), value, what))
                return fail(row.line, name(c), what);
            if (def.typeCode == 'N')
                forms::SetDogNumber(field, number, dog.form);
            else
                forms::SetDogText(field, std::move(value), dog.form);
        }
        if (dog.form.railCount + dog.form.wideCount > forms::kRemarkLimit)
            return fail(row.line, "wide",
                        "rail and wide remarks together are more than " +
                            std::to_string(forms::kRemarkLimit));

        std::string yesNo;
        if (!YesNoOf(common::Trim(cell(kListed)), yesNo, what))
            return fail(row.line, name(kListed), what);
        dog.listed = yesNo == "Y";
        if (dog.listed && ++listed > kMaxDogs)
            return fail(
                row.line, name(kListed),
                "a dog listed after " + std::to_string(kMaxDogs) + ", the most a race lists");

        dog.fin = common::Trim(cell(kFin));
        if (!IsFinish(dog.fin))
            return fail(row.line, name(kFin), Quoted(dog.fin) + " is not a finish from 1 to 9");
        dog.paid = common::Trim(cell(kPaid));
        if (!dog.paid.empty() && !PayoffCents(dog.paid))
            return fail(row.line, name(kPaid),
                        Quoted(dog.paid) + " is not a payoff in dollars and cents");
        dog.odds = common::Trim(cell(kOdds));
        if (!dog.odds.empty()) {
            const auto odds = wagering::ReadOdds(dog.odds);
            if (!odds.ok()) return fail(row.line, name(kOdds), odds.fault);
        }
        for (const std::size_t o : others) dog.otherValues.emplace_back(row.fields[o]);
        dog.line = row.line;
        card.dogs.push_back(std::move(dog));
    }
    if (!first) return fail(header.line + 1, "", "no row holds the race");
    return true;
}

namespace {

// The card's header, with the column odds after the last column the program knows where
// the card was without it and a dog now has odds; the columns of the user stay in place.
std::vector<std::string> ColumnsToWrite(const RaceCard& card) {
    std::vector<std::string> columns = card.columns;
    const bool hasOdds =
        std::find(columns.begin(), columns.end(), kCardColumns[kOdds]) != columns.end();
    const bool anyOdds = std::any_of(card.dogs.begin(), card.dogs.end(),
                                     [](const CardDog& dog) { return !dog.odds.empty(); });
    if (hasOdds || !anyOdds) return columns;
    auto known = [](const std::string& column) {
        return std::find(kCardColumns.begin(), kCardColumns.end(), column) != kCardColumns.end();
    };
    const auto lastKnown = std::find_if(columns.rbegin(), columns.rend(), known).base();
    columns.insert(lastKnown, std::string(kCardColumns[kOdds]));
    return columns;
}

}  // namespace

std::string CardText(const RaceCard& card) {
    const std::vector<std::string> columns = ColumnsToWrite(card);
    std::string text = CsvLine(columns);
    auto row = [&](const CardDog* dog) {
        const auto known = KnownCells(card.race, dog);
        // A dog read from the card has a value for each other column; one the program added
        // has none, and the race's are its own.
        const std::vector<std::string>& others =
            dog && !dog->otherValues.empty() ? dog->otherValues : card.otherValues;
        std::vector<std::string> cells;
        std::size_t other = 0;
        for (const std::string& column : columns) {
            std::size_t c = 0;
            while (c < kCardColumns.size() && kCardColumns[c] != column) ++c;
            if (c < kCardColumns.size())
                cells.push_back(known[c]);
            else
                cells.push_back(other < others.size() ? others[other] : "");
            if (c == kCardColumns.size()) ++other;
        }
        text += CsvLine(cells);
    };
    if (card.dogs.empty()) row(nullptr);
    for (const CardDog& dog : card.dogs) row(&dog);
    return text;
}

std::optional<std::int64_t> PayoffCents(std::string_view paid) {
    if (paid.starts_with('$')) paid.remove_prefix(1);
    std::size_t decimals = 0;
    if (!IsDecimal(paid, decimals) || decimals > 2 || paid.size() > 9) return std::nullopt;
    const auto point = paid.find('.');
    const std::string whole(paid.substr(0, point));
    std::string cents(point == std::string_view::npos ? "" : paid.substr(point + 1));
    cents.resize(2, '0');
    const std::int64_t value = (whole.empty() ? 0 : std::stoll(whole)) * 100 + std::stoll(cents);
    if (value <= 0) return std::nullopt;
    return value;
}

std::string FaultMessage(std::string_view file, const CardFault& fault) {
    std::string message = pc::ShownName(file);
    if (fault.line) message += ":" + std::to_string(fault.line);
    message += ": ";
    if (!fault.column.empty()) message += "column " + fault.column + ": ";
    return message + fault.what;
}

}  // namespace handicapper
