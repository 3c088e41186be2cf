#pragma once
// The Tallbrook Handicapper, DOGRUN2: one object holding everything the program keeps for the
// whole run. Start-up shows the title, then the main menu runs in a loop; every function of
// the menu returns to that loop, which draws the menu afresh.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/colors.h"
#include "forms/form_engine.h"
#include "forms/records.h"
#include "handicapper/board_odds.h"
#include "handicapper/cards/kept_card.h"
#include "handicapper/race/dog_list.h"
#include "pc/pc.h"
#include "screen/window_stack.h"

namespace handicapper {

class Handicapper {
public:
    explicit Handicapper(pc::Pc& pc);

    // Runs until the user quits or starts the Stakewise.
    void run();

    // Set from cap.cfg at start-up and by "SET MONITOR TYPE".
    common::MonitorKind monitorKind = common::MonitorKind::monochrome;
    common::ColorSet colors;
    // The race being handicapped, the dog on the entry form and the dogs listed so far; the
    // list is emptied each time the menu is shown.
    forms::RaceInfo raceInfo;
    forms::DogForm dogForm;
    DogList dogs;
    std::optional<std::int32_t> raceDayNumber;  // none for a race whose date was not entered
    // The race's card under races/, kept whole as the race goes: the race and every dog
    // rated so far, in the order they were entered.
    KeptCard raceCard;
    // Each listed dog's place among the card's dogs, in the order of adding. The places stay
    // as the card is written: dogs that another program adds to it come after this one's.
    std::vector<std::size_t> listedAt;

    // The form engine, for a look at the form state.
    const forms::FormEngine& formEngine() const { return forms_; }

private:
    void startUp();
    void showTitle();
    // Draws the main menu and returns the chosen item, 1 to 4.
    int mainMenu();
    void handicapRace();
    // Dog after dog, first those of a card taken up, until the user has no more or 16 are
    // listed.
    void handicapDogs(std::size_t cardDogs);
    // The entry form of the current dog, shown until the user confirms it, with the entries
    // of `dogForm` or with the defaults; its rating.
    std::int16_t enterDog(bool filled);
    // Before the first dog: the card of this race to continue, when there are cards of its
    // track and date and the user chooses one, or a new card, written at once. Returns the
    // card's number of dogs, or none where the user left the window with Esc.
    std::optional<std::size_t> takeUpCard();
    // The window of the race's cards, by the items given, and A NEW RACE after them; the
    // number of the item chosen, 0 for Esc.
    int chooseCard(const std::vector<std::string>& items);
    // Notices of the race's cards that could not be read, one for each, or, once a key cuts
    // one short, one for all.
    void tellUnreadCards(const std::vector<std::string>& unread);
    // Writes the card whole; what became of a card changed meanwhile, and a card that cannot
    // be written, are told on row 25, and the race goes on.
    void keepCard();
    // Fills in the rating screen's beta (odds.cfg's, or the default where it is missing or
    // cannot be used) and the odds of the listed dogs, kept in the card as they change.
    void takeBoardOdds(BoardOdds& board);
    // The odds of the listed dogs in the card, by the order of adding.
    std::vector<std::string*> listedOdds();
    // Runs the form of the form state's screen again with the entries kept.
    void correctForm();
    void setMonitorType();
    void theStakewise();
    [[noreturn]] void quitProgram();

    // Reads cap.cfg into the monitor kind and colours, applies them and clears the screen.
    void readConfiguration();
    // The normal colours and border, the cursor hidden at the top left, the screen cleared.
    void freshScreen();

    pc::Pc& pc_;
    screen::WindowStack windows_;
    forms::FormEngine forms_;
};

}  // namespace handicapper
