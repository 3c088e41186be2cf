#include "handicapper/cards/card_command.h"

#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/race_results.h"
#include "handicapper/cards/rate_output.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/cards/score_output.h"
#include "pc/shown_name.h"

namespace handicapper {
namespace {

int UsageError(const CommandOutput& output, std::string_view what) {
    output.err(pc::UsageErrorText("DOGRUN2", what));
    return kUsageError;
}

}  // namespace

int RunCardCommand(const pc::CommandLine& line, const pc::Files& files,
                   const CommandOutput& output) {
    const bool rate = line.command == "--rate";
    const bool csv = line.has("--csv"), verbose = line.has("--verbose");
    std::vector<std::string> cards = line.operands;
    if (cards.empty()) return UsageError(output, line.command + " needs one or more card files");

    bool printed = true;
    auto print = [&](const std::string& text) {
        std::string why;
        if (output.out(text, why)) return;
        output.err("DOGRUN2: the output could not be written: " + why + "\n");
        printed = false;
    };
    bool skipped = false;
    Score score;
    if (csv) print(RateCsvHeader());
    // A race counted twice would count its results twice.
    if (!rate) cards = EachFileOnce(files, cards, score.namedAgain);
    for (const std::string& file : cards) {
        if (!printed) break;
        if (IsLockFile(file)) {
            if (verbose) output.err(pc::ShownName(file) + ": a spreadsheet's lock file, skipped\n");
            continue;
        }
        RaceCard card;
        CardFault fault;
        bool read = ReadCardFile(files, file, card, fault);
        if (read && !rate) {
            if (!HasResults(card)) {
                score.withoutResults.push_back(file);
                continue;
            }
            RaceResults results;
            read = ReadRaceResults(card, results, fault);
            if (read) ScoreRace(score, file, results);
        }
        if (!read) {
            output.err(FaultMessage(file, fault) + "\n");
            skipped = true;
            ++score.atFault;
        } else if (rate) {
            const RatedCard rated = RateCard(card);
            print(csv ? RateCsvRows(file, rated) : RateText(file, card, rated));
        }
    }
    if (!rate && printed) print(ScoreText(score, verbose));
    if (!printed) return kOutputFailed;
    return skipped ? kCardSkipped : kAllCardsRead;
}

}  // namespace handicapper
