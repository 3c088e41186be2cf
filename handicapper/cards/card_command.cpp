#include "handicapper/cards/card_command.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/fit_output.h"
#include "handicapper/cards/odds_cfg.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/race_results.h"
#include "handicapper/cards/rate_output.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/cards/score_output.h"

namespace handicapper {
namespace {

constexpr std::string_view kRate = "--rate", kScore = "--score", kFit = "--fit";

int UsageError(const CommandOutput& output, const std::string& what) {
    output.err("DOGRUN2: " + what + "\nTry \"DOGRUN2 --help\".\n");
    return kUsageError;
}

struct Options {
    bool csv = false, verbose = false, save = false;
    std::optional<double> beta, overlayPercent;
    std::vector<std::string> cards;
};

// A number of the command line, the whole argument; none for anything else.
std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads the options of the command; false with the usage error told.
bool ReadOptions(const std::vector<std::string>& arguments, const CommandOutput& output,
                 Options& options, int& status) {
    const std::string& command = arguments.at(0);
    auto usage = [&](const std::string& what) {
        status = UsageError(output, what);
        return false;
    };
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (optionsEnd || !a.starts_with("--")) {
            options.cards.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        const std::string name = a.substr(0, a.find('='));
        const bool valued = name == "--beta" || name == "--overlay";
        if (command == kRate && a == "--csv") {
            options.csv = true;
        } else if (command == kScore && a == "--verbose") {
            options.verbose = true;
        } else if (command == kFit && a == "--save") {
            options.save = true;
        } else if (command == kRate && valued) {
            std::string value;
            if (name.size() < a.size()) {
                value = a.substr(name.size() + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return usage(name + " needs a value");
            }
            const std::optional<double> number = NumberOf(value);
            if (name == "--beta") {
                // The same bounds as a beta of odds.cfg.
                if (!number || std::fabs(*number) > 1)
                    return usage("--beta \"" + value + "\" is not a number from -1 to 1");
                options.beta = number;
            } else {
                if (!number || *number < 0 || *number > 1000)
                    return usage("--overlay \"" + value + "\" is not a percent from 0 to 1000");
                options.overlayPercent = number;
            }
        } else {
            std::string what = "unknown option \"";
            what.append(a).append("\" for ").append(command);
            return usage(what);
        }
    }
    if (options.cards.empty()) return usage(command + " needs one or more card files");
    return true;
}

// Today's date as YYYY-MM-DD, by the computer's clock in its own time zone.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

}  // namespace

bool IsCardCommand(std::string_view firstArgument) {
    return firstArgument == kRate || firstArgument == kScore || firstArgument == kFit;
}

int RunCardCommand(const std::vector<std::string>& arguments, const pc::Files& files,
                   const CommandOutput& output) {
    const bool rate = arguments.at(0) == kRate, fit = arguments.at(0) == kFit;
    Options options;
    int status = kAllCardsRead;
    if (!ReadOptions(arguments, output, options, status)) return status;

    bool printed = true;
    auto print = [&](const std::string& text) {
        std::string why;
        if (output.out(text, why)) return;
        output.err("DOGRUN2: the output could not be written: " + why + "\n");
        printed = false;
    };
    bool skipped = false;

    // The beta of odds.cfg, unless the command line gives one; a file at fault is told, and
    // the default serves.
    BetaInForce beta;
    if (rate) {
        const OddsCfgRead cfg = ReadOddsCfg(files);
        if (!cfg.fault.empty() && !options.beta) {
            output.err("DOGRUN2: " + cfg.fault + "; the default beta is used\n");
            skipped = true;
        }
        beta = cfg.settings;
        if (options.beta) beta = BetaInForce{*options.beta, 0, "", true};
    }
    const double overlayPercent = options.overlayPercent.value_or(wagering::kDefaultOverlayPercent);

    Score score;
    FitRaces fitRaces;
    if (rate) print(options.csv ? RateCsvHeader() : RateBetaLine(beta, overlayPercent));
    // A race counted twice would count its results twice.
    std::vector<std::string> cards = options.cards;
    if (!rate) cards = EachFileOnce(files, cards, fit ? fitRaces.namedAgain : score.namedAgain);
    for (const std::string& file : cards) {
        if (!printed) break;
        RaceCard card;
        CardFault fault;
        bool read = ReadCardFile(files, file, card, fault);
        if (read && !rate) {
            if (!HasResults(card)) {
                if (fit) ++fitRaces.withoutResults;
                if (!fit) score.withoutResults.push_back(file);
                continue;
            }
            RaceResults results;
            read = ReadRaceResults(card, results, fault);
            if (read && fit) AddFitRace(fitRaces, results);
            if (read && !fit) ScoreRace(score, file, results);
        }
        if (!read) {
            output.err(FaultMessage(file, fault) + "\n");
            skipped = true;
        } else if (rate) {
            const RatedCard rated = RateCard(card);
            const std::vector<wagering::DogValue> values = DogValues(
                rated.dogs,
                [&](const DogEntry& dog) -> const std::string& { return rated.cardDog(dog).odds; },
                beta.beta, overlayPercent);
            print(options.csv ? RateCsvRows(file, rated, values)
                              : RateText(file, card, rated, values));
        }
    }
    if (!printed) return kOutputFailed;
    if (fit) {
        const statistics::LogitFit result = statistics::FitConditionalLogit(fitRaces.races);
        const statistics::CalibrationTable calibration =
            statistics::Calibrate(fitRaces.races, result.theta);
        print(FitText(fitRaces, result, calibration));
        if (!printed) return kOutputFailed;
        if (options.save) {
            std::string why;
            if (!result.converged()) {
                why = "the fit did not converge";
            } else if (result.racesUsed < kLeastRacesToSave) {
                why = "only " + std::to_string(result.racesUsed) +
                      " races with a winner, fewer than " + std::to_string(kLeastRacesToSave);
            } else if (const std::string date = Today();
                       SaveOddsCfg(files, result.theta.front(), result.racesUsed, date, why)) {
                print("\nSaved in " + std::string(kOddsCfg) +
                      ": beta=" + BetaText(result.theta.front()) +
                      ", races=" + std::to_string(result.racesUsed) + ", date=" + date + "\n");
                if (!printed) return kOutputFailed;
            } else {
                why = std::string(kOddsCfg) + " could not be written: " + why;
            }
            if (!why.empty()) {
                output.err("DOGRUN2: beta not saved: " + why + "\n");
                return kNotSaved;
            }
        }
    }
    if (!rate && !fit) print(ScoreText(score, options.verbose));
    if (!printed) return kOutputFailed;
    return skipped ? kCardSkipped : kAllCardsRead;
}

}  // namespace handicapper
