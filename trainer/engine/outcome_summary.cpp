/*
 * Turns a run's tally, statistics and estimates into the sentences shown beside the picture.
 * SummariseOutcomes fills them in stages and returns early twice: for exercise 0, which has no
 * estimates, and for an exercise not yet completed, which gets a note instead of chances. Fields
 * not reached stay empty and exact stays null.
 */
#include "outcome_summary.h"

#include "catalogue.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {

std::string PercentText(double p, int decimals) {
    // As a probability: with one decimal, 0.5 * 0.1 / 100 = 0.0005. A smaller chance above 0 reads
    // "under 0.1 %", and one from 0.9995 up to but excluding 1 reads "over 99.9 %". Exactly 0 and
    // 1 take the ordinary path.
    const double half = 0.5 * std::pow(10.0, -decimals) / 100;  // half the last digit
    char number[32];
    if (p > 0 && p < half) {
        std::snprintf(number, sizeof number, "under %.*f %%", decimals, 2 * half * 100);
    } else if (p < 1 && p >= 1 - half) {
        std::snprintf(number, sizeof number, "over %.*f %%", decimals, 100 - 2 * half * 100);
    } else {
        // Halves away from zero, as the statistics panel rounds.
        const double scale = std::pow(10.0, decimals);
        // Rounding comes before printing because printf may round a tie to the even digit: 0.125
        // without decimals is 12.5, which must read 13 and not 12.
        std::snprintf(number, sizeof number, "%.*f %%", decimals,
                      std::round(p * 100 * scale) / scale);
    }
    return number;
}

std::string RightText(const std::string& estimate, std::uint32_t right, std::uint32_t trials) {
    std::string text =
        estimate + " right: " + std::to_string(right) + " of " + std::to_string(trials);
    // Before the first trial there is nothing to divide by.
    if (trials > 0)
        text += " (" + PercentText(static_cast<double>(right) / trials, 0) + ")";
    return text;
}

std::string ChanceText(double p) {
    return "could be right " + PercentText(p, 1) + " of the time";
}

bool ShowsExactChances(int exercise, int completedLevel) {
    return exercise >= 1 && exercise < kExerciseCount && exercise <= completedLevel;
}

const Distribution& ExactDistributionOf(int exercise) {
    static std::array<std::unique_ptr<Distribution>, kExerciseCount> cache;
    // at() throws for an exercise outside the array. A filled slot is never replaced, so the
    // reference, and the pointer a summary keeps to it, stays valid while the program runs.
    auto& slot = cache.at(static_cast<std::size_t>(exercise));
    if (!slot)
        slot = std::make_unique<Distribution>(ExactDistribution(exercise));
    return *slot;
}

namespace {

std::optional<std::int32_t> SetEstimate(std::int32_t value, const OutcomeTally& tally) {
    // The test for 1 is separate because a range may begin at 0, where 0 still means "not set".
    if (value < 1 || value < tally.lowest() || value > tally.highest())
        return std::nullopt;
    return value;
}

std::string Plural(std::uint32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

OutcomeSummary SummariseOutcomes(const OutcomeTally& tally, const TrialStatistics& statistics,
                                 std::int32_t best, std::int32_t safe, int completedLevel,
                                 int diceInUse) {
    OutcomeSummary s;
    const int exercise = tally.exercise();
    const std::string name = "Exercise " + std::to_string(exercise) + ": ";
    if (exercise == 0) {
        // A tally without dice gives 0, and the dice in use then fill in.
        const int dice = tally.dice() != 0 ? tally.dice() : diceInUse;
        s.heading = name + Plural(tally.total(), "throw", "throws") +
                    (dice == 2 ? " of two dice" : " of one die");
        return s;
    }
    s.heading = name + Plural(tally.total(), "trial", "trials");
    s.best = SetEstimate(best, tally);
    s.safe = SetEstimate(safe, tally);
    s.bestName = s.best ? "Best " + std::to_string(*s.best) : "Best not set";
    s.safeName = s.safe ? "Safe " + std::to_string(*s.safe) : "Safe not set";
    s.bestRight = RightText("Best", statistics.CorrectBest, statistics.Trials);
    s.safeRight = RightText("Safe", statistics.CorrectSafe, statistics.Trials);
    if (!ShowsExactChances(exercise, completedLevel)) {
        s.exactNote = "The exact chances appear once you have completed exercise " +
                      std::to_string(exercise) + ".";
        return s;
    }
    s.exact = &ExactDistributionOf(exercise);
    // Best is right only on an exact hit, so it takes the chance of that one outcome; Safe below
    // takes the chance of every outcome up to it.
    if (s.best)
        s.bestChance = ChanceText(s.exact->probability(*s.best));
    if (s.safe)
        s.safeChance = ChanceText(s.exact->atMost(*s.safe));
    return s;
}

}  // namespace engine
