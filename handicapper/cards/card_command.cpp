#include "handicapper/cards/card_command.h"

#include <optional>

#include "handicapper/cards/by_factor.h"
#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/race_results.h"
#include "handicapper/cards/rate_output.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/cards/score_output.h"
#include "handicapper/race/rating_report.h"

namespace handicapper {
namespace {

constexpr std::string_view kRate = "--rate", kScore = "--score", kReport = "--report";

int UsageError(const CommandOutput& output, const std::string& what) {
    output.err("DOGRUN2: " + what + "\nTry \"DOGRUN2 --help\".\n");
    return kUsageError;
}

// The rating report of the card's listed dogs, as the rating screen prints it, to standard
// output or to the printer.
int Report(const std::string& file, bool toPrinter, const pc::Files& files,
           const CommandOutput& output) {
    RaceCard card;
    CardFault fault;
    if (!ReadCardFile(files, file, card, fault)) {
        output.err(FaultMessage(file, fault) + "\n");
        return kCardSkipped;
    }
    const std::string copy = RatingReportCopy(RateCard(card).dogs, card.race);
    std::string why;
    if (!toPrinter) {
        if (output.out(copy, why)) return kAllCardsRead;
        output.err("DOGRUN2: the output could not be written: " + why + "\n");
        return kOutputFailed;
    }
    const pc::PrintResult r = output.printer
                                  ? output.printer->print("Handicapper Rating Report", copy)
                                  : pc::PrintResult{false, "", "this machine has no printer"};
    if (!r.printed) {
        output.err("DOGRUN2: " + file + " was not printed: " + r.why + "\n");
        return kPrintFailed;
    }
    return output.out(file + ": " + r.where + "\n", why) ? kAllCardsRead : kOutputFailed;
}

}  // namespace

bool IsCardCommand(std::string_view firstArgument) {
    return firstArgument == kRate || firstArgument == kScore || firstArgument == kReport;
}

int RunCardCommand(const std::vector<std::string>& arguments, const pc::Files& files,
                   const CommandOutput& output) {
    const bool rate = arguments.at(0) == kRate, report = arguments.at(0) == kReport;
    bool csv = false, verbose = false, toPrinter = false;
    std::optional<Factor> factor;
    int minRuns = kDefaultMinRuns;
    std::vector<std::string> cards;
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool score = !rate && !report;
        const bool valued = score && (a == "--by" || a == "--min-runs");
        if (valued && i + 1 == arguments.size()) return UsageError(output, a + " needs a value");
        if (optionsEnd || !a.starts_with("--")) {
            cards.push_back(a);
        } else if (a == "--") {
            optionsEnd = true;
        } else if ((a == "--csv" && !report) || (score && a == "--verbose")) {
            (a == "--csv" ? csv : verbose) = true;
        } else if (report && a == "--print") {
            toPrinter = true;
        } else if (valued && a == "--by") {
            factor = FactorNamed(arguments[++i]);
            if (!factor) return UsageError(output, "\"" + arguments[i] + "\" is no factor of --by");
        } else if (valued) {
            const std::string& n = arguments[++i];
            if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos)
                return UsageError(output, "--min-runs takes a number of runs, not \"" + n + "\"");
            minRuns = std::stoi(n);
        } else {
            return UsageError(output, "unknown option \"" + a + "\" for " + arguments[0]);
        }
    }
    if (!rate && csv && !factor) return UsageError(output, "--csv of --score goes with --by");
    if (cards.empty()) return UsageError(output, arguments[0] + " needs one or more card files");
    if (report) {
        if (cards.size() > 1) return UsageError(output, "--report takes one card file");
        return Report(cards.front(), toPrinter, files, output);
    }

    bool printed = true;
    auto print = [&](const std::string& text) {
        std::string why;
        if (output.out(text, why)) return;
        output.err("DOGRUN2: the output could not be written: " + why + "\n");
        printed = false;
    };
    bool skipped = false;
    Score score;
    if (rate && csv) print(RateCsvHeader());
    if (factor) score.byFactor.emplace(*factor);
    // A race counted twice would count its results twice.
    if (!rate) cards = EachFileOnce(files, cards, score.namedAgain);
    for (const std::string& file : cards) {
        if (!printed) break;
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
            if (read) ScoreRace(score, file, card, results);
        }
        if (!read) {
            output.err(FaultMessage(file, fault) + "\n");
            skipped = true;
        } else if (rate) {
            const RatedCard rated = RateCard(card);
            print(csv ? RateCsvRows(file, rated) : RateText(file, card, rated));
        }
    }
    if (!rate && printed)
        print(csv ? FactorCsv(*score.byFactor, minRuns) : ScoreText(score, minRuns, verbose));
    if (!printed) return kOutputFailed;
    return skipped ? kCardSkipped : kAllCardsRead;
}

}  // namespace handicapper
