// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain rules behind the Outcomes window's views, each against a model of its own: the
// axis and its bars, the running share at or below each outcome, the band of luck around a
// hit rate, and the outcomes an exercise can never give.
#include "binomial_band.h"
#include "cumulative_share.h"
#include "outcome_bins.h"
#include "outcome_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using engine::exactDistributionOf;
using engine::makeOutcomeBins;
using engine::OutcomeBins;

TEST(OutcomeBins, AxisKeepsTheOutcomesThatMatterAndBarsGetTheirPixels) {
    struct Case {
        int exercise;
        int thrownLow, thrownHigh;  // thrownLow > thrownHigh: nothing thrown yet
        double pixels;
        int width;  // outcomes per bar
    };
    const Case cases[] = {
        {1, 1, 0, 355, 1}, {2, 1, 0, 355, 1}, {2, 1, 0, 150, 2},
        {3, 1, 0, 355, 5}, {5, 1, 0, 355, 5}, {5, 100, 400, 355, 5},
        {4, 1, 0, 120, 2}, {6, 1, 0, 60, 5},  {3, 78, 468, 40, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("exercise " + std::to_string(c.exercise) + " at " + std::to_string(c.pixels) +
                     " px");
        // With Safe a bar ends at Safe, so that each bar is right or wrong for Safe as a whole;
        // without it Best stands in the middle of its bar.
        const engine::Distribution& e = exactDistributionOf(c.exercise);
        for (int safe = e.lowest; safe < e.highest(); ++safe) {
            const OutcomeBins at = makeOutcomeBins(e.lowest, e.highest(), &e, c.thrownLow,
                                                   c.thrownHigh, c.pixels, 4, safe, safe - 3);
            EXPECT_EQ(at.width, c.width);
            if (safe >= at.from && safe < at.to) {
                EXPECT_EQ(at.highOf(at.barOf(safe)), safe) << "Safe " << safe;
                EXPECT_EQ(at.lowOf(at.barOf(safe + 1)), safe + 1) << "Safe " << safe;
            }
            const OutcomeBins around =
                makeOutcomeBins(e.lowest, e.highest(), &e, c.thrownLow, c.thrownHigh, c.pixels, 4,
                                std::nullopt, safe);
            const int bar = around.barOf(safe);
            if (safe - c.width / 2 >= around.from && safe + c.width / 2 <= around.to) {
                EXPECT_EQ(around.lowOf(bar), safe - c.width / 2) << "Best " << safe;
            }
        }
        const engine::Distribution& d = exactDistributionOf(c.exercise);
        const OutcomeBins bins =
            makeOutcomeBins(d.lowest, d.highest(), &d, c.thrownLow, c.thrownHigh, c.pixels, 4);
        EXPECT_EQ(bins.width, c.width);
        EXPECT_GE(c.pixels / bins.bars(), 4.0);
        // What the axis leaves off on each side is under the limit, and one more outcome
        // would not be.
        const double below = d.atMost(bins.from - 1);
        const double above = 1 - d.atMost(bins.to);
        if (c.thrownLow > c.thrownHigh || bins.from < c.thrownLow) {
            EXPECT_LT(below, engine::kTailLeftOff);
            EXPECT_TRUE(bins.from == d.lowest || d.atMost(bins.from) >= engine::kTailLeftOff);
        }
        if (c.thrownLow > c.thrownHigh || bins.to > c.thrownHigh) {
            EXPECT_LT(above, engine::kTailLeftOff);
            EXPECT_TRUE(bins.to == d.highest() ||
                        1 - d.atMost(bins.to - 1) >= engine::kTailLeftOff);
        }
        if (c.thrownLow <= c.thrownHigh) {
            EXPECT_LE(bins.from, c.thrownLow);
            EXPECT_GE(bins.to, c.thrownHigh);
        }
        // Every outcome on the axis is in exactly one bar, bars follow one another and each
        // starts at a multiple of its width, so their labels are round.
        for (int bar = 0; bar < bins.bars(); ++bar) {
            EXPECT_LE(bins.lowOf(bar), bins.highOf(bar));
            if (bar > 0) {
                EXPECT_EQ(bins.lowOf(bar), bins.highOf(bar - 1) + 1);
                EXPECT_EQ(bins.lowOf(bar) % bins.width, 0);
            }
            for (int v = bins.lowOf(bar); v <= bins.highOf(bar); ++v) {
                EXPECT_EQ(bins.barOf(v), bar);
            }
        }
        EXPECT_EQ(bins.lowOf(0), bins.from);
        EXPECT_EQ(bins.highOf(bins.bars() - 1), bins.to);
        // The chances of the bars, tails at the edges, are those of their outcomes.
        const std::vector<double> chances = engine::barChances(bins, d);
        double sum = 0;
        for (int bar = 0; bar < bins.bars(); ++bar) {
            const int low = bar == 0 ? d.lowest : bins.lowOf(bar);
            const int high = bar + 1 == bins.bars() ? d.highest() : bins.highOf(bar);
            EXPECT_NEAR(chances[static_cast<std::size_t>(bar)], d.atMost(high) - d.atMost(low - 1),
                        1e-12);
            sum += chances[static_cast<std::size_t>(bar)];
        }
        EXPECT_NEAR(sum, 1, 1e-12);
    }
    // Exercise 5 keeps its axis off the outcomes above 300 that almost never come.
    const engine::Distribution& five = exactDistributionOf(5);
    EXPECT_LT(makeOutcomeBins(12, 432, &five, 1, 0, 355, 4).to, 300);
    // Without the exact chances the whole range stays.
    const OutcomeBins whole = makeOutcomeBins(12, 72, nullptr, 1, 0, 355, 4);
    EXPECT_EQ(whole.from, 12);
    EXPECT_EQ(whole.to, 72);
}

TEST(OutcomeBins, BarsCountTheirTrialsAndTheEdgesWhatLiesOutside) {
    OutcomeBins bins;
    bins.from = 13;
    bins.to = 24;
    bins.width = 5;
    bins.first = 10;
    ASSERT_EQ(bins.bars(), 3);  // 13-14, 15-19, 20-24
    // Outcomes 10 to 29, one trial of 10, two of 11, ...
    std::vector<std::uint32_t> counts;
    for (int v = 10; v <= 29; ++v) {
        counts.push_back(static_cast<std::uint32_t>(v - 9));
    }
    const std::vector<std::uint32_t> bars = engine::barCounts(bins, 10, counts);
    EXPECT_EQ(bars, (std::vector<std::uint32_t>{1 + 2 + 3 + 4 + 5, 6 + 7 + 8 + 9 + 10,
                                                11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 20}));
}

TEST(CumulativeShare, RunningShareAndTheExactLevels) {
    EXPECT_EQ(engine::shareAtOrBelow({1, 0, 3, 4}), (std::vector<double>{0.125, 0.125, 0.5, 1}));
    EXPECT_EQ(engine::shareAtOrBelow({0, 0}), (std::vector<double>{0, 0}));
    // The levels against the chances added up outcome by outcome.
    for (int exercise = 1; exercise <= 6; ++exercise) {
        SCOPED_TRACE(exercise);
        const engine::Distribution& d = exactDistributionOf(exercise);
        for (int parts : {10, 20}) {
            int level = d.lowest;
            while (1 - d.atMost(level) > 1.0 / parts + 1e-15) {
                ++level;
            }
            EXPECT_EQ(engine::levelExceededOneIn(d, static_cast<engine::Count>(parts)), level);
        }
    }
    EXPECT_EQ(engine::levelExceededOneIn(exactDistributionOf(1), 10), 6);
    EXPECT_EQ(engine::levelExceededOneIn(exactDistributionOf(4), 10), 25);  // 30 and 36: 3 in 36
}

// P(X <= k) for X binomial, summed term by term in long double.
long double binomialAtMost(int n, long double p, int k) {
    long double term = std::pow(1 - p, n);  // P(X = 0)
    long double sum = 0;
    for (int i = 0; i <= k; ++i) {
        sum += term;
        term *= (n - i) / static_cast<long double>(i + 1) * p / (1 - p);
    }
    return sum;
}

TEST(binomialBand, MiddleNinetyFivePercentOfTheLuckOfNTrials) {
    // Known figures: 20 tosses of a coin, 100 trials at 1 in 10.
    EXPECT_DOUBLE_EQ(engine::binomialBand(20, 0.5).low, 6 / 20.0);
    EXPECT_DOUBLE_EQ(engine::binomialBand(20, 0.5).high, 14 / 20.0);
    EXPECT_DOUBLE_EQ(engine::binomialBand(100, 0.1).low, 5 / 100.0);
    EXPECT_DOUBLE_EQ(engine::binomialBand(100, 0.1).high, 16 / 100.0);
    const struct {
        int n;
        double p;
    } cases[] = {{1, 1.0 / 6},  {7, 0.9},    {30, 1.0 / 36}, {60, 0.83},
                 {200, 0.0089}, {500, 0.35}, {900, 0.97}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " trials at " + std::to_string(c.p));
        const engine::ShareBand band = engine::binomialBand(c.n, c.p);
        const int low = static_cast<int>(std::lround(band.low * c.n));
        const int high = static_cast<int>(std::lround(band.high * c.n));
        EXPECT_GT(binomialAtMost(c.n, c.p, low), 0.025L);
        if (low > 0) {
            EXPECT_LE(binomialAtMost(c.n, c.p, low - 1), 0.025L);
        }
        EXPECT_GE(binomialAtMost(c.n, c.p, high), 0.975L - 1e-12L);
        if (high > 0) {
            EXPECT_LT(binomialAtMost(c.n, c.p, high - 1), 0.975L);
        }
    }
    // Luck narrows as trials grow; certainty has no band.
    EXPECT_LT(engine::binomialBand(60000, 0.5).high - engine::binomialBand(60000, 0.5).low, 0.01);
    EXPECT_DOUBLE_EQ(engine::binomialBand(50, 1).low, 1);
    EXPECT_DOUBLE_EQ(engine::binomialBand(50, 0).high, 0);
}

