// The race's card: when cards of the race's track and date exist, a window asks which race
// this is, a card to continue or a new race; then the card is kept whole as the race goes.
#include <algorithm>

#include "common/bar_menu.h"
#include "common/blanks.h"
#include "common/prompt_line.h"
#include "forms/help_area.h"
#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/odds_cfg.h"
#include "handicapper/handicapper.h"
#include "pc/cp437.h"
#include "pc/file_message.h"
#include "pc/shown_name.h"

namespace handicapper {
namespace {

// The window's item rows: as many as fit between row 1 and the prompt line.
constexpr int kRowsShown = 17;
// An item line is its item's text and 5 more characters; no longer, so that the window and
// its shadow stay on the screen.
constexpr std::size_t kItemLimit = 63;
// The menu's place: its instruction line, 40 characters from this column, stands in the
// middle of the screen, and its items are centred on column 39.
constexpr int kMenuColumn = 21;

// "FIFTH RACE 5/16 MILE  3 DOGS"
std::string CardItem(const RaceCard& card) {
    const std::size_t dogs = card.dogs.size();
    const std::string count = "  " + std::to_string(dogs) + (dogs == 1 ? " DOG" : " DOGS");
    std::string description(common::Trim(card.race.raceDescription));
    if (description.empty()) description = "(NO DESCRIPTION)";
    description.resize(std::min(description.size(), kItemLimit - count.size()));
    return std::string(common::Trim(description)) + count;
}

}  // namespace

int Handicapper::chooseCard(const std::vector<std::string>& items) {
    common::BarMenuSetup menu;
    menu.title = " WHICH RACE IS THIS? ";
    menu.items = items;
    menu.items.emplace_back("A NEW RACE");
    // As many as fit between row 1 and the prompt line; more scroll through them.
    menu.rowsShown = kRowsShown;
    menu.escapeLeaves = true;
    // Framed, in the colours of the first title window; the bar in the reverse colours.
    const bool colour = monitorKind == common::MonitorKind::colour;
    menu.itemFore = colour ? 7 : 0;
    menu.itemBack = colour ? 4 : 7;
    menu.selectedFore = menu.itemBack;
    menu.selectedBack = menu.itemFore;

    // The window holds the menu's lines where BarMenu places them, with a blank column
    // inside each side of its frame and a blank row above its bottom.
    menu.leftColumn = kMenuColumn;
    const common::BarMenuColumns columns = common::BarMenuColumnsOf(menu);
    const int left = columns.first - 2;
    const int right = columns.last + 2;
    const int height = std::min(static_cast<int>(menu.items.size()), kRowsShown) + 6;
    const int top = std::max(1, (24 - height) / 2);
    menu.topRow = top + 1;

    common::ShowPromptLine(pc_, 25, colors.textFore, colors.textBack, "  ");
    windows_.WOPEN(top, left, height, right - left + 1,
                   common::MKATTR(menu.itemFore, menu.itemBack), screen::kDouble,
                   screen::kShadowLeft, 1);
    const int choice = common::BarMenu(pc_, menu);
    windows_.WREMOVE();
    return choice;
}

void Handicapper::tellUnreadCards(const std::vector<std::string>& unread) {
    // Such a card is not offered; DOGRUN2 --rate on it tells why.
    for (std::size_t i = 0; i < unread.size(); ++i) {
        const std::string name = unread[i].substr(kCardFolder.size() + 1);
        if (common::ShowNotice(pc_, colors,
                               "Race card not read: " + pc::Cp437Text(pc::ShownName(name))) ||
            i + 1 == unread.size())
            continue;
        common::ShowNotice(pc_, colors,
                           std::to_string(unread.size()) +
                               " race cards of this race not read; DOGRUN2 --rate tells why");
        return;
    }
}

std::optional<std::size_t> Handicapper::takeUpCard() {
    const pc::Files& files = pc_.files();
    std::vector<std::string> unread;
    // A signal ends the scan between two cards, as it ends a wait.
    std::vector<FoundCard> cards =
        CardsOfRace(files, raceInfo, unread, [&] { pc_.clock().wait(pc::Duration::zero()); });
    tellUnreadCards(unread);

    raceCard = KeptCard{};
    raceCard.card.race = raceInfo;
    listedAt.clear();
    if (!cards.empty()) {
        std::vector<std::string> items;
        items.reserve(cards.size());
        for (const FoundCard& c : cards) items.push_back(CardItem(c.card));
        const auto choice = static_cast<std::size_t>(chooseCard(items));
        if (choice == 0) return std::nullopt;
        if (choice <= cards.size()) {
            FoundCard& chosen = cards[choice - 1];
            raceCard = {std::move(chosen.name), std::move(chosen.text), std::move(chosen.card)};
            // The race as typed, but a description left empty is the card's. The card is
            // written again when its first dog is confirmed.
            const std::string description = raceCard.card.race.raceDescription;
            raceCard.card.race = raceInfo;
            if (common::Trim(raceInfo.raceDescription).empty())
                raceCard.card.race.raceDescription = raceInfo.raceDescription = description;
            return raceCard.card.dogs.size();
        }
    }
    keepCard();
    return 0;
}

void Handicapper::keepCard() {
    // The prompt line holds 78 characters.
    const std::string start = " Race card not written: ", strike = ". Strike any key. ";
    std::string why;
    switch (KeepCard(pc_.files(), raceCard, 78 - start.size() - strike.size(), why)) {
        case Kept::written:
            return;
        case Kept::merged:
            common::ShowNotice(pc_, colors, "Race card changed meanwhile: its changes are kept");
            return;
        case Kept::beside:
            // Only a dog's card is written beside: the help area of its form tells where.
            forms::ShowHelpLine(
                pc_, 20,
                pc::Cp437Text(pc::FileMessage("This race goes on in ", raceCard.name, "", 59)));
            pc_.speaker().tone(800, pc::Ticks(5));
            common::ShowPromptLine(pc_, 25, colors.textBack, colors.textFore,
                                   " Race card changed meanwhile: left as it is. Strike any key. ");
            pc_.keyboard().waitKey();
            return;
        case Kept::failed:
            break;
    }
    const std::string message = start + pc::Cp437Text(why) + strike;
    pc_.speaker().tone(800, pc::Ticks(5));
    common::ShowPromptLine(pc_, 25, colors.textBack, colors.textFore, message);
    pc_.keyboard().waitKey();
}

void Handicapper::takeBoardOdds(BoardOdds& board) {
    const OddsCfgRead cfg = ReadOddsCfg(pc_.files());
    board.beta = cfg.settings.beta;
    board.betaText = BetaInForceText(cfg.settings);
    // The screen goes on with the default; DOGRUN2 --rate tells what is wrong with the file.
    if (!cfg.fault.empty()) board.betaText += " (" + std::string(kOddsCfg) + " not read)";
    board.odds = listedOdds();
    // A card put together with what another program wrote into its file is a card anew.
    board.keep = [this, &board] {
        keepCard();
        board.odds = listedOdds();
    };
}

std::vector<std::string*> Handicapper::listedOdds() {
    std::vector<std::string*> odds;
    for (const std::size_t at : listedAt) odds.push_back(&raceCard.card.dogs[at].odds);
    return odds;
}

}  // namespace handicapper
