#pragma once
// The Handicapper Rating Report: the ranked dogs of the race on the rating screen, and on
// request as many printed copies as the user asks for.
#include "common/colors.h"
#include "forms/form_engine.h"
#include "forms/records.h"
#include "handicapper/board_odds.h"
#include "handicapper/race/dog_list.h"
#include "pc/pc.h"

namespace handicapper {

// Ranks the dogs, shows them on the rating screen with their chances and board odds, and asks
// whether to print, O there entering the board's odds with the form engine's field editing;
// prints copies until the user wants no more. Returns when the user is done, for the main
// menu to follow.
void ShowRatingReport(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                      DogList& dogs, forms::RaceInfo& race, forms::FormEngine& forms,
                      BoardOdds& board);

// One printed copy of the report, as one print job; the printer's messages are in the reverse
// of `colors`. The track name and the race description are trimmed of their blanks, and stay
// so for the copies after it.
void PrintRatingReport(pc::Pc& pc, const common::ColorSet& colors, const DogList& dogs,
                       forms::RaceInfo& race);

}  // namespace handicapper
