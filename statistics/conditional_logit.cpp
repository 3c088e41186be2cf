#include "statistics/conditional_logit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "statistics/chi_square.h"
#include "statistics/cholesky.h"
#include "statistics/win_chances.h"

namespace statistics {
namespace {

// Halvings of a step that does not raise L before the fit takes it that nothing will: after
// 40 the step is a millionth of a millionth of Newton's, below what a double tells apart.
constexpr int kHalvings = 40;
// How much less information the fit may hold, in its weakest direction, than equal chances
// hold: the trace of (information at the fit)^-1 (information at equal chances) is at least
// the largest such ratio. A real effect makes the chances unequal and the ratio a few times 1;
// a weight running off makes the chances 0 and 1, and the information vanish: by the time L
// stops rising in doubles it is many powers of ten past this.
constexpr double kRunOffRatio = 1e6;

// L at one theta, with its gradient and information when asked.
struct Point {
    std::vector<double> theta, gradient, information;
    double logLikelihood = 0;
};

// One pass over the races for a Point, in space taken once for the whole fit.
class Evaluator {
public:
    Evaluator(const RaceSet& races, std::span<const std::size_t> used)
        : races_(races), used_(used), k_(races.featureCount()) {
        std::size_t most = 0;
        for (const std::size_t race : used) most = std::max(most, races.runnerCount(race));
        scores_.resize(most);
        chances_.resize(most);
        deviations_.resize(most * k_);
        mean_.resize(k_);
        winnerMean_.resize(k_);
    }

    void evaluate(Point& point, bool derivatives);

private:
    void addDerivatives(std::span<const double> x, std::size_t race, std::size_t runners,
                        Point& point);

