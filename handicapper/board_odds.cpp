#include "handicapper/board_odds.h"

#include <cstdio>
#include <string_view>

#include "common/blanks.h"
#include "common/prompt_line.h"
#include "handicapper/cards/rated_card.h"
#include "wagering/odds_forms.h"
#include "wagering/tote_board.h"

namespace handicapper {
namespace {

// The columns, right of the shipper mark at 59, under the screen's headings: the chance at 63,
// the fair odds at 68, the board's odds at 73 and the mark at 79, written in one go.
constexpr int kChanceColumn = 63, kBoardColumn = 73, kMarkColumn = 79;
constexpr int kBoardWidth = 6;
constexpr std::string_view kBoardPicture = "UUUUUU";
static_assert(kBoardPicture.size() == kBoardWidth);
// Light green on the screen's blue: the overlays of a colour monitor.
constexpr int kOverlayFore = 10;
constexpr int kBetaRow = 22;

// The odds in the board's field: as typed where they fit, which every form typed into the
// field does; odds longer than the field (typed into the card by hand) on the board's step.
std::string Shown(const std::string& odds) {
    if (odds.size() <= kBoardWidth) return odds;
    const auto read = wagering::ReadOdds(odds);
    return read.ok() ? wagering::BoardText(*read.value) : odds.substr(0, kBoardWidth);
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The chance in percent in four characters: "34.2", " 5.0", " 100".
std::string PercentText(double chance) {
    char text[16];
    const double percent = chance * 100;
    std::snprintf(text, sizeof text, percent < 99.95 ? "%4.1f" : "%4.0f", percent);
    return text;
}

std::vector<wagering::DogValue> ValuesOf(const DogList& ranked, const BoardOdds& board) {
    return DogValues(
        ranked,
        [&](const DogEntry& dog) -> const std::string& {
            return *board.odds[static_cast<std::size_t>(dog.entered - 1)];
        },
        board.beta, wagering::kDefaultOverlayPercent);
}

void ShowRow(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor, int rank,
             const wagering::DogValue& value, const std::string& odds) {
    pc::Console& con = pc.console();
    const bool marked = value.overlay && monitor == common::MonitorKind::colour;
    con.color(marked ? kOverlayFore : colors.textFore, colors.textBack);
    const int row = 3 + rank;
    char fair[8];
    std::snprintf(fair, sizeof fair, "%4s", wagering::BoardText(value.win.fairOdds).c_str());
    con.locate(row, kChanceColumn);
    con.print(PercentText(value.win.chance) + " " + fair + " " + Padded(Shown(odds), kBoardWidth) +
              (value.overlay ? "*" : " "));
    con.color(colors.textFore, colors.textBack);
}

forms::FieldDef BoardField(int rank) {
    forms::FieldDef def;
    def.column = kBoardColumn;
    def.row = static_cast<std::int16_t>(3 + rank);
    def.length = kBoardWidth;
    def.typeCode = 'C';
    def.editPicture = kBoardPicture;
    return def;
}

}  // namespace

void ShowBoardOdds(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                   const DogList& ranked, const BoardOdds& board) {
    const std::vector<wagering::DogValue> values = ValuesOf(ranked, board);
    for (int rank = 1; rank <= ranked.dogCount; ++rank) {
        const DogEntry& dog = ranked.dog(rank);
        ShowRow(pc, colors, monitor, rank, values[static_cast<std::size_t>(rank - 1)],
                *board.odds[static_cast<std::size_t>(dog.entered - 1)]);
    }
    // At the right of the rule under the question, clear of the key's name at its left.
    const std::string text = " " + board.betaText + " ";
    pc::Console& con = pc.console();
    con.color(colors.textFore, colors.textBack);
    con.locate(kBetaRow, kMarkColumn - static_cast<int>(text.size()));
    con.print(text);
}

void EnterBoardOdds(pc::Pc& pc, const common::ColorSet& colors, common::MonitorKind monitor,
                    forms::FormEngine& forms, const DogList& ranked, BoardOdds& board) {
    if (ranked.dogCount == 0) return;
    const int count = ranked.dogCount;
    auto oddsOf = [&](int rank) -> std::string& {
        return *board.odds[static_cast<std::size_t>(ranked.dog(rank).entered - 1)];
    };
    common::ShowPromptLine(pc, 25, colors.textBack, colors.textFore,
                           " Odds of each dog: 5-2, 5/2, EVENS, 3.50 or +250. Esc when done. ");
    forms::FormState& state = forms.state;
    // The next time a form is shown, its screen is drawn anew.
    state.lastScreenShown = forms::kNoScreenShown;
    pc.console().cursorShape(0, 13);
    state.errorFlag = false;
    for (int rank = 1;;) {
        // The dog's field between those of the dogs ranked before and after it, so that Up
        // and Down leave it for them as they leave a field of a form.
        std::vector<int> ranks{rank};
        if (count == 2) ranks.push_back(rank % count + 1);
        if (count > 2) ranks = {(rank + count - 2) % count + 1, rank, rank % count + 1};
        state.fieldCount = static_cast<std::int16_t>(ranks.size());
        for (std::size_t f = 0; f < ranks.size(); ++f) {
            state.fieldDefs[f] = BoardField(ranks[f]);
            state.fieldValues[f] = Padded(Shown(oddsOf(ranks[f])), kBoardWidth);
        }
        const auto edited = static_cast<std::int16_t>(count > 2 ? 2 : 1);
        std::string typed;
        // Odds refused stay in the field to be put right.
        for (;;) {
            state.currentField = edited;
            state.formFinished = false;
            forms.PaintField(edited);
            forms.EditField();
            typed = common::Trim(state.fieldValue(edited));
            if (typed.empty()) break;
            const auto read = wagering::ReadOdds(typed);
            if (read.ok()) break;
            forms.ShowFieldError(" " + read.fault + " ");
        }
        std::string& odds = oddsOf(rank);
        if (typed != Shown(odds)) {
            odds = typed;
            board.keep();
        }
        ShowBoardOdds(pc, colors, monitor, ranked, board);
        if (state.formFinished) break;
        rank = ranks[static_cast<std::size_t>(state.currentField - 1)];
    }
    pc.console().showCursor(false);
    common::ShowPromptLine(pc, 25, colors.textFore, colors.textBack, "  ");
}

}  // namespace handicapper
