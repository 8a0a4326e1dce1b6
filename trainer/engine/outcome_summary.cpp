// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outcome_summary.h"

#include "binomial_band.h"
#include "catalogue.h"
#include "cumulative_share.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {

std::string PercentText(double p, int decimals) {
    const double half = 0.5 * std::pow(10.0, -decimals) / 100;  // half the last digit
    char number[32];
    if (p > 0 && p < half) {
        std::snprintf(number, sizeof number, "under %.*f %%", decimals, 2 * half * 100);
    } else if (p < 1 && p >= 1 - half) {
        std::snprintf(number, sizeof number, "over %.*f %%", decimals, 100 - 2 * half * 100);
    } else {
        // Halves away from zero, as the statistics panel rounds.
        const double scale = std::pow(10.0, decimals);
        std::snprintf(number, sizeof number, "%.*f %%", decimals,
                      std::round(p * 100 * scale) / scale);
    }
    return number;
}

namespace {

// A share of trials: whole per cents from 10 %, below that as a chance is written, so a
// rare Best's hit rate compares with its chance.
std::string sharePercent(double share) {
    return share >= 0.1 || share <= 0 ? PercentText(share, 0) : chancePercent(share);
}

}  // namespace

std::string rightText(const std::string& estimate, std::uint32_t right, std::uint32_t trials) {
    if (trials == 0) {
        return estimate + " right: no trials yet";
    }
    return estimate + " right: " + std::to_string(right) + " of " + std::to_string(trials) + " (" +
           sharePercent(static_cast<double>(right) / trials) + ")";
}

std::string chancePercent(double p) {
    if (p <= 0 || p >= 1 || p >= 0.9995) {
        return PercentText(p, 1);
    }
    if (p < 1e-6) {
        return "under 0.0001 %";
    }
    // One decimal from 1 %, and one more for every tenfold below it.
    const int decimals = std::max(1, 1 - static_cast<int>(std::floor(std::log10(p * 100))));
    char number[32];
    std::snprintf(number, sizeof number, "%.*f %%", decimals, p * 100);
    return number;
}

