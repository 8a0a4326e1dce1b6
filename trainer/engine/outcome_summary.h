#pragma once

#include "exact_distribution.h"
#include "outcome_tally.h"
#include "statistics.h"

#include <cstdint>
#include <optional>
#include <string>

// What the Outcomes window says beside its picture: the run so far, the two estimates
// with how often they were right, and, for an exercise already completed, how often they
// could be right.
namespace engine {

// A chance as a percentage with `decimals` decimals and a blank before the sign: "16.7 %".
// A chance that is neither nothing nor certain never rounds to either: "under 0.1 %".
std::string PercentText(double p, int decimals);

// "Best right: 3 of 20 (15 %)"; without the share before the first trial.
std::string RightText(const std::string& estimate, std::uint32_t right, std::uint32_t trials);

// "could be right 16.7 % of the time".
std::string ChanceText(double p);

// The exact chances of an exercise may be shown once the learner has completed it, so the
// picture never gives away an estimate the exercise still asks for.
bool ShowsExactChances(int exercise, int completedLevel);

// The exact distribution of exercise 1 to 6, worked out on first use and kept.
const Distribution& ExactDistributionOf(int exercise);

struct OutcomeSummary {
    std::string heading;  // "Exercise 4: 20 trials"
    // The estimates as they stand, once set (at least 1 and within the range).
    std::optional<std::int32_t> best;
    std::optional<std::int32_t> safe;
    std::string bestName;  // "Best 14", "Best not set"
    std::string safeName;
    std::string bestRight;  // RightText; empty in exercise 0
    std::string safeRight;
    std::string bestChance;  // ChanceText while exact chances are shown and the estimate is set
    std::string safeChance;
    std::string exactNote;  // the one line that stands in for the chances before completion
    const Distribution* exact = nullptr;  // while exact chances are shown
};

// `diceInUse` names the dice of exercise 0 before its first throw.
OutcomeSummary SummariseOutcomes(const OutcomeTally& tally, const TrialStatistics& statistics,
                                 std::int32_t best, std::int32_t safe, int completedLevel,
                                 int diceInUse);

}  // namespace engine
