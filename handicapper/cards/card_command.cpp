#include "handicapper/cards/card_command.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <future>
#include <optional>

#include "handicapper/cards/by_factor.h"
#include "handicapper/cards/card_folder.h"
#include "handicapper/cards/fit_output.h"
#include "handicapper/cards/odds_cfg.h"
#include "handicapper/cards/parts_fit.h"
#include "handicapper/cards/race_card.h"
#include "handicapper/cards/race_results.h"
#include "handicapper/cards/rate_output.h"
#include "handicapper/cards/rated_card.h"
#include "handicapper/cards/score_output.h"
#include "handicapper/cards/work_in_order.h"
#include "handicapper/race/rating_report.h"
#include "pc/shown_name.h"

namespace handicapper {
namespace {

int UsageError(const CommandOutput& output, std::string_view what) {
    output.err(pc::UsageErrorText("DOGRUN2", what));
    return kUsageError;
}

struct Options {
    bool csv = false, verbose = false, save = false, toPrinter = false, overlays = false,
         parts = false;
    std::optional<double> beta, overlayPercent;
    std::optional<Factor> factor;
    int minRuns = kDefaultMinRuns;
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

// The options of the command line; false with the usage error told.
bool ReadOptions(const pc::CommandLine& line, const CommandOutput& output, Options& options,
                 int& status) {
    auto usage = [&](const std::string& what) {
        status = UsageError(output, what);
        return false;
    };
    options.csv = line.has("--csv");
    options.verbose = line.has("--verbose");
    options.save = line.has("--save");
    options.toPrinter = line.has("--print");
    options.overlays = line.has("--overlays");
    options.parts = line.has("--parts");
    options.cards = line.operands;
    if (line.has("--beta")) {
        const std::string value(line.value("--beta"));
        const std::optional<double> number = NumberOf(value);
        // The same bounds as a beta of odds.cfg.
        if (!number || std::fabs(*number) > 1)
            return usage("--beta \"" + value + "\" is not a number from -1 to 1");
        options.beta = number;
    }
    if (line.has("--overlay")) {
        const std::string value(line.value("--overlay"));
        const std::optional<double> number = NumberOf(value);
        if (!number || *number < 0 || *number > 1000)
            return usage("--overlay \"" + value + "\" is not a percent from 0 to 1000");
        options.overlayPercent = number;
    }
    if (line.has("--by")) {
        const std::string value(line.value("--by"));
        options.factor = FactorNamed(value);
        if (!options.factor) return usage("--by \"" + value + "\" is not a factor of the cards");
    }
    if (line.has("--min-runs")) {
        const std::string value(line.value("--min-runs"));
        const std::optional<double> number = NumberOf(value);
        if (!number || *number < 0 || *number > 1e6 || *number != std::floor(*number))
            return usage("--min-runs \"" + value + "\" is not a number of runs");
        options.minRuns = static_cast<int>(*number);
    }
    if (line.command == "--score") {
        if (options.factor && options.overlays) return usage("--by and --overlays are two tables");
        if (options.csv && !options.factor && !options.overlays)
            return usage("--csv goes with --rate, or with --score --by or --overlays");
        if ((options.beta || options.overlayPercent) && !options.overlays)
            return usage("--beta and --overlay go with --rate, or with --score --overlays");
    }
    if (options.cards.empty()) return usage(line.command + " needs one or more card files");
    if (line.command == "--report" && options.cards.size() > 1)
        return usage("--report takes one card file");
    return true;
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
        return kNotPrinted;
    }
    return output.out(file + ": " + r.where + "\n", why) ? kAllCardsRead : kOutputFailed;
}

// What a command prints goes out in pieces of about this size.
constexpr std::size_t kOutputPiece = 1 << 16;
// Cards read ahead of the one taken up: enough to keep the reading threads busy.
constexpr std::size_t kCardsAhead = 256;

// A card as a reading thread leaves it: read or at fault, with its results where the command
// looks back at them, or the lines that --rate prints of it.
struct CardAtHand {
    std::optional<std::string> identity;  // of its file, for the commands that read a file once
    bool lockFile = false;                // a spreadsheet's, not read
    bool read = false;
    RaceCard card;
    CardFault fault;
    bool hasResults = false;
    RaceResults results;  // points into `card`
    std::string text;
};

// Today's date as YYYY-MM-DD, by the computer's clock in its own time zone.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

}  // namespace

int RunCardCommand(const pc::CommandLine& line, const pc::Files& files,
                   const CommandOutput& output) {
    const bool rate = line.command == "--rate", fit = line.command == "--fit";
    Options options;
    int status = kAllCardsRead;
    if (!ReadOptions(line, output, options, status)) return status;
    if (line.command == "--report")
        return Report(options.cards.front(), options.toPrinter, files, output);

    // What the command prints is gathered and written in large pieces, and always before a
    // fault is told, so that the fault stands in its place among the output.
    bool printed = true;
    std::string pending;
    auto flush = [&] {
        std::string why;
        if (!printed || pending.empty()) return;
        if (!output.out(pending, why)) {
            output.err("DOGRUN2: the output could not be written: " + why + "\n");
            printed = false;
        }
        pending.clear();
    };
    auto print = [&](const std::string& text) {
        pending += text;
        if (pending.size() >= kOutputPiece) flush();
    };
    auto tell = [&](const std::string& text) {
        flush();
        if (printed) output.err(text);
    };
    bool skipped = false;

    // The beta of odds.cfg, unless the command line gives one; a file at fault is told, and
    // the default serves.
    BetaInForce beta;
    if (rate || options.overlays) {
        const OddsCfgRead cfg = ReadOddsCfg(files);
        if (!cfg.fault.empty() && !options.beta) {
            output.err("DOGRUN2: " + cfg.fault + "; the default beta is used\n");
            skipped = true;
        }
        beta = cfg.settings;
        if (options.beta) beta = BetaInForce{*options.beta, 0, true};
    }
    const double overlayPercent = options.overlayPercent.value_or(wagering::kDefaultOverlayPercent);

    Score score;
    if (options.factor) score.byFactor.emplace(*options.factor);
    if (options.overlays)
        score.overlayBets =
            OverlayBets{beta.beta, overlayPercent, BetaInForceText(beta), {}, {}, {}};
    FitRaces fitRaces;
    statistics::RaceSet partRaces(kPartNames.size());
    if (rate) print(options.csv ? RateCsvHeader() : RateBetaLine(beta, overlayPercent));

    // Each card read, checked and worked on by a reading thread, then counted or printed here
    // in the order the cards were named.
    const std::vector<std::string>& cards = options.cards;
    std::vector<CardAtHand> window(kCardsAhead);
    auto make = [&](std::size_t item, std::size_t slot) {
        const std::string& file = cards[item];
        CardAtHand& at = window[slot];
        at = CardAtHand{};
        // A race counted twice would count its results twice.
        std::optional<std::string>* identity = rate ? nullptr : &at.identity;
        at.lockFile = IsLockFile(file);
        if (at.lockFile) {
            if (identity) *identity = files.identity(file);
            return;
        }
        at.read = ReadCardFile(files, file, at.card, at.fault, identity);
        if (at.read && !rate) {
            at.hasResults = HasResults(at.card);
            if (at.hasResults) at.read = ReadRaceResults(at.card, at.results, at.fault);
        } else if (at.read) {
            const RatedCard rated = RateCard(at.card);
            const std::vector<wagering::DogValue> values = DogValues(
                rated.dogs,
                [&](const DogEntry& dog) -> const std::string& { return rated.cardDog(dog).odds; },
                beta.beta, overlayPercent);
            at.text = options.csv ? RateCsvRows(file, rated, values)
                                  : RateText(file, at.card, rated, values);
        }
    };
    FilesOnce once;
    auto take = [&](std::size_t item, std::size_t slot) {
        const std::string& file = cards[item];
        CardAtHand& at = window[slot];
        if (!rate && !once.first(file, at.identity, fit ? fitRaces.namedAgain : score.namedAgain))
            return true;
        if (at.lockFile) {
            if (options.verbose)
                tell(pc::ShownName(file) + ": a spreadsheet's lock file, skipped\n");
        } else if (at.read && !rate && !at.hasResults) {
            if (fit) ++fitRaces.withoutResults;
            if (!fit) score.withoutResults.push_back(file);
        } else if (!at.read) {
            tell(FaultMessage(file, at.fault) + "\n");
            skipped = true;
            ++score.atFault;
        } else if (rate) {
            print(at.text);
        } else if (fit) {
            AddFitRace(fitRaces, at.results);
            if (options.parts) AddPartsRace(partRaces, at.results);
        } else {
            ScoreRace(score, file, at.card, at.results);
        }
        return printed;
    };
    WorkInOrder(cards.size(), window.size(), ReadingThreads(), make, take);
    flush();
    if (!printed) return kOutputFailed;
    if (fit) {
        // The parts are fitted beside the single beta, on a thread where the system gives one.
        std::future<PartsFit> parts;
        if (options.parts)
            parts = std::async(std::launch::async | std::launch::deferred,
                               [&] { return FitParts(fitRaces.races, partRaces); });
        const statistics::LogitFit result = statistics::FitConditionalLogit(fitRaces.races);
        const statistics::CalibrationTable calibration =
            statistics::Calibrate(fitRaces.races, result.theta);
        print(FitText(fitRaces, result, calibration));
        if (options.parts) print(PartsText(parts.get(), result));
        flush();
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
                flush();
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
    if (!rate && !fit)
        print(options.csv ? ScoreCsv(score, options.minRuns)
                          : ScoreText(score, options.minRuns, options.verbose));
    flush();
    if (!printed) return kOutputFailed;
    return skipped ? kCardSkipped : kAllCardsRead;
}

}  // namespace handicapper
