#pragma once
// A race card: the race and its dogs as a CSV file that a text editor or a spreadsheet opens.
// One header row, then one row per dog in the order the dogs were entered, the race's facts
// on every row. The values are those of the forms, so a card holds only what the forms would
// take; dates are written YYYY-MM-DD.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/records.h"

namespace handicapper {

// The columns the program knows, in the order it writes them. The last, odds, is written
// only once a dog has odds, after the other columns the program knows: a card without it
// reads as before, and a race whose odds were never entered keeps the card it always had.
inline constexpr std::array<std::string_view, 23> kCardColumns = {
    "track",         "date",       "description",
    "dog",           "last_time",  "last_class",
    "class_tonight", "box",        "rail",
    "wide",          "turn1",      "turn2",
    "turn3",         "turn4",      "beaten_favorite",
    "top_kennel",    "last_raced", "first_at_track",
    "listed",        "rating",     "fin",
    "paid",          "odds"};

struct CardDog {
    forms::DogForm form;
    bool listed = false;  // added to the list, or rated and declined
    // The finishing position and the $2 win payoff of the winner, filled in by the user after
    // the race; the program only keeps them.
    std::string fin, paid;
    // The dog's odds on the board, or its morning line, as typed in any form that
    // wagering::ReadOdds reads ("5-2", "EVENS", "3.50", "+250"); empty where none were given.
    std::string odds;
    // The values of the card's columns that the program does not know, in their order.
    std::vector<std::string> otherValues;
    int line = 0;  // of the card's file; 0 for a dog not read from one
};

struct RaceCard {
    forms::RaceInfo race{"", "10/01/87", ""};
    // The header: the known columns and any others, in the card's order (odds only where
    // the card has it).
    std::vector<std::string> columns{kCardColumns.begin(), kCardColumns.end() - 1};
    std::vector<CardDog> dogs;
    // The values of the other columns on the row of the race alone, in their order, from a
    // card without dogs: written on that row again, and taken by a dog that the program adds.
    std::vector<std::string> otherValues;
};

// A value of a card that the forms would refuse, or a card that cannot be read as one.
struct CardFault {
    int line = 0;        // of the file, from 1; 0 for the file as a whole
    std::string column;  // empty where no one column is at fault
    std::string what;
};

// Reads a card from the text of its file. On a fault the card is left half read.
bool ReadCard(std::string_view text, RaceCard& card, CardFault& fault);

// The text of the file: the header and the dogs' rows; a race without dogs yet is one row of
// the race's facts with the dog's columns empty. Each rating is computed anew.
std::string CardText(const RaceCard& card);

// A payoff of the paid column ("7.40", or "$7.40" as a spreadsheet writes it) in cents; none
// for a text that is not one, or an empty one.
std::optional<std::int64_t> PayoffCents(std::string_view paid);

// "FILE:LINE: column NAME: what is wrong".
std::string FaultMessage(std::string_view file, const CardFault& fault);

}  // namespace handicapper
