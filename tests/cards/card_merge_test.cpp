// A card changed in its file while the program had it: what the program changed and what the
// file holds put together, or refused where one of them would be lost.
#include "handicapper/cards/card_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/cards/card_lines.h"

namespace {

using handicapper::CardFault;
using handicapper::RaceCard;

using cards_testing::Lines;
const std::string& kHeader = cards_testing::kCardHeader;
const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE,";

// The worked example from box 1 (121); from box 5 group B gives +15 for two rail remarks and
// no box bonus (105); from box 8 the bonus stays and the running style goes (95).
std::string Flash(int box, char listed = 'Y', const std::string& results = ",") {
    const int rating = box == 1 ? 121 : box == 5 ? 105 : 95;
    return kRace + "1 FLASH,31.50,2,3," + std::to_string(box) + ",2,0,1,2,3,5,N,Y,2026-12-14,N," +
           listed + "," + std::to_string(rating) + "," + results;
}
std::string Slow(char listed = 'N') {
    return kRace + "2 SLOWPOKE,44.00,4,2,5,1,0,2,3,4,6,Y,N,,Y," + listed + ",72,,";
}
std::string Dog(const std::string& name, char listed = 'Y') {
    return kRace + name + ",31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N," + listed + ",121,,";
}

RaceCard Read(const std::string& text) {
    RaceCard card;
    CardFault fault;
    EXPECT_TRUE(handicapper::ReadCard(text, card, fault))
        << fault.line << " " << fault.column << ": " << fault.what << "\n"
        << text;
    return card;
}

// The program's change to a card: a dog's box, whether it is listed, or a dog added.
std::function<void(RaceCard&)> Box(std::size_t dog, std::int16_t box) {
    return [=](RaceCard& c) { c.dogs[dog].form.boxNumber = box; };
}
std::function<void(RaceCard&)> Listed(std::size_t dog) {
    return [=](RaceCard& c) { c.dogs[dog].listed = true; };
}
std::function<void(RaceCard&)> Odds(std::size_t dog, const std::string& odds) {
    return [=](RaceCard& c) { c.dogs[dog].odds = odds; };
}
std::function<void(RaceCard&)> Added(const std::string& name) {
    return [=](RaceCard& c) { c.dogs.push_back(Read(Lines({kHeader, Dog(name)})).dogs[0]); };
}

TEST(CardMergeTest, WhatEachChangedIsKeptOrNothingIsMerged) {
    std::string fifteen = kHeader + "\r\n";
    for (int n = 1; n <= 15; ++n) fifteen += Dog(std::to_string(n) + " DOG") + "\r\n";
    const std::string race = kRace + std::string(18, ',');
    const struct Case {
        const char* what;
        std::string base;
        std::function<void(RaceCard&)> ours;
        std::string theirs;
        std::optional<std::string> merged;  // none: refused
    } cases[] = {
        {"the file's results and a column of the user's, the program's new box",
         Lines({kHeader, Flash(1), Slow()}), Box(0, 8),
         Lines({kHeader + ",notes", Flash(1, 'Y', "1,4.20,fast"), Slow() + ","}),
         Lines({kHeader + ",notes", Flash(8, 'Y', "1,4.20,fast"), Slow() + ","})},
        {"a dog added by each, the program's first", Lines({kHeader, Flash(1)}), Added("3 ALPHA"),
         Lines({kHeader, Flash(1), Dog("4 BETA")}),
         Lines({kHeader, Flash(1), Dog("3 ALPHA"), Dog("4 BETA")})},
        {"a dog the file changed, another the program changed", Lines({kHeader, Flash(1), Slow()}),
         Listed(1), Lines({kHeader, Flash(5), Slow()}), Lines({kHeader, Flash(5), Slow('Y')})},
        {"one change made by both", Lines({kHeader, Flash(1)}), Box(0, 8),
         Lines({kHeader, Flash(8)}), Lines({kHeader, Flash(8)})},
        {"a dog of the race alone takes the race's value of the user's column",
         Lines({kHeader, race}), Added("3 ALPHA"), Lines({kHeader + ",notes", race + ",rainy"}),
         Lines({kHeader + ",notes", Dog("3 ALPHA") + ",rainy"})},
        {"the program's odds, the file's results", Lines({kHeader, Flash(1)}), Odds(0, "5-2"),
         Lines({kHeader, Flash(1, 'Y', "1,4.20")}),
         Lines({kHeader + ",odds", Flash(1, 'Y', "1,4.20") + ",5-2"})},
        {"one dog's odds changed by both, each another way", Lines({kHeader, Flash(1)}),
         Odds(0, "5-2"), Lines({kHeader + ",odds", Flash(1) + ",3-1"}), std::nullopt},
        {"one dog's box changed by both, each another way", Lines({kHeader, Flash(1)}), Box(0, 8),
         Lines({kHeader, Flash(5)}), std::nullopt},
        {"a row removed from the file", Lines({kHeader, Flash(1), Slow()}), Box(0, 8),
         Lines({kHeader, Flash(1)}), std::nullopt},
        {"the file's rows in another order", Lines({kHeader, Flash(1), Slow()}), Added("3 ALPHA"),
         Lines({kHeader, Slow(), Flash(1)}), std::nullopt},
        {"the file's race at another track now", Lines({kHeader, Flash(1)}), Added("3 ALPHA"),
         Lines({kHeader, "SHORELINE PARK" + Flash(1).substr(8)}), std::nullopt},
        {"seventeen dogs listed together", fifteen, Added("16 OURS"),
         fifteen + Dog("17 THEIRS") + "\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RaceCard base = Read(c.base), theirs = Read(c.theirs);
        RaceCard ours = base, merged;
        c.ours(ours);
        const bool done = handicapper::MergeCard(base, ours, theirs, merged);
        ASSERT_EQ(done, c.merged.has_value());
        if (done) {
            EXPECT_EQ(handicapper::CardText(merged), *c.merged);
        }
    }
}

// The description the user typed at the race form replaces the card's, unless the file has
// another one meanwhile.
TEST(CardMergeTest, TheDescriptionOfOneOfThem) {
    const std::string base = Lines({kHeader, Flash(1)});
    std::string theirs = Lines({kHeader, Flash(1, 'Y', "1,4.20")});
    RaceCard ours = Read(base), merged;
    ours.race.raceDescription = "SIXTH RACE";
    ours.race.raceDescription.resize(56, ' ');
    ASSERT_TRUE(handicapper::MergeCard(Read(base), ours, Read(theirs), merged));
    std::string expected = theirs;
    EXPECT_EQ(handicapper::CardText(merged), expected.replace(expected.find("FIFTH"), 5, "SIXTH"));

    theirs.replace(theirs.find("FIFTH"), 5, "FIRST");
    EXPECT_FALSE(handicapper::MergeCard(Read(base), ours, Read(theirs), merged));
}

}  // namespace
