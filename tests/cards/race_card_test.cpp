// Race cards as files: CSV as a spreadsheet writes it, the values of the forms in and out of
// their columns, unknown columns kept, and every value the forms would refuse told by line
// and column.
#include "handicapper/cards/race_card.h"

#include <gtest/gtest.h>

#include <sstream>

#include "forms/record_fields.h"
#include "handicapper/cards/csv_file.h"

namespace {

using handicapper::CardFault;
using handicapper::RaceCard;
using handicapper::ReadCard;

const std::string kHeader =
    "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
    "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,paid";

// Two dogs: the worked example (121), and a declined shipper without a last-race date (72).
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE,";
const std::string kFlash = kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,121,,";
const std::string kSlow = kRace + "2 SLOWPOKE,44.00,4,2,5,1,0,2,3,4,6,Y,N,,Y,N,72,,";

std::string Lines(std::initializer_list<std::string> lines, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& l : lines) text += l + std::string(end);
    return text;
}

RaceCard Read(const std::string& text) {
    RaceCard card;
    CardFault fault;
    EXPECT_TRUE(ReadCard(text, card, fault))
        << fault.line << " " << fault.column << ": " << fault.what;
    return card;
}

TEST(CardCsvTest, QuotesDoubledQuotesAndLineEndsInsideFields) {
    const auto read =
        handicapper::ReadCsv("a,\"b, c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,x\nlast");
    ASSERT_EQ(read.errorLine, 0) << read.error;
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].fields, (std::vector<std::string_view>{"a", "b, c", "say \"hi\""}));
    EXPECT_EQ(read.records[1].fields, (std::vector<std::string_view>{"two\nlines", "", "x"}));
    EXPECT_EQ(read.records[1].line, 2);
    EXPECT_EQ(read.records[2].line, 4) << "the quoted line end counts as a line of the file";

    // What is written reads back as it was.
    const std::vector<std::string> fields{"plain", "a,b", "\"q\"", "cr\r\nlf", ""};
    const auto back = handicapper::ReadCsv(handicapper::CsvLine(fields));
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].fields,
              std::vector<std::string_view>(fields.begin(), fields.end()));

    EXPECT_EQ(handicapper::ReadCsv("a\n\"open\nstill").errorLine, 2);
    EXPECT_EQ(handicapper::ReadCsv("a,\"b\"c\n").error, "text after the closing quote of a field");
}

TEST(CardTest, AByteOrderMarkQuotedFieldsAndCrlfReadAlike) {
    const RaceCard plain = Read(Lines({kHeader, kFlash, kSlow}, "\n"));
    const std::string quoted =
        kRace + R"("1 FLASH","31.50",2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,,,)";
    const RaceCard spreadsheet = Read("\xEF\xBB\xBF" + Lines({kHeader, quoted, kSlow}));
    ASSERT_EQ(spreadsheet.dogs.size(), 2u);
    EXPECT_EQ(handicapper::CardText(spreadsheet), handicapper::CardText(plain));

    const RaceCard commas = Read(Lines(
        {kHeader,
         "SARATOGA,2026-12-24,\"FIFTH RACE, 5/16 MILE\",\"1 FLASH, THE\",31.50,2,3,1,2,0,1,2,3,5,"
         "N,Y,2026-12-14,N,Y,,,"}));
    EXPECT_EQ(commas.race.raceDescription.substr(0, 21), "FIFTH RACE, 5/16 MILE");
    EXPECT_EQ(commas.dogs.at(0).form.dogName.substr(0, 12), "1 FLASH, THE");
}

