#include "handicapper/cards/parts_fit.h"

#include <algorithm>
#include <cstdio>
#include <future>

#include "handicapper/cards/figure_text.h"
#include "handicapper/cards/fit_output.h"
#include "statistics/chi_square.h"

namespace handicapper {
namespace {

// A weight to four significant figures.
std::string Weight(double weight) {
    return Printed("%.4g", weight);
}

// Why the fit of the parts did not converge; where the fault is not the parts' own, as for
// beta.
std::string WhyPartsDidNotConverge(statistics::FitOutcome outcome) {
    if (outcome == statistics::FitOutcome::kNotIdentifiable)
        return "in every race one part is a sum of others";
    if (outcome == statistics::FitOutcome::kRunOff)
        return "some mix of the parts always puts the winner highest, so its weights grow "
               "without end";
    return WhyNotConverged(outcome);
}

}  // namespace

void AddPartsRace(statistics::RaceSet& parts, const RaceResults& results) {
    const RatedCard& runners = results.runners;
    std::vector<double> x;
    std::vector<std::size_t> winners;
    for (int rank = 1; rank <= runners.dogs.dogCount; ++rank) {
        const DogEntry& dog = runners.dogs.dog(rank);
        const RatingParts& p = runners.partsOf(dog);
        if (results.finish(rank).position == 1)
            winners.push_back(static_cast<std::size_t>(rank - 1));
        // A layoff as the report counts one: 21 days or more.
        const bool layoff = dog.layoffDays && *dog.layoffDays > 20;
        x.insert(x.end(), {static_cast<double>(p.speed), static_cast<double>(p.classScore),
                           static_cast<double>(p.box), static_cast<double>(p.runningStyle),
                           static_cast<double>(p.earlySpeed), static_cast<double>(p.beatenFavorite),
                           static_cast<double>(p.topKennel), layoff ? 1.0 : 0.0,
                           dog.shipperMark == 1 ? 1.0 : 0.0});
    }
    parts.addRace(x, winners);
}

PartsFit FitParts(const statistics::RaceSet& rating, const statistics::RaceSet& parts) {
    PartsFit result;
    for (std::size_t f = 0; f < parts.featureCount(); ++f) result.weighed.push_back(f);
    // Both models' folds are fitted beside the fit of the parts, each where the system gives a
    // thread; should some part turn out never to differ, the folds of the parts are fitted
    // again without it.
    constexpr auto kBeside = std::launch::async | std::launch::deferred;
    auto single = std::async(kBeside, [&] { return statistics::CrossValidate(rating); });
    auto everyPart = std::async(kBeside, [&] { return statistics::CrossValidate(parts); });
    result.fit = statistics::FitConditionalLogit(parts);
    // A part that never differs within a race cannot be weighed: fitted without it, the others
    // can.
    if (result.fit.outcome == statistics::FitOutcome::kNotIdentifiable &&
        !result.fit.unvaryingFeatures.empty()) {
        result.notWeighed = result.fit.unvaryingFeatures;
        std::erase_if(result.weighed, [&](std::size_t f) {
            return std::ranges::find(result.notWeighed, f) != result.notWeighed.end();
        });
        if (!result.weighed.empty())
            result.fit = statistics::FitConditionalLogit(parts.withFeatures(result.weighed));
    }
    result.single = single.get();
    if (result.weighed.size() == parts.featureCount())
        result.parts = everyPart.get();
    else if (!result.weighed.empty())
        result.parts = statistics::CrossValidate(parts.withFeatures(result.weighed));
    if (result.fit.racesUsed > 0)
        result.equalChancesLogLoss =
            -result.fit.equalChancesLogLikelihood / static_cast<double>(result.fit.racesUsed);
    return result;
}

std::string PartsText(const PartsFit& parts, const statistics::LogitFit& single) {
    const statistics::LogitFit& fit = parts.fit;
    std::string text = "\nTHE PARTS OF THE RATING WEIGHED ON THESE RACES\n";
    if (parts.weighed.empty()) {
        text += "No part differs between the dogs of any race: there is nothing to weigh.\n";
        return text;
    }
    if (fit.racesUsed < kLeastRacesToTrustParts)
        text += Printed(
            "Fewer than %zu races with a winner (%zu): %zu weights are more than so few results "
            "can\ntell apart, and the fit follows the luck of these races. Not to be trusted.\n",
            kLeastRacesToTrustParts, fit.racesUsed, parts.weighed.size());
    if (!fit.converged()) {
        text +=
            "The fit of the parts did not converge: " + WhyPartsDidNotConverge(fit.outcome) + ".\n";
        return text;
    }
    const bool beta = single.converged() && single.theta.front() != 0;
    text += "PART                WEIGHT    95% INTERVAL       PER POINT  INFORMATION\n";
    for (std::size_t i = 0; i < parts.weighed.size(); ++i) {
        const statistics::Interval& interval = fit.intervals[i];
        const bool carries = !interval.contains(0);
        const std::string perPoint =
            beta ? Printed("%.2f", fit.theta[i] / single.theta.front()) : "-";
        text +=
            Printed("%-16s %9s  %8s to %-8s %9s  %s\n",
                    std::string(kPartNames[parts.weighed[i]]).c_str(), Weight(fit.theta[i]).c_str(),
                    Weight(interval.low).c_str(), Weight(interval.high).c_str(), perPoint.c_str(),
                    carries ? "carries information" : "none shown");
    }
    for (const std::size_t f : parts.notWeighed)
        text += Printed("%-16s not weighed: the same for every dog of every race\n",
                        std::string(kPartNames[f]).c_str());
    text +=
        "PER POINT: the part's weight over the single beta; 1.00 means a point of the part is\n"
        "worth a point of the rating, as the rating has it. For layoff and shipper, the flag's\n"
        "worth in rating points. A part carries some information where its interval leaves out\n"
        "0; where it holds 0 these races show none.\n";
    if (single.converged()) {
        const double ratio = 2 * (fit.logLikelihood - single.logLikelihood);
        const std::size_t df = parts.weighed.size() - 1;
        text += Printed(
            "\nThe parts against the single beta: likelihood ratio %.2f on %zu degrees of "
            "freedom,\np-value %s.\n",
            ratio, df, Printed("%.4f", statistics::ChiSquareUpperTail(ratio, df)).c_str());
    }
    text += Printed(
        "\nLOG LOSS PER RACE OUT OF SAMPLE (5-fold cross-validation; lower is better)\n"
        "%-16s %.4f\n%-16s %.4f\n%-16s %.4f\n",
        "equal chances", parts.equalChancesLogLoss, "single beta", parts.single.logLossPerRace,
        "parts", parts.parts.logLossPerRace);
    text += parts.parts.logLossPerRace < parts.single.logLossPerRace
                ? "The parts predict races they were not fitted on better than the single beta.\n"
                : "The single beta predicts races it was not fitted on as well or better: what the "
                  "parts\nadd fits the luck of these races.\n";
    if (parts.single.foldsNotConverged + parts.parts.foldsNotConverged > 0)
        text += "Some folds did not converge; their races were predicted where the fit stopped.\n";
    text +=
        "Folds: the races with a winner in the order their cards were named, the first to fold\n"
        "1, the second to fold 2 and so on, the sixth to fold 1 again.\n";
    return text;
}

}  // namespace handicapper
