// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exact_distribution.h"
#include "outcome_tally.h"
#include "statistics.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// What the Outcomes window says beside its picture: the run so far, the two estimates
// with how often they were right, and, for an exercise already completed, how often they
// could be right.
namespace engine {

// The words of the texts below. Each phrase holds %1, %2... for what it is given, and a
// counted one %n for its count.
enum class Phrase {
    Under,              // "under %1"
    Over,               // "over %1"
    RightNoTrials,      // "%1 right: no trials yet"
    Right,              // "%1 right: %2 of %3 (%4)"
    OneIn,              // "1 in %1"
    OneInMillion,       // "1 in %1 million"
    OneInBillion,       // "1 in %1 billion"
    OneInTrillion,      // "1 in %1 trillion"
    Impossible,         // "impossible"
    NeverRight,         // "can never be right"
    CouldBeRight,       // "could be right %1 of the time"
    CouldBeRightOneIn,  // "could be right %1 (%2) of the time"
    Range,              // "%1 to %2"
    ByLuck,             // "%1 by luck alone: %2"
    Best,               // "Best"
    Safe,               // "Safe"
    BestAt,             // "Best %1"
    SafeAt,             // "Safe %1"
    BestNotSet,         // "Best not set"
    SafeNotSet,         // "Safe not set"
    LastRun,            // "Last run: %1, %2"
    ExactNote,          // "The exact chances appear once you have completed exercise %1."
    LevelsAlike,        // "Safe %1 holds 9 times in 10 and 19 in 20"
    Levels,             // "Safe %1 holds 9 times in 10, Safe %2 19 times in 20"
    ThrowsOfTwoDice,    // counted: "Exercise %1: %n throws of two dice"
    ThrowsOfOneDie,     // counted: "Exercise %1: %n throws of one die"
    Trials,             // counted: "Exercise %1: %n trials"
};

// The phrase as English writes it, and for a counted one its plural form: what a
// translation is looked up by.
const char* englishPhrase(Phrase phrase);

// Whether the phrase is a figure's words ("under 0.1 %", "1 in 112", "88 % to 93 %"), which
// a figure's reader takes in English and words as the language writes figures.
bool wordsAFigure(Phrase phrase);

// The phrases in one language. The engine's own are English; the window layer gives the
// learner's language.
class Wording {
  public:
    virtual ~Wording() = default;
    virtual std::string text(Phrase phrase) const;
    // With %n as `count`, in the form the count takes.
    virtual std::string counted(Phrase phrase, std::uint32_t count) const;
};

const Wording& englishWording();

// `pattern` with %1, %2... as `values` in one pass: a value's own '%' stays as it is.
std::string fill(const std::string& pattern, std::initializer_list<std::string> values);

// A chance as a percentage with `decimals` decimals and a blank before the sign: "16.7 %".
// A chance that is neither nothing nor certain never rounds to either: "under 0.1 %".
std::string PercentText(double p, int decimals, const Wording& words = englishWording());

// "Best right: 3 of 20 (15 %)", "Best right: 1 of 500 (0.20 %)": whole per cents from
// 10 %, below that as many digits as a chance gets; "Best right: no trials yet" before the
// first trial.
std::string rightText(const std::string& estimate, std::uint32_t right, std::uint32_t trials,
                      const Wording& words = englishWording());

// An exact chance to two significant figures at least: "16.7 %", "0.89 %", "0.0012 %";
// "under 0.0001 %" below that, never 0.
std::string chancePercent(double p, const Wording& words = englishWording());

// One way in so many, `total` over `ways` to the nearest whole number, worked out in whole
// numbers: "1 in 112", with thousands marked as the help topics mark them ("1 in 2,345");
// from a million on to three figures in words ("1 in 14.2 million", "1 in 3.21 billion",
// "1 in 14.2 trillion", "1 in 4,740,000 trillion"), as more digits would be no truer.
std::string oneInText(Count ways, Count total, const Wording& words = englishWording());

// A share as one end of a range: as a hit rate is written, but never rounded to nothing or
// to all of the trials: "99.7 %", not "over 99 %".
std::string rangeEndPercent(double share, const Wording& words = englishWording());

// An outcome the exercise can never give.
bool impossible(const Distribution& exact, int outcome);

// An outcome's exact chance as the table shows it: "0.89 % (1 in 112)", or "impossible".
std::string exactChanceText(const Distribution& exact, int outcome,
                            const Wording& words = englishWording());

// "could be right 11.1 % (1 in 9) of the time" with `oneIn` ("1 in 9"), or without it for
// Safe. A chance of nothing: "can never be right".
std::string chanceText(double p, const std::string& oneIn = {},
                       const Wording& words = englishWording());

// "88 % to 93 %": the shares that luck alone gives at least 95 times in 100 (for whole
// counts the band holds 95.1 % to 99.7 % of them).
std::string bandRangeText(double p, std::uint32_t trials, const Wording& words = englishWording());

// "Best by luck alone: 0 % to 25 %", the range above after `trials` trials of chance p.
std::string bandText(const std::string& estimate, double p, std::uint32_t trials,
                     const Wording& words = englishWording());

// The exact chances of an exercise may be shown once the learner has completed it, so the
// picture never gives away an estimate the exercise still asks for.
bool showsExactChances(int exercise, int completedLevel);

// The exact distribution of exercise 1 to 6, worked out on first use and kept.
const Distribution& exactDistributionOf(int exercise);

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
    // With the exact chances: the outcomes Safe needs to be exceeded at most one time in ten
    // and in twenty, and how far luck alone spreads each hit rate after these trials.
    int safe90 = 0;
    int safe95 = 0;
    std::string levels;  // "Safe 20 holds 9 times in 10, Safe 24 19 times in 20"
    std::string bestBand;
    std::string safeBand;
    // The run before the latest new estimate: "Last run: Best 6 right 2 of 20 (10 %), ..."
    std::string previous;
    const Distribution* exact = nullptr;  // while exact chances are shown
};

// `diceInUse` names the dice of exercise 0, as the learner chose them.
OutcomeSummary summariseOutcomes(const OutcomeTally& tally, const TrialStatistics& statistics,
                                 std::int32_t best, std::int32_t safe, int completedLevel,
                                 int diceInUse, const Wording& words = englishWording());

}  // namespace engine
