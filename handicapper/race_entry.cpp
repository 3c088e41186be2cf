// Menu choice "HANDICAP A RACE": the race form with its questions, then one entry form per
// dog, each rated and, if the user wants, listed; after the last dog, or the 16th, the report.
// The race's card is written when the race is begun and after every dog.
#include "common/number_form.h"
#include "common/prompt_line.h"
#include "forms/help_area.h"
#include "handicapper/handicapper.h"
#include "handicapper/race/day_number.h"
#include "handicapper/race/rating.h"
#include "handicapper/report.h"

namespace handicapper {

void Handicapper::correctForm() {
    forms_.state.loadDefaults = false;
    forms_.ShowForm();
}

void Handicapper::handicapRace() {
    const int fore = colors.textFore, back = colors.textBack;
    freshScreen();
    forms_.state.screenNumber = monitorKind == common::MonitorKind::colour ? 6 : 5;
    forms_.state.lastScreenShown = forms::kNoScreenShown;
    forms_.state.loadDefaults = true;
    forms_.ShowForm();

    // Esc at the window of the race's cards brings the race form back as it was, and the
    // questions after it.
    for (;; correctForm()) {
        while (!DateEntered(raceInfo.raceDate)) {
            pc_.speaker().tone(800, pc::Ticks(5));
            common::ShowPromptLine(pc_, 25, back, fore,
                                   " You haven't entered a race date. Do it now? (Y/N) ");
            if (common::AskYesNo(pc_) == 'N') break;
            common::ShowPromptLine(pc_, 25, fore, back, "  ");
            correctForm();
        }
        for (;;) {
            pc_.speaker().tone(600, pc::Ticks(5));
            common::ShowPromptLine(pc_, 25, fore, back, " Is this information correct? (Y/N) ");
            if (common::AskYesNo(pc_) == 'Y') break;
            common::ShowPromptLine(pc_, 25, fore, back, "  ");
            correctForm();
        }
        pc_.speaker().tone(800, pc::Ticks(5));
        common::ShowPromptLine(pc_, 25, back, fore, " Begin handicapping this race? (Y/N) ");
        if (common::AskYesNo(pc_) == 'N') return;
        raceDayNumber = DayOf(raceInfo.raceDate);

        if (const std::optional<std::size_t> cardDogs = takeUpCard()) {
            handicapDogs(*cardDogs);
            BoardOdds board;
            takeBoardOdds(board);
            ShowRatingReport(pc_, colors, monitorKind, dogs, raceInfo, forms_, board);
            return;
        }
        common::ShowPromptLine(pc_, 25, fore, back, "  ");
    }
}

void Handicapper::handicapDogs(std::size_t cardDogs) {
    std::vector<CardDog>& cardList = raceCard.card.dogs;
    for (std::size_t next = 0;; ++next) {
        // A dog of the card comes on its form as the card holds it.
        const bool fromCard = next < cardDogs;
        if (fromCard) dogForm = cardList[next].form;
        const std::int16_t rating = enterDog(fromCard);
        forms::ClearHelpArea(pc_, colors);
        pc_.speaker().tone(1200, pc::Ticks(4));
        forms::ShowHelpLine(pc_, 19, "The rating of this dog is" + common::StandardNumber(rating));
        forms::ShowHelpLine(pc_, 21, "Add this dog to the list? (Y/N)");
        const bool listed = common::AskYesNo(pc_) == 'Y';
        if (listed) AddDog(dogs, dogForm, rating, raceDayNumber);

        // A dog typed goes after the card's last, also after those another program added.
        if (!fromCard) cardList.emplace_back();
        const std::size_t at = fromCard ? next : cardList.size() - 1;
        cardList[at].form = dogForm;
        cardList[at].listed = listed;
        if (listed) listedAt.push_back(at);
        // The list is full: the card's dogs still to come are not among it.
        if (dogs.dogCount == kMaxDogs)
            for (std::size_t later = next + 1; later < cardDogs; ++later)
                cardList[later].listed = false;
        keepCard();

        if (dogs.dogCount == kMaxDogs) {
            pc_.speaker().tone(800, pc::Ticks(3));
            pc_.speaker().tone(1200, pc::Ticks(3));
            forms::ShowHelpLine(pc_, 21, "16 dogs entered. Strike any key.");
            pc_.keyboard().waitKey();
            return;
        }
        if (next + 1 < cardDogs) continue;
        pc_.speaker().tone(1200, pc::Ticks(2));
        forms::ShowHelpLine(pc_, 21, "Do you want to handicap another dog? (Y/N)");
        if (common::AskYesNo(pc_) == 'N') return;
    }
}

std::int16_t Handicapper::enterDog(bool filled) {
    const int fore = colors.textFore, back = colors.textBack;
    freshScreen();
    forms_.state.screenNumber = monitorKind == common::MonitorKind::colour ? 2 : 1;
    forms_.state.lastScreenShown = forms::kNoScreenShown;
    forms_.state.loadDefaults = !filled;
    // Every "no" below shows the form again with the entries kept.
    for (;; forms_.state.loadDefaults = false) {
        forms_.ShowForm();
        forms::ClearHelpArea(pc_, colors);
        if (!DateEntered(dogForm.lastRaceDate)) {
            pc_.speaker().tone(1200, pc::Ticks(5));
            common::ShowPromptLine(pc_, 25, back, fore,
                                   "You haven't entered date of last race. Do it now? (Y/N) ");
            if (common::AskYesNo(pc_) == 'Y') continue;
        }
        pc_.speaker().tone(1200, pc::Ticks(5));
        common::ShowPromptLine(pc_, 25, back, fore, "  ");
        common::ShowPromptLine(pc_, 25, back, fore,
                               " Are you finished handicapping this dog? (Y/N) ");
        if (common::AskYesNo(pc_) == 'N') continue;

        forms::ClearHelpArea(pc_, colors);
        pc_.speaker().tone(1200, pc::Ticks(5));
        forms::ShowHelpLine(pc_, 19, "Is this information correct? (Y/N)");
        if (common::AskYesNo(pc_) == 'Y') return ComputeRating(dogForm);
    }
}

}  // namespace handicapper
