#pragma once
// The rating screen's columns beside the ranked dogs: each dog's win chance and fair odds at
// the beta in force, its odds on the board and the mark of an overlay; and the entry of the
// board's odds, dog after dog, with the form engine's field editing.
#include <functional>
#include <string>
#include <vector>

#include "common/colors.h"
#include "forms/form_engine.h"
#include "handicapper/race/dog_list.h"
#include "pc/pc.h"

namespace handicapper {

struct BoardOdds {
    double beta = 0;
    std::string betaText;  // which beta is in force, for the screen's foot
    // Each listed dog's odds as typed (empty where none were given), by the order of adding
    // (DogEntry::entered): the texts of the race's card.
    std::vector<std::string*> odds;
    // Keeps the odds: writes the race's card after a dog's odds changed.
    std::function<void()> keep;
};

// Writes the columns of every ranked dog and the beta in force on the rating screen.
void ShowBoardOdds(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                   const DogList& ranked, const BoardOdds& board);

// The entry of the board's odds, from the first ranked dog on: Enter and Down take the next
// dog, Up the one before (after the last comes the first again), Esc ends the entry. Odds the
// reader refuses are told on row 25 and typed again; an empty field takes a dog's odds away.
// The columns follow each dog's entry, and each change is kept at once.
void EnterBoardOdds(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                    forms::FormEngine& forms, const DogList& ranked, BoardOdds& board);

}  // namespace handicapper