    const RaceSet& races_;
    std::span<const std::size_t> used_;
    std::size_t k_;
    std::vector<double> scores_, chances_, deviations_, mean_, winnerMean_;
};

void Evaluator::evaluate(Point& point, bool derivatives) {
    if (derivatives) {
        point.gradient.assign(k_, 0);
        point.information.assign(k_ * k_, 0);
    }
    double total = 0;
    for (const std::size_t race : used_) {
        const std::size_t runners = races_.runnerCount(race);
        const std::span<double> scores(scores_.data(), runners), chances(chances_.data(), runners);
        const std::span<const double> x = races_.features(race);
        Scores(x, point.theta, scores);
        const double logSum = Softmax(scores, chances);
        for (std::size_t j = 0; j < runners; ++j)
            if (const double w = races_.winWeight(race, j); w > 0)
                total += w * (scores[j] - logSum);
        if (derivatives) addDerivatives(x, race, runners, point);
    }
    if (derivatives)
        for (std::size_t a = 0; a < k_; ++a)
            for (std::size_t b = 0; b < a; ++b)
                point.information[a * k_ + b] = point.information[b * k_ + a];
    point.logLikelihood = total;
}

// The race's part of the gradient, the winners' features less their mean under the chances,
// and of the information, the covariance of the features under the chances (upper triangle).
void Evaluator::addDerivatives(std::span<const double> x, std::size_t race, std::size_t runners,
                               Point& point) {
    // Through plain pointers, which the compiler need not load again at every step.
    const std::size_t k = k_;
    const double* const features = x.data();
    const double* const chances = chances_.data();
    double* const deviations = deviations_.data();
    double* const mean = mean_.data();
    double* const winnerMean = winnerMean_.data();
    double* const gradient = point.gradient.data();
    double* const information = point.information.data();
    std::fill(mean, mean + k, 0.0);
    std::fill(winnerMean, winnerMean + k, 0.0);
    // Measured from the race's first runner: a feature the same for every runner of the race
    // is then exactly 0, not a rounding's worth of information that would hide it.
    for (std::size_t j = 0; j < runners; ++j) {
        const double p = chances[j], w = races_.winWeight(race, j);
        const double* const row = features + j * k;
        double* const d = deviations + j * k;
        for (std::size_t i = 0; i < k; ++i) {
            d[i] = row[i] - features[i];
            mean[i] += p * d[i];
            winnerMean[i] += w * d[i];
        }
    }
    for (std::size_t i = 0; i < k; ++i) gradient[i] += winnerMean[i] - mean[i];
    for (std::size_t j = 0; j < runners; ++j) {
        double* const e = deviations + j * k;
        for (std::size_t i = 0; i < k; ++i) e[i] -= mean[i];
        for (std::size_t a = 0; a < k; ++a) {
            const double pa = chances[j] * e[a];
            double* const row = information + a * k;
            for (std::size_t b = a; b < k; ++b) row[b] += pa * e[b];
        }
    }
}

std::vector<std::size_t> AllRaces(const RaceSet& races) {
    std::vector<std::size_t> all(races.raceCount());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

std::vector<std::size_t> Informative(const RaceSet& races, std::span<const std::size_t> only) {
    std::vector<std::size_t> used;
    for (const std::size_t race : only)
        if (races.informative(race)) used.push_back(race);
    return used;
}

double Dot(std::span<const double> a, std::span<const double> b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// Newton's method from theta = 0 over the informative races `used`: the weights where it
// stopped, L there, the outcome, the steps taken and, for a converged fit, the covariance.
void Climb(const RaceSet& races, std::span<const std::size_t> used, std::size_t iterationLimit,
           LogitFit& fit) {
    const std::size_t k = races.featureCount();
    Evaluator evaluator(races, used);
    Point here{std::vector<double>(k, 0.0), {}, {}}, trial{std::vector<double>(k), {}, {}};
    evaluator.evaluate(here, true);
    const std::vector<double> equalInformation = here.information;
    Cholesky information;
    std::vector<double> step(k);
    for (;;) {
        if (!information.factor(here.information, k)) {
            // The information of equal chances has an inverse exactly when every feature tells
            // something; lost on the way, it went with chances pushed to 0 and 1.
            if (fit.iterations > 0) {
                fit.outcome = FitOutcome::kRunOff;
                break;
            }
            fit.outcome = FitOutcome::kNotIdentifiable;
            for (std::size_t i = 0; i < k; ++i)
                if (equalInformation[i * k + i] == 0) fit.unvaryingFeatures.push_back(i);
            break;
        }
        information.solve(here.gradient, step);
        if (Dot(here.gradient, step) / 2 <= kFitTolerance) {
            fit.outcome = FitOutcome::kConverged;
            break;
        }
        if (fit.iterations == iterationLimit) {
            fit.outcome = FitOutcome::kIterationLimit;
            break;
        }
        bool rose = false;
        double length = 1;
        for (int h = 0; h < kHalvings && !rose; ++h, length /= 2) {
            for (std::size_t i = 0; i < k; ++i) trial.theta[i] = here.theta[i] + length * step[i];
            evaluator.evaluate(trial, true);
            rose = trial.logLikelihood > here.logLikelihood;
        }
        if (!rose) {
            // L is concave and the step points up it: when no part of the step raises L, L is
            // at its top as far as doubles can tell.
            fit.outcome = FitOutcome::kConverged;
            break;
        }
        std::swap(here, trial);
        ++fit.iterations;
    }
    fit.theta = here.theta;
    fit.logLikelihood = here.logLikelihood;
    if (fit.outcome != FitOutcome::kConverged && fit.outcome != FitOutcome::kIterationLimit) return;
    std::vector<double> covariance(k * k);
    information.inverse(covariance);
    if (Dot(covariance, equalInformation) > kRunOffRatio) {
        fit.outcome = FitOutcome::kRunOff;
        return;
    }
    if (fit.outcome != FitOutcome::kConverged) return;
    for (std::size_t i = 0; i < k; ++i) {
        const double se = std::sqrt(covariance[i * k + i]);
        fit.standardErrors.push_back(se);
        fit.intervals.push_back(Interval{fit.theta[i] - kZ95 * se, fit.theta[i] + kZ95 * se});
    }
    fit.covariance = std::move(covariance);
}

}  // namespace

LogitFit FitConditionalLogit(const RaceSet& races, std::size_t iterationLimit) {
    return FitConditionalLogit(races, AllRaces(races), iterationLimit);
}

LogitFit FitConditionalLogit(const RaceSet& races, std::span<const std::size_t> only,
                             std::size_t iterationLimit) {
    LogitFit fit;
    const std::vector<std::size_t> used = Informative(races, only);
    fit.theta.assign(races.featureCount(), 0);
    fit.racesUsed = used.size();
    fit.racesSkipped = only.size() - used.size();
    if (used.empty()) return fit;
    for (const std::size_t race : used)
        fit.equalChancesLogLikelihood -= std::log(static_cast<double>(races.runnerCount(race)));
    Climb(races, used, iterationLimit, fit);
    fit.likelihoodRatio = 2 * (fit.logLikelihood - fit.equalChancesLogLikelihood);
    fit.pValue = ChiSquareUpperTail(fit.likelihoodRatio, races.featureCount());
    fit.logLossPerRace = -fit.logLikelihood / static_cast<double>(used.size());
    return fit;
}

double LogLikelihood(const RaceSet& races, std::span<const double> theta) {
    return LogLikelihood(races, theta, AllRaces(races));
}

double LogLikelihood(const RaceSet& races, std::span<const double> theta,
                     std::span<const std::size_t> only) {
    const std::vector<std::size_t> used = Informative(races, only);
    Evaluator evaluator(races, used);
    Point point{std::vector<double>(theta.begin(), theta.end()), {}, {}};
    evaluator.evaluate(point, false);
    return point.logLikelihood;
}

}  // namespace statistics