TEST(CardTest, TheFormsValuesAsTheFormsHoldThem) {
    const RaceCard card = Read(Lines({kHeader, kFlash, kSlow}));
    EXPECT_EQ(card.race.trackName, "SARATOGA" + std::string(26, ' '));
    EXPECT_EQ(card.race.raceDate, "12/24/26");
    ASSERT_EQ(card.dogs.size(), 2u);
    const forms::DogForm& f = card.dogs[0].form;
    EXPECT_EQ(f.dogName, "1 FLASH" + std::string(22, ' '));
    EXPECT_FLOAT_EQ(f.lastTime, 31.505f);
    EXPECT_EQ(f.lastClass, 2);
    EXPECT_EQ(f.todayClass, 3);
    EXPECT_EQ(f.boxNumber, 1);
    EXPECT_EQ(f.railCount, 2);
    EXPECT_EQ(f.firstTurn, (std::array<std::int16_t, 4>{1, 2, 3, 5}));
    EXPECT_EQ(f.topKennel, "Y");
    EXPECT_EQ(f.lastRaceDate, "12/14/26");
    EXPECT_TRUE(card.dogs[0].listed);
    EXPECT_EQ(card.dogs[1].form.lastRaceDate, "  /  /  ");
    EXPECT_FALSE(card.dogs[1].listed);

    // Written again, the card is the same text, with each rating computed.
    EXPECT_EQ(handicapper::CardText(card), Lines({kHeader, kFlash, kSlow}));

    // Letters in either case, as the form would take them typed.
    const RaceCard lower =
        Read(Lines({kHeader,
                    "saratoga,2026-12-24,fifth race 5/16 mile,1 flash,31.5,2,3,1,2,0,1,2,3,5,n,y,"
                    "2026-12-14,n,y,,,"}));
    EXPECT_EQ(handicapper::CardText(lower), Lines({kHeader, kFlash}));
}

TEST(CardTest, ARaceWithoutDogsIsOneRowOfTheRace) {
    RaceCard card;
    card.race = {"SARATOGA", "12/24/26", "FIFTH RACE"};
    const std::string text = handicapper::CardText(card);
    EXPECT_EQ(text, Lines({kHeader, "SARATOGA,2026-12-24,FIFTH RACE,,,,,,,,,,,,,,,,,,,"}));
    const RaceCard back = Read(text);
    EXPECT_TRUE(back.dogs.empty());
    EXPECT_EQ(back.race.trackName.substr(0, 9), "SARATOGA ");

    // A race left without a date.
    card.race.raceDate = "  /  /  ";
    EXPECT_EQ(Read(handicapper::CardText(card)).race.raceDate, "  /  /  ");
}

// A spreadsheet saves the empty rows of its sheet, as many cells as its columns.
TEST(CardTest, RowsWhoseEveryCellIsEmptyAreSkipped) {
    const std::string empty22(21, ',');
    const RaceCard card =
        Read(Lines({kHeader, kFlash, ",,,,", empty22, kSlow, empty22 + ",,,", " , ,"}));
    ASSERT_EQ(card.dogs.size(), 2u);
    EXPECT_EQ(card.dogs[1].line, 5);
    EXPECT_EQ(handicapper::CardText(card), Lines({kHeader, kFlash, kSlow}));
    // Only empty rows: still no race.
    CardFault fault;
    RaceCard none;
    EXPECT_FALSE(ReadCard(Lines({kHeader, empty22, ",,"}), none, fault));
    EXPECT_EQ(handicapper::FaultMessage("x.csv", fault), "x.csv:2: no row holds the race");
}

// A text a spreadsheet would run as a formula is written with an apostrophe before it, and
// read back as typed; a typed apostrophe before such a text is kept by a second one.
TEST(CardTest, TextsThatASpreadsheetWouldRunAreGuardedAndReadBackAsTyped) {
    const struct {
        std::string typed, cell;
    } cases[] = {
        {"=2+3", "'=2+3"},
        {"+1 FLASH", "'+1 FLASH"},
        {"-5 WIDE", "'-5 WIDE"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"'=2+3", "''=2+3"},
        {"''-1", "'''-1"},
        {"O'BRIEN", "O'BRIEN"},
        {"'O'BRIEN", "'O'BRIEN"},
        {"'", "'"},
        {"1 =FLASH", "1 =FLASH"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handicapper::TextCell(c.typed), c.cell) << c.typed;
        EXPECT_EQ(handicapper::TextOfCell(c.cell), c.typed) << c.cell;
        if (c.typed.empty()) continue;
        // Through a card: the dog's name in the file and on the form.
        RaceCard card = Read(Lines({kHeader, kFlash}));
        card.dogs[0].form.dogName = c.typed + std::string(29 - c.typed.size(), ' ');
        const std::string text = handicapper::CardText(card);
        EXPECT_NE(text.find(",FIFTH RACE 5/16 MILE," + c.cell + ",31.50,"), std::string::npos)
            << text;
        EXPECT_EQ(Read(text).dogs[0].form.dogName.substr(0, c.typed.size()), c.typed);
    }
    // A tab or a carriage return would be guarded too, where a text holds one (a file's name).
    EXPECT_EQ(handicapper::TextCell("\tx"), "'\tx");
    EXPECT_EQ(handicapper::TextCell("\rx"), "'\rx");
}

