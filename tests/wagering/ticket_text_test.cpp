#include "wagering/ticket_text.h"

#include <gtest/gtest.h>

namespace {

using wagering::Bet;
using wagering::Style;
using wagering::Ticket;

TEST(ReadTicket, TheWaysAPlayerSaysIt) {
    struct Case {
        const char* line;
        Ticket ticket;
        const char* written;  // TicketText of it
    } cases[] = {
        {"trifecta box 1 2 3 4 5",
         {Bet::kTrifecta, Style::kBox, {{1, 2, 3, 4, 5}}},
         "trifecta box 1 2 3 4 5"},
        {"trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7",
         {Bet::kTrifecta, Style::kWheel, {{1, 2}, {1, 2, 5}, {1, 2, 5, 6, 7}}},
         "trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7"},
        {"exacta key 3 over 1 2 4",
         {Bet::kExacta, Style::kKey, {{3}, {1, 2, 4}}},
         "exacta key 3 over 1 2 4"},
        {"superfecta keybox 2 with 1 3 4 5",
         {Bet::kSuperfecta, Style::kKeyBox, {{2}, {1, 3, 4, 5}}},
         "superfecta keybox 2 with 1 3 4 5"},
        {"pick3 1,2 / 3 / 4,5",
         {Bet::kPick3, Style::kWheel, {{1, 2}, {3}, {4, 5}}},
         "pick 3 wheel 1,2 / 3 / 4,5"},
        {"  Trifecta   BOX 1 2 3  ",
         {Bet::kTrifecta, Style::kBox, {{1, 2, 3}}},
         "trifecta box 1 2 3"},
        {"perfecta 3 1", {Bet::kExacta, Style::kStraight, {{3}, {1}}}, "exacta straight 3 1"},
        {"tri 5-3-7",
         {Bet::kTrifecta, Style::kStraight, {{5}, {3}, {7}}},
         "trifecta straight 5 3 7"},
        {"tri part wheel 1 2/1 2 5/1 2 5 6 7",
         {Bet::kTrifecta, Style::kWheel, {{1, 2}, {1, 2, 5}, {1, 2, 5, 6, 7}}},
         "trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7"},
        {"exacta key 3 / 1 2 4",
         {Bet::kExacta, Style::kKey, {{3}, {1, 2, 4}}},
         "exacta key 3 over 1 2 4"},
        {"super key box 2 1 3 4 5",
         {Bet::kSuperfecta, Style::kKeyBox, {{2}, {1, 3, 4, 5}}},
         "superfecta keybox 2 with 1 3 4 5"},
        {"quin box 1,2,3", {Bet::kQuinella, Style::kBox, {{1, 2, 3}}}, "quinella box 1 2 3"},
        {"q 4 6", {Bet::kQuinella, Style::kStraight, {{4}, {6}}}, "quinella straight 4 6"},
        {"dd 3 3", {Bet::kDailyDouble, Style::kStraight, {{3}, {3}}}, "daily double straight 3 3"},
        {"Daily Double 1,2 / 3",
         {Bet::kDailyDouble, Style::kWheel, {{1, 2}, {3}}},
         "daily double wheel 1,2 / 3"},
        {"pick 4 1/2/3/4",
         {Bet::kPick4, Style::kWheel, {{1}, {2}, {3}, {4}}},
         "pick 4 wheel 1 / 2 / 3 / 4"},
        {"first four box 1 2 3 4",
         {Bet::kSuperfecta, Style::kBox, {{1, 2, 3, 4}}},
         "superfecta box 1 2 3 4"},
        {"forecast 2 5",
         {Bet::kStraightForecast, Style::kStraight, {{2}, {5}}},
         "straight forecast 2 5"},
        {"reverse forecast 1 2",
         {Bet::kReverseForecast, Style::kBox, {{1, 2}}},
         "reverse forecast 1 2"},
        {"cf 1 2 3",
         {Bet::kCombinationForecast, Style::kBox, {{1, 2, 3}}},
         "combination forecast 1 2 3"},
        {"tricast 6 1 3",
         {Bet::kStraightTricast, Style::kStraight, {{6}, {1}, {3}}},
         "straight tricast 6 1 3"},
        {"combination tricast 1 2 3 4",
         {Bet::kCombinationTricast, Style::kBox, {{1, 2, 3, 4}}},
         "combination tricast 1 2 3 4"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Ticket> read = wagering::ReadTicket(c.line);
        ASSERT_TRUE(read.ok()) << c.line << ": " << read.fault;
        EXPECT_EQ(*read.value, c.ticket) << c.line;
        EXPECT_EQ(wagering::TicketText(c.ticket), c.written) << c.line;
        EXPECT_EQ(wagering::ReadTicket(c.written).value, c.ticket) << c.written;
    }
}

TEST(ReadTicket, FaultsNameWhatIsWrong) {
    struct Case {
        const char* line;
        const char* fault;
    } cases[] = {
        {"", "no ticket typed: try trifecta box 1 2 3"},
        {"xyz 1 2", "\"xyz\" is not a bet: try exacta, trifecta or pick3"},
        {"trifecta box 1 2 x", "\"x\" is not a dog number"},
        {"trifecta box 1 2 3.5", "\"3.5\" is not a dog number"},
        {"trifecta box 1 2 3 over 4", "\"over\" is not a dog number"},
        {"trifecta box 1 2 / 3", "a box is one set of dogs, with no /"},
        {"exacta key 3 over 1 over 2", "a key is one dog, then \"over\" and the others"},
        {"exacta key over 1 2", "an exacta key needs one key and 1 other"},
        {"trifecta box 1 2", "a trifecta box needs at least 3 dogs"},
        {"pick3 1 / 2", "a pick 3 wheel needs a set for each of 3 legs"},
        {"quinella keybox 1 2 3", "a quinella is played straight, box or key"},
        {"exacta box 1 17", "dog 17 is not a dog: they are 1 to 16"},
        {"exacta box 1 99999999", "\"99999999\" is not a dog number"},
        {"exacta 4 4", "dog 4 cannot run in two places"},
        {"tricast 1 2 3 4", "a straight tricast names 3 dogs"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<Ticket> read = wagering::ReadTicket(c.line);
        EXPECT_FALSE(read.ok()) << c.line;
        EXPECT_EQ(read.fault, c.fault) << c.line;
    }
}

// The set of one place as a screen asks for it: the same words as a ticket's line.
TEST(ReadDogs, NumbersSeparatedAsInATicketsLine) {
    struct Case {
        const char* text;
        std::vector<int> dogs;
        const char* fault;
    } cases[] = {
        {"1 2 5", {1, 2, 5}, ""},
        {" 1,2,5 ", {1, 2, 5}, ""},
        {"7-3", {7, 3}, ""},
        {"12", {12}, ""},
        {"", {}, "no dogs typed"},
        {" , ", {}, "no dogs typed"},
        {"1 x", {}, "\"x\" is not a dog number"},
        {"1 / 2", {}, "\"/\" is not a dog number"},
        {"2.5", {}, "\"2.5\" is not a dog number"},
    };
    for (const Case& c : cases) {
        const wagering::Reading<std::vector<int>> read = wagering::ReadDogs(c.text);
        EXPECT_EQ(read.value.value_or(std::vector<int>{}), c.dogs) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
    }
}

}  // namespace
