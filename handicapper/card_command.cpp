#include "handicapper/card_command.h"

#include "handicapper/card.h"
#include "handicapper/card_folder.h"
#include "handicapper/card_rate.h"
#include "handicapper/card_rating.h"
#include "handicapper/card_score.h"

namespace handicapper {
namespace {

constexpr std::string_view kRate = "--rate", kScore = "--score";

int UsageError(std::string& err, const std::string& what) {
    err += "DOGRUN2: " + what + "\nTry \"DOGRUN2 --help\".\n";
    return 2;
}

}  // namespace

bool IsCardCommand(std::string_view firstArgument) {
    return firstArgument == kRate || firstArgument == kScore;
}

int RunCardCommand(const std::vector<std::string>& arguments, const pc::Files& files,
                   std::string& out, std::string& err) {
    const bool rate = arguments.at(0) == kRate;
    const std::string_view option = rate ? "--csv" : "--verbose";
    bool optionGiven = false;
    std::vector<std::string> cards;
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (optionsEnd || !a.starts_with("--")) {
            cards.push_back(a);
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == option) {
            optionGiven = true;
        } else {
            return UsageError(err, "unknown option \"" + a + "\" for " + arguments[0]);
        }
    }
    if (cards.empty()) return UsageError(err, arguments[0] + " needs one or more card files");

    bool skipped = false;
    Score score;
    if (rate && optionGiven) out += RateCsvHeader();
    for (const std::string& file : cards) {
        RaceCard card;
        CardFault fault;
        bool read = ReadCardFile(files, file, card, fault);
        if (read && !rate) {
            if (!HasResults(card)) {
                score.withoutResults.push_back(file);
                continue;
            }
            read = ScoreRace(score, card, fault);
        }
        if (!read) {
            err += FaultMessage(file, fault) + "\n";
            skipped = true;
        } else if (rate) {
            const RatedCard rated = RateCard(card);
            out += optionGiven ? RateCsvRows(file, rated) : RateText(file, card, rated);
        }
    }
    if (!rate) out += ScoreText(score, optionGiven);
    return skipped ? 1 : 0;
}

}  // namespace handicapper