TEST(CardTest, ColumnsTheProgramDoesNotKnowAreKeptInTheirPlaces) {
    std::string header = kHeader;
    header.insert(header.find(",last_time"), ",notes");
    header += ",tip";
    auto row = [](std::string r, const std::string& note, const std::string& tip) {
        return r.insert(r.find(",31.50") == std::string::npos ? r.find(",44.00") : r.find(",31.50"),
                        "," + note) +
               "," + tip;
    };
    const std::string text =
        Lines({header, row(kFlash, "\"fast, early\"", "5-2"), row(kSlow, "", "8-1")});
    RaceCard card = Read(text);
    EXPECT_EQ(handicapper::CardText(card), text);
    EXPECT_EQ(card.dogs[0].otherValues, (std::vector<std::string>{"fast, early", "5-2"}));

    // A dog added to the card gets the other columns empty.
    card.dogs.push_back(card.dogs[1]);
    card.dogs.back().otherValues.clear();
    EXPECT_TRUE(handicapper::CardText(card).ends_with(",,,\r\n")) << handicapper::CardText(card);

    // A card of the race alone keeps them on its row, and a dog added takes them.
    std::vector<std::string> raceAlone(24);
    raceAlone[0] = "SARATOGA";
    raceAlone[1] = "2026-12-24";
    raceAlone[4] = "wet, heavy";  // notes
    raceAlone[23] = "rain";       // tip
    const std::string aloneText = Lines({header}) + handicapper::CsvLine(raceAlone);
    RaceCard alone = Read(aloneText);
    EXPECT_TRUE(alone.dogs.empty());
    EXPECT_EQ(handicapper::CardText(alone), aloneText);
    alone.dogs.push_back(card.dogs.back());
    const std::string withDog = handicapper::CardText(alone);
    EXPECT_NE(withDog.find("SARATOGA,2026-12-24,,2 SLOWPOKE,\"wet, heavy\",44.00,"),
              std::string::npos)
        << withDog;
    EXPECT_TRUE(withDog.ends_with(",rain\r\n")) << withDog;
}

// The board's odds: a card without the column reads as before and is written as before
// until a dog has odds; then the column comes after the others the program knows, before
// the user's own, and the odds read back as typed.
TEST(CardTest, OddsAreKeptAsTypedAfterTheColumnsTheProgramKnows) {
    const std::string text = Lines({kHeader + ",notes", kFlash + ",quick", kSlow + ","});
    RaceCard card = Read(text);
    EXPECT_EQ(handicapper::CardText(card), text);
    card.dogs[1].odds = "5/2";
    const std::string withOdds = handicapper::CardText(card);
    EXPECT_EQ(withOdds, Lines({kHeader + ",odds,notes", kFlash + ",,quick", kSlow + ",5/2,"}));
    RaceCard again =
        Read(Lines({kHeader + ",odds,notes", kFlash + ", evens ,quick", kSlow + ",5/2,"}));
    EXPECT_EQ(again.dogs[0].odds, "evens");
    EXPECT_EQ(again.dogs[1].odds, "5/2");
    EXPECT_EQ(again.dogs[0].otherValues, std::vector<std::string>{"quick"});

    const struct {
        std::string odds, message;
    } faults[] = {
        {"5-0", "x.csv:3: column odds: \"5-0\" is not odds: the second number is 0"},
        {"abc", "x.csv:3: column odds: \"abc\" is not odds: use 5-2, 5/2, EVENS, 3.50 or +250"},
        {"-50", "x.csv:3: column odds: \"-50\" is not odds: a moneyline is at least 100"},
    };
    for (const auto& f : faults) {
        RaceCard bad;
        CardFault fault;
        EXPECT_FALSE(
            ReadCard(Lines({kHeader + ",odds", kFlash + ",", kSlow + "," + f.odds}), bad, fault));
        EXPECT_EQ(handicapper::FaultMessage("x.csv", fault), f.message);
    }
}

