// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exact_distribution.h"

#include <cstdint>
#include <optional>
#include <vector>

// The outcome axis of the Outcomes window's picture: which outcomes it spans and how many
// share one bar. Wide exercises leave most of their range empty for ever and give each
// outcome less than a pixel, so the axis keeps to the outcomes that matter and groups them.
namespace engine {

// Chance below which a tail of the exact distribution stays off the axis: about one trial
// in a hundred thousand.
inline constexpr double kTailLeftOff = 1e-5;

struct OutcomeBins {
    int from = 0;  // outcomes on the axis, inclusive
    int to = 0;
    int width = 1;  // outcomes per bar
    int first = 0;  // where the first bar would start, at or below `from`

    int bars() const { return (to - first) / width + 1; }
    // The bar that counts an outcome; one outside the axis counts at its edge.
    int barOf(int outcome) const;
    int lowOf(int bar) const;
    int highOf(int bar) const;
    bool operator==(const OutcomeBins&) const = default;
};

// `lowest`..`highest` is the exercise's range, `exact` its distribution (or null), and
// `thrownLow`..`thrownHigh` the outcomes thrown so far (`thrownLow` > `thrownHigh` for
// none). Bars are 1, 2, 5, 10, 20 ... outcomes wide, the narrowest that gives each at
// least `minPixels` of `pixels`. A bar ends at Safe, so that each lies wholly on one side of
// it; without Safe, Best stands in the middle of its bar; without either the bars start at
// multiples of their width.
OutcomeBins makeOutcomeBins(int lowest, int highest, const Distribution* exact, int thrownLow,
                            int thrownHigh, double pixels, double minPixels,
                            std::optional<int> safe = std::nullopt,
                            std::optional<int> best = std::nullopt);

// Trials per bar, `counts[v - lowest]` being the trials with outcome v.
std::vector<std::uint32_t> barCounts(const OutcomeBins& bins, int lowest,
                                     const std::vector<std::uint32_t>& counts);

// The exact chance of each bar, the tails off the axis included at its edges.
std::vector<double> barChances(const OutcomeBins& bins, const Distribution& exact);

}  // namespace engine