// One in so many from whole counts: to the whole number below a million, to three figures
// in words above; doubles would be off in the last digits of the far tails.
TEST(ExactChances, OneInSoManyFromWholeCounts) {
    const struct {
        engine::Count ways;
        engine::Count total;
        const char* text;
    } cases[] = {
        {1, 6, "1 in 6"},
        {2, 3, "1 in 2"},  // 1.5: halves up
        {10, 23454, "1 in 2,345"},
        {1, 999'999, "1 in 999,999"},
        {1, 1'000'000, "1 in 1 million"},
        {1, 14'208'125, "1 in 14.2 million"},
        {1, 999'500'000, "1 in 1 billion"},
        {1, 3'214'000'000, "1 in 3.21 billion"},
        {1, 14'208'125'201'115, "1 in 14.2 trillion"},
        {1, 142'081'252'011'150, "1 in 142 trillion"},
        // Just below a rounding edge, where 1 / (1 / N) in doubles lands on the edge.
        {1, 12'349'999'999'999'999, "1 in 12,300 trillion"},
        {1, 4'738'381'338'321'616'896, "1 in 4,740,000 trillion"},  // 36^12
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::oneInText(c.ways, c.total), c.text) << c.ways << " of " << c.total;
    }
    // Exercise 5's far tail, in its table.
    const engine::Distribution& five = exactDistributionOf(5);
    const std::string far = engine::exactChanceText(five, 392);
    EXPECT_TRUE(far.ends_with("(1 in 14.2 trillion)")) << far;
}

TEST(ExactChances, EnoughDigitsToTellNeighboursApartAndImpossibleOutcomes) {
    const struct {
        double p;
        const char* text;
    } percents[] = {{1.0 / 6, "16.7 %"},    {0.0089, "0.89 %"},       {0.01, "1.0 %"},
                    {0.000012, "0.0012 %"}, {1e-9, "under 0.0001 %"}, {0.99996, "over 99.9 %"},
                    {1, "100.0 %"}};
    for (const auto& c : percents) {
        EXPECT_EQ(engine::chancePercent(c.p), c.text);
    }
    EXPECT_EQ(engine::chanceText(1.0 / 9, "1 in 9"), "could be right 11.1 % (1 in 9) of the time");
    EXPECT_EQ(engine::chanceText(30.0 / 36), "could be right 83.3 % of the time");

    // Products of two dice: no pair makes 7, 11, 13 or 14; 12 is four pairs of 36.
    const engine::Distribution& four = exactDistributionOf(4);
    std::set<int> products;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            products.insert(a * b);
        }
    }
    for (int v = 1; v <= 36; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(engine::impossible(four, v), products.count(v) == 0);
        EXPECT_EQ(engine::exactChanceText(four, v) == "impossible", products.count(v) == 0);
    }
    EXPECT_EQ(engine::exactChanceText(four, 12), "11.1 % (1 in 9)");
    // Exercise 6 counts a product only with an odd second die, and 0 otherwise.
    const engine::Distribution& six = exactDistributionOf(6);
    std::set<int> counted{0};
    for (int a = 1; a <= 6; ++a) {
        for (int b : {1, 3, 5}) {
            counted.insert(a * b);
        }
    }
    for (int v = 0; v <= 30; ++v) {
        EXPECT_EQ(engine::impossible(six, v), counted.count(v) == 0);
    }

    // Twelve ones are the one way to 78 in exercise 3: rare, never impossible.
    EXPECT_FALSE(engine::impossible(exactDistributionOf(3), 78));
    EXPECT_EQ(engine::exactChanceText(exactDistributionOf(3), 78),
              "under 0.0001 % (1 in 2.18 billion)");
    // Exercise 3 peaks at 273; a Best of 266 reads less likely than one of 273, and the
    // rows up to it climb in steps one can see.
    const engine::Distribution& three = exactDistributionOf(3);
    EXPECT_EQ(engine::exactChanceText(three, 266), "0.88 % (1 in 113)");
    EXPECT_EQ(engine::exactChanceText(three, 273), "0.89 % (1 in 112)");
    std::set<std::string> texts;
    for (int v = 262; v <= 273; ++v) {
        texts.insert(engine::exactChanceText(three, v));
    }
    EXPECT_EQ(texts.size(), 6u);
}

}  // namespace