namespace {

// Digits with a comma before every group of three from the right: "2,345".
std::string withThousands(Count n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string oneInText(Count ways, Count total) {
    // total + ways / 2 stays below 2^64: total is at most 36^12.
    const Count n = (total + ways / 2) / ways;
    if (n < 1'000'000) {
        return "1 in " + withThousands(n);
    }
    // Three significant figures, halves rounded up, as a number of millions, billions or
    // trillions; beyond a thousand trillion still of trillions.
    Count unit = 1;
    int digits = 1;
    while (n / unit >= 10) {
        unit *= 10;
        ++digits;
    }
    const Count step = unit / 100;  // the third figure's place
    Count figures = (n + step / 2) / step;
    if (figures == 1000) {
        figures = 100;
        ++digits;
    }
    const struct {
        int digits;
        const char* name;
    } scales[] = {{13, "trillion"}, {10, "billion"}, {7, "million"}};
    for (const auto& scale : scales) {
        if (digits >= scale.digits) {
            // The figures are hundreds of 10^(digits - 3); the scale counts 10^(scale - 1).
            const int shift = digits - scale.digits;  // places left of the scale's point, less 1
            std::string number;
            if (shift >= 2) {
                Count whole = figures;
                for (int i = 2; i < shift; ++i) {
                    whole *= 10;
                }
                number = withThousands(whole);
            } else {
                const std::string f = std::to_string(figures);
                number = f.substr(0, static_cast<std::size_t>(shift + 1)) + "." +
                         f.substr(static_cast<std::size_t>(shift + 1));
                while (number.back() == '0') {
                    number.pop_back();
                }
                if (number.back() == '.') {
                    number.pop_back();
                }
            }
            return "1 in " + number + " " + scale.name;
        }
    }
    return "1 in " + withThousands(n);  // not reached: n has seven digits at least
}

std::string rangeEndPercent(double share) {
    if (share <= 0 || share >= 1 || (share > 0.005 && share < 0.995)) {
        return sharePercent(share);
    }
    if (share <= 0.005) {
        return chancePercent(share);
    }
    // Near all of the trials: as many decimals as keep it below 100 %.
    for (int decimals = 1;; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(share * 100 * scale) / scale;
        if (shown < 100 || decimals >= 6) {
            char number[32];
            std::snprintf(number, sizeof number, "%.*f %%", decimals, shown);
            return number;
        }
    }
}

bool impossible(const Distribution& exact, int outcome) {
    return exact.count(outcome) == 0;
}

std::string exactChanceText(const Distribution& exact, int outcome) {
    if (impossible(exact, outcome)) {
        return "impossible";
    }
    return chancePercent(exact.probability(outcome)) + " (" +
           oneInText(exact.count(outcome), exact.total()) + ")";
}

std::string chanceText(double p, const std::string& oneIn) {
    if (p <= 0) {
        return "can never be right";
    }
    std::string text = "could be right " + chancePercent(p);
    if (!oneIn.empty()) {
        text += " (" + oneIn + ")";
    }
    return text + " of the time";
}

std::string bandRangeText(double p, std::uint32_t trials) {
    const ShareBand band = binomialBand(static_cast<int>(trials), p);
    return rangeEndPercent(band.low) + " to " + rangeEndPercent(band.high);
}

std::string bandText(const std::string& estimate, double p, std::uint32_t trials) {
    return estimate + " by luck alone: " + bandRangeText(p, trials);
}

bool showsExactChances(int exercise, int completedLevel) {
    return exercise >= 1 && exercise < kExerciseCount && exercise <= completedLevel;
}

const Distribution& exactDistributionOf(int exercise) {
    static std::array<std::unique_ptr<Distribution>, kExerciseCount> cache;
    auto& slot = cache.at(static_cast<std::size_t>(exercise));
    if (!slot) {
        slot = std::make_unique<Distribution>(ExactDistribution(exercise));
    }
    return *slot;
}

namespace {

std::optional<std::int32_t> setEstimate(std::int32_t value, const OutcomeTally& tally) {
    if (value < 1 || value < tally.lowest() || value > tally.highest()) {
        return std::nullopt;
    }
    return value;
}

std::string plural(std::uint32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

OutcomeSummary summariseOutcomes(const OutcomeTally& tally, const TrialStatistics& statistics,
                                 std::int32_t best, std::int32_t safe, int completedLevel,
                                 int diceInUse) {
    OutcomeSummary s;
    const int exercise = tally.exercise();
    const std::string name = "Exercise " + std::to_string(exercise) + ": ";
    if (exercise == 0) {
        const int dice = diceInUse;
        s.heading = name + plural(tally.total(), "throw", "throws") +
                    (dice == 2 ? " of two dice" : " of one die");
        return s;
    }
    s.heading = name + plural(tally.total(), "trial", "trials");
    s.best = setEstimate(best, tally);
    s.safe = setEstimate(safe, tally);
    s.bestName = s.best ? "Best " + std::to_string(*s.best) : "Best not set";
    s.safeName = s.safe ? "Safe " + std::to_string(*s.safe) : "Safe not set";
    s.bestRight = rightText("Best", statistics.CorrectBest, statistics.Trials);
    s.safeRight = rightText("Safe", statistics.CorrectSafe, statistics.Trials);
    if (const OutcomeTally::PastRun* last = tally.previous()) {
        const auto trials = static_cast<std::uint32_t>(last->hits.size());
        s.previous =
            "Last run: " +
            rightText("Best " + std::to_string(last->best), last->hits.back().best, trials) + ", " +
            rightText("Safe " + std::to_string(last->safe), last->hits.back().safe, trials);
    }
    if (!showsExactChances(exercise, completedLevel)) {
        s.exactNote = "The exact chances appear once you have completed exercise " +
                      std::to_string(exercise) + ".";
        return s;
    }
    s.exact = &exactDistributionOf(exercise);
    s.safe90 = levelExceededOneIn(*s.exact, 10);
    s.safe95 = levelExceededOneIn(*s.exact, 20);
    s.levels = s.safe90 == s.safe95
                   ? "Safe " + std::to_string(s.safe90) + " holds 9 times in 10 and 19 in 20"
                   : "Safe " + std::to_string(s.safe90) + " holds 9 times in 10, Safe " +
                         std::to_string(s.safe95) + " 19 times in 20";
    if (s.best) {
        const double p = s.exact->probability(*s.best);
        s.bestChance = chanceText(
            p, p > 0 ? oneInText(s.exact->count(*s.best), s.exact->total()) : std::string());
        if (tally.total() != 0 && p > 0) {
            s.bestBand = bandText("Best", p, tally.total());
        }
    }
    if (s.safe) {
        const double p = s.exact->atMost(*s.safe);
        s.safeChance = chanceText(p);
        if (tally.total() != 0 && p < 1) {
            s.safeBand = bandText("Safe", p, tally.total());
        }
    }
    return s;
}

}  // namespace engine