// The base card with one cell of one row changed (row 1 is the first dog).
std::string WithCell(int row, const std::string& column, const std::string& value) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : {kHeader, kFlash, kSlow}) {
        const auto read = handicapper::ReadCsv(line);
        rows.emplace_back(read.records.at(0).fields.begin(), read.records.at(0).fields.end());
    }
    std::size_t c = 0;
    while (rows[0][c] != column) ++c;
    rows.at(static_cast<std::size_t>(row)).at(c) = value;
    std::string text;
    for (const auto& r : rows) text += handicapper::CsvLine(r);
    return text;
}

TEST(CardTest, BadCardsAreToldByLineAndColumn) {
    std::string seventeen = kHeader + "\n";
    for (int i = 0; i < 17; ++i) seventeen += kFlash + "\n";
    std::string declinedToo = kHeader + "\n" + kSlow + "\n";
    for (int i = 0; i < 16; ++i) declinedToo += kFlash + "\n";
    std::string header = kHeader;
    const struct {
        std::string text, message;
    } cases[] = {
        {WithCell(1, "box", "10"), "x.csv:2: column box: \"10\" is above the maximum of 9"},
        {WithCell(2, "box", "0"), "x.csv:3: column box: \"0\" is below the minimum of 1"},
        {WithCell(1, "last_time", "61.00"),
         "x.csv:2: column last_time: \"61.00\" is above the maximum of 59.99"},
        {WithCell(1, "last_time", "29.99"),
         "x.csv:2: column last_time: \"29.99\" is below the minimum of 30.00"},
        {WithCell(1, "last_time", "31.505"),
         "x.csv:2: column last_time: \"31.505\" has more than 2 decimals"},
        {WithCell(1, "last_time", "fast"), "x.csv:2: column last_time: \"fast\" is not a number"},
        {WithCell(1, "last_time", ""), "x.csv:2: column last_time: \"\" is not a number"},
        {WithCell(1, "rail", "1.5"), "x.csv:2: column rail: \"1.5\" is not a whole number"},
        {WithCell(1, "turn4", "-1"), "x.csv:2: column turn4: \"-1\" is not a number"},
        {WithCell(1, "rail", "4") + kRace + "3 WIDE,31.50,2,3,1,4,3,1,2,3,5,N,Y,,N,Y,,,\r\n",
         "x.csv:4: column wide: rail and wide remarks together are more than 6"},
        {WithCell(1, "date", "2026-02-30"),
         "x.csv:2: column date: \"2026-02-30\" has no such day in its month"},
        {WithCell(1, "last_raced", "2025-02-29"),
         "x.csv:2: column last_raced: \"2025-02-29\" has no such day in its month"},
        {WithCell(1, "last_raced", "2026-13-01"),
         "x.csv:2: column last_raced: \"2026-13-01\" has no such month"},
        {WithCell(1, "last_raced", "14.12.26"),
         "x.csv:2: column last_raced: \"14.12.26\" is not a date of the forms YYYY-MM-DD, "
         "YYYY/MM/DD, MM/DD/YYYY or MM/DD/YY"},
        {WithCell(1, "last_raced", "1986-12-31"),
         "x.csv:2: column last_raced: \"1986-12-31\" is outside the years 1987 to 2086 that "
         "two-digit years name"},
        {WithCell(2, "date", "2026-12-25"),
         "x.csv:3: column date: \"2026-12-25\" differs from the race's \"2026-12-24\" on the first "
         "row"},
        {WithCell(1, "beaten_favorite", "X"),
         "x.csv:2: column beaten_favorite: \"X\" is not Y or N"},
        {WithCell(2, "listed", ""), "x.csv:3: column listed: \"\" is not Y or N"},
        {WithCell(1, "dog", std::string(30, 'A')),
         "x.csv:2: column dog: is longer than the form's 29 characters"},
        {WithCell(1, "dog", "1 FLA\xE2\x82\xAC"),
         "x.csv:2: column dog: holds a character the PC cannot show (U+20AC)"},
        {WithCell(1, "dog", "1 FLA\xFF"), "x.csv:2: column dog: is not UTF-8 text"},
        // The glyphs of a form feed, an escape and a delete; and a tab as it is.
        {WithCell(1, "dog", "1 FL\xE2\x99\x80SH"),
         "x.csv:2: column dog: holds a control character (U+2640)"},
        {WithCell(2, "dog", "\xE2\x86\x90[2J"),
         "x.csv:3: column dog: holds a control character (U+2190)"},
        {WithCell(1, "description", "FIFTH \xE2\x8C\x82"),
         "x.csv:2: column description: holds a control character (U+2302)"},
        {WithCell(1, "track", "SARA\tTOGA"),
         "x.csv:2: column track: holds a control character (U+0009)"},
        {WithCell(1, "fin", "0"), "x.csv:2: column fin: \"0\" is not a finish from 1 to 9"},
        {WithCell(1, "fin", "10"), "x.csv:2: column fin: \"10\" is not a finish from 1 to 9"},
        {WithCell(1, "paid", "7.405"),
         "x.csv:2: column paid: \"7.405\" is not a payoff in dollars and cents"},
        {seventeen, "x.csv:18: column listed: a dog listed after 16, the most a race lists"},
        {Lines({header.replace(header.find("box,"), 4, ""), kFlash}),
         "x.csv:1: column box: missing"},
        {Lines({kHeader + ",dog", kFlash + ","}), "x.csv:1: column dog: appears twice"},
        {Lines({kHeader, kFlash.substr(0, kFlash.rfind(','))}),
         "x.csv:2: 21 fields where the header has 22"},
        {Lines({kHeader, kRace + "\"1 FLASH,31.50"}), "x.csv:2: a quoted field is not closed"},
        {"", "x.csv:1: the file is empty: no header row"},
        {Lines({kHeader}), "x.csv:2: no row holds the race"},
    };
    for (const auto& c : cases) {
        RaceCard card;
        CardFault fault;
        EXPECT_FALSE(ReadCard(c.text, card, fault)) << c.message;
        EXPECT_EQ(handicapper::FaultMessage("x.csv", fault), c.message) << c.text;
    }
    // Sixteen listed dogs and a declined one are a race.
    RaceCard card;
    CardFault fault;
    EXPECT_TRUE(ReadCard(declinedToo, card, fault)) << fault.what;
    EXPECT_EQ(card.dogs.size(), 17u);
    // A letter of the upper codes is no control code: it prints as itself.
    ASSERT_TRUE(ReadCard(WithCell(1, "dog", "1 \u00C9CLAIR"), card, fault)) << fault.what;
    EXPECT_EQ(card.dogs.at(0).form.dogName.substr(0, 9), std::string("1 \x90") + "CLAIR ");
}

TEST(CardTest, PayoffsInCents) {
    EXPECT_EQ(handicapper::PayoffCents("7.40"), 740);
    EXPECT_EQ(handicapper::PayoffCents("$12"), 1200);
    EXPECT_EQ(handicapper::PayoffCents("2.1"), 210);
    EXPECT_EQ(handicapper::PayoffCents(".80"), 80);
    for (const char* bad : {"", "0", "0.00", "7.405", "7,40", "-3", "$", "abc"})
        EXPECT_FALSE(handicapper::PayoffCents(bad)) << bad;
}

}  // namespace
