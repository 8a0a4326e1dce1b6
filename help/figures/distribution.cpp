// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distribution.h"

#include "cumulative_share.h"
#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace figures {

// Turns an exact distribution into the numbers of the help topics and writes them in a given
// language. summarise first goes over the outcomes for the sums and the highest count, then again
// to collect the outcomes that reach it. The total must be above zero, as the mean and the chances
// are divided by it. meanSampleSd does not use that summary but walks through the sequences of
// trials itself.
Figures summarise(const Distribution& d) {
    Figures f;
    f.lowest = d.lowest;
    f.highest = d.highest();
    const auto total = static_cast<long double>(d.total());
    long double sum = 0;
    long double squares = 0;
    Count top = 0;
    for (int v = d.lowest; v <= d.highest(); ++v) {
        const auto c = static_cast<long double>(d.count(v));
        sum += c * v;
        squares += c * v * v;
        top = std::max(top, d.count(v));
    }
    const long double mean = sum / total;
    f.mean = static_cast<double>(mean);
    // Mean of the squares less the square of the mean: 91/6 - 12.25 = 2.917 for one die. The terms
    // can be much larger than their difference, so it is taken before rounding to double.
    f.variance = static_cast<double>(squares / total - mean * mean);
    f.sd = std::sqrt(f.variance);
    // A mean of zero gives 0 here instead of a division by zero.
    f.cv = f.mean != 0 ? f.sd / f.mean : 0;
    for (int v = d.lowest; v <= d.highest(); ++v) {
        if (d.count(v) == top)
            f.mostLikely.push_back(v);
    }
    f.pMostLikely = static_cast<double>(top) / static_cast<double>(d.total());
    f.median = engine::levelExceededOneIn(d, 2);
    f.safe90 = engine::levelExceededOneIn(d, 10);
    f.safe95 = engine::levelExceededOneIn(d, 20);
    return f;
}

std::string fixed3(double value) {
    std::string text = engine::formatFixed3(value);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// 0.9996 becomes "over 99.9%" and 0.0004 "under 0.1%", while exactly 1 and 0 pass both tests and
// print as 100.0% and 0.0%.
std::string Percent(double p, const Language& language) {
    // Never round a chance to certainty or to nothing.
    if (p >= 0.9995 && p < 1)
        return language.over + localNumber("99.9", language) + language.percent;
    if (p > 0 && p < 0.0005)
        return language.under + localNumber("0.1", language) + language.percent;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p * 100);
    return localNumber(text, language) + language.percent;
}

std::string listOf(const std::vector<int>& values, const Language& language) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // listAnd goes in as it stands, so it has to bring its own blanks.
        if (i > 0)
            text += i + 1 == values.size() ? language.listAnd : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

double meanSampleSd(const Distribution& d, int trials) {
    std::vector<std::pair<double, double>> outcomes;  // value, probability
    for (int v = d.lowest; v <= d.highest(); ++v) {
        if (d.probability(v) > 0)
            outcomes.emplace_back(v, d.probability(v));
    }
    // The number of sequences is outcomes to the power of trials: a die allows 8 trials
    // (1,679,616) but not 9 (10,077,696). Fewer than 2 trials would make the divisor n - 1 zero.
    if (trials < 2 || std::pow(static_cast<double>(outcomes.size()), trials) > 1e7)
        throw std::runtime_error("too many ways for " + std::to_string(trials) + " trials");
    // Every sequence of outcomes, with the sums the sample figures need.
    double expected = 0;
    auto visit = [&](auto&& self, int left, double p, double sum, double squares) -> void {
        if (left == 0) {
            const double n = trials;
            const double variance = (squares - sum * sum / n) / (n - 1);
            // Rounding can leave the variance of equal values slightly below zero, and its root
            // would be NaN. Two throws of a die average 1.375.
            expected += p * std::sqrt(std::max(0.0, variance));
            return;
        }
        for (const auto& [v, pv] : outcomes) self(self, left - 1, p * pv, sum + v, squares + v * v);
    };
    visit(visit, trials, 1.0, 0.0, 0.0);
    return expected;
}

}  // namespace figures
