// Menu item 10: the stakes of a dutch, one total spread over up to eight dogs so that each
// returns the same, and the Kelly stake of a bet with an edge.
#include <optional>
#include <vector>

#include "calculator/checked_entry.h"
#include "calculator/screens.h"
#include "calculator/stake_lines.h"
#include "calculator/text_entry.h"
#include "wagering/money.h"
#include "wagering/text_scan.h"

namespace calculator {
namespace {

constexpr int kKeysRow = 5;
constexpr int kFirstRow = 7;  // what a calculation writes starts here
constexpr int kDutchFirstDog = 9, kDutchStakeRow = 17, kDutchSummaryRow = 19;
constexpr int kDutchFiguresCol = 30;

// A whole row of blanks on the bottom row would scroll the screen up: its notice is wiped as a
// notice.
void WipeCalculation(pc::Pc& pc) {
    for (int r = kFirstRow; r < kNoticeRow; ++r) WriteAt(pc, r, 1, std::string(80, ' '));
    ShowNotice(pc, "");
}

void Dutching(pc::Pc& pc, const CalculatorState& state) {
    WriteAt(pc, kFirstRow, 1,
            " DUTCHING: THE ODDS OF EACH SELECTION, AN EMPTY ENTRY AFTER THE LAST");
    WriteAt(pc, kDutchFirstDog - 1, kDutchFiguresCol, DutchHeading());
    std::vector<wagering::Odds> odds;
    while (odds.size() < wagering::kMostDutchDogs) {
        const bool first = odds.empty();
        const std::string prompt = " SELECTION " + std::to_string(odds.size() + 1) + " ODDS: ";
        const int row = kDutchFirstDog + static_cast<int>(odds.size());
        const std::optional<wagering::Odds> typed =
            CheckedEntry(pc, row, 1, prompt, [first](std::string_view t) {
                using Reading = wagering::Reading<std::optional<wagering::Odds>>;
                if (!first && wagering::Trimmed(t).empty()) return Reading::Of(std::nullopt);
                const wagering::Reading<wagering::Odds> read = wagering::ReadOddsOrChance(t);
                if (!read.ok()) return Reading::Fault(read.fault);
                return Reading::Of(read.value);
            });
        if (!typed) {
            WriteAt(pc, row, 1, std::string(prompt.size(), ' '));
            break;
        }
        odds.push_back(*typed);
    }
    const std::int64_t total =
        CheckedEntry(pc, kDutchStakeRow, 1, " TOTAL STAKE: ", wagering::ReadAmount);
    const wagering::Dutch dutch = wagering::DutchStakes(odds, total);
    for (std::size_t i = 0; i < odds.size(); ++i)
        WriteAt(pc, kDutchFirstDog + static_cast<int>(i), kDutchFiguresCol,
                DutchRow(odds[i], dutch.stakes[i]));
    WriteAt(pc, kDutchStakeRow + 1, 1, state.ruleLine);
    int row = kDutchSummaryRow;
    for (const std::string& line : DutchSummary(dutch)) WriteAt(pc, row++, 2, line);
}

void Kelly(pc::Pc& pc, const CalculatorState& state) {
    WriteAt(pc, kFirstRow, 1, " KELLY: THE SHARE OF A BANK TO STAKE ON A BET WITH AN EDGE");
    const std::int64_t chance =
        CheckedEntry(pc, 9, 1, " WIN CHANCE IN PERCENT: ", wagering::ReadChance);
    const wagering::Odds odds = CheckedEntry(pc, 10, 1, " ODDS: ", wagering::ReadOddsOrChance);
    const std::int64_t bank = CheckedEntry(pc, 11, 1, " BANK: ", wagering::ReadAmount);
    WriteAt(pc, 12, 1, state.ruleLine);
    int row = 13;
    for (const std::string& line : KellyLines(wagering::KellyStakes(chance, odds, bank)))
        WriteAt(pc, row++, 2, line);
}

}  // namespace

void Stakes(pc::Pc& pc, const CalculatorState& state) {
    NormalColors(pc, state);
    pc.console().cls();
    AccentOnGrey(pc, state);
    WriteAt(pc, 1, 1, state.frameTop);
    const std::string title = "DUTCHING AND KELLY STAKES";
    WriteAt(pc, 2, 1,
            kFrameSide + std::string(26, ' ') + title + std::string(78 - 26 - title.size(), ' ') +
                kFrameSide);
    WriteAt(pc, 3, 1, state.frameBottom);
    NormalColors(pc, state);
    WriteAt(pc, kKeysRow, 25, "<D>utching    <K>elly    <M>enu");
    WriteAt(pc, kKeysRow + 1, 1, state.ruleLine);
    for (;;) {
        const char key = WaitForKey(pc, "DKM");
        if (key == 'M') return;
        WipeCalculation(pc);
        if (key == 'D')
            Dutching(pc, state);
        else
            Kelly(pc, state);
    }
}

}  // namespace calculator
