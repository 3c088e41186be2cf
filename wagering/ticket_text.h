#pragma once
// A ticket written as one line of text, as a player says it at the window:
//
//   trifecta box 1 2 3 4 5
//   trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7
//   exacta key 3 over 1 2 4
//   superfecta keybox 2 with 1 3 4 5
//   pick3 1,2 / 3 / 4,5
//   exacta 3 1                     (straight: 3 first, 1 second)
//   combination tricast 1 2 3 4
//
// The grammar, in any case, with any blanks:
//   line   = bet [style] dogs
//   bet    = exacta | perfecta | ex | quinella | quin | q | trifecta | triple | tri |
//            superfecta | super | first four | daily double | double | dd |
//            pick 3 | pick3 | p3 | pick 4 | pick4 | p4 |
//            straight forecast | forecast | sf | reverse forecast | rf |
//            combination forecast | cf | straight tricast | tricast | st |
//            combination tricast | ct
//   style  = straight | box | key | keybox | key box | wheel | part wheel
//   dogs   = the dog numbers, separated by blanks, commas or hyphens; "/" separates the set
//            of one place (or leg) from the next; a key is the first dog, and may be followed
//            by "over" or "with" before the others.
// With no style word a ticket with "/" is a part wheel; one without is straight, or the
// British bet's own style (a combination tricast is a box).
#include <string>
#include <string_view>
#include <vector>

#include "wagering/reading.h"
#include "wagering/ticket.h"

namespace wagering {

// The ticket of the line, checked as TicketFault checks it; faults name what is wrong, for
// example "xyz" is not a bet: try trifecta, exacta, pick3 or tricast
Reading<Ticket> ReadTicket(std::string_view line);

// The dogs of one set as typed, in the words of the grammar: dog numbers separated by blanks,
// commas or hyphens ("1 2 5", "1,2,5"), as a screen asks for the set of one place or leg. Only
// the words are read here; TicketFault checks the dogs with the rest of the ticket. Faults
// read, for example, "x" is not a dog number
Reading<std::vector<int>> ReadDogs(std::string_view text);

// The ticket in the words of the grammar, lower case, which ReadTicket reads back as the same
// ticket: "trifecta box 1 2 3 4 5", "trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7",
// "exacta key 3 over 1 2 4", "pick 3 wheel 1,2 / 3 / 4,5", "exacta straight 3 1".
std::string TicketText(const Ticket& ticket);

}  // namespace wagering
