// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::formatFixed3;
using engine::Statistics;

// Checks the statistics in two ways: through the panel texts after given outcomes, and through the
// stored values, which show rounding that three decimals hide. The table cases feed a new
// Statistics by way of shownAfter, and repeated builds the long outcome lists. The last test
// repeats the calculation in long double and demands equal stored values after each trial; it is
// skipped where long double does not have 64 significand bits.
struct Shown {
    std::string mean, stdDev, cv;
};

Shown shownAfter(const std::vector<int>& outcomes) {
    Statistics statistics;
    // The estimates are passed as 0 because they affect the two scores, not the three texts
    // returned here.
    for (int x : outcomes) statistics.UpdateStatistics(x, 0, 0);
    const auto& t = statistics.texts();
    return {t.mean, t.stdDev, t.cv};
}

// The given rest comes first and the repeated value is appended: repeated(3, 15, {4}) is one 4
// followed by fifteen 3s, 16 outcomes with sum 49.
std::vector<int> repeated(int value, int count, std::vector<int> rest = {}) {
    rest.insert(rest.end(), static_cast<std::size_t>(count), value);
    return rest;
}

struct Case {
    const char* name;
    std::vector<int> outcomes;
    const char* mean;
    const char* stdDev;
    const char* cv;
};

class StatisticsShown : public testing::TestWithParam<Case> {};

TEST_P(StatisticsShown, MeanStdDevAndCv) {
    const Shown shown = shownAfter(GetParam().outcomes);
    EXPECT_EQ(shown.mean, GetParam().mean);
    EXPECT_EQ(shown.stdDev, GetParam().stdDev);
    EXPECT_EQ(shown.cv, GetParam().cv);
}

// The halfway means come from 49 / 16 = 3.0625, (46 + 79 * 3) / 80 = 3.5375 and (42 + 79) / 80 =
// 1.5125. The first is stored exactly and rounds up as a true half. The other two have no finite
// binary form, so the side on which the stored value falls decides between 3.537 and 3.538, or
// 1.512 and 1.513.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StatisticsShown,
    testing::Values(
        Case{"firstTrial", {4}, "   4.000", "   0.000", "   0.000"},
        Case{"twoAndFour", {2, 4}, "   3.000", "   1.414", "   0.471"},
        Case{"oneToSix", {1, 2, 3, 4, 5, 6}, "   3.500", "   1.871", "   0.535"},
        Case{"allZero", {0, 0}, "   0.000", "   0.000", "   0.000"},
        Case{"allEqual", {7, 7, 7}, "   7.000", "   0.000", "   0.000"},
        // Halfway means: the stored 6-byte value decides the last digit.
        Case{"sixteenSumming49", repeated(3, 15, {4}), "   3.063", "   0.250", "   0.082"},
        Case{"storedBelowHalf", repeated(3, 79, {46}), "   3.537", "   4.808", "   1.359"},
        Case{"storedAboveHalf", repeated(1, 79, {42}), "   1.513", "   4.584", "   3.031"},
        Case{"largestOutcomes", {468, 468, 78}, " 338.000", " 225.167", "   0.666"}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(Statistics, HalfwayMeansAreStoredAsTheFormatRoundsThem) {
    Statistics a;
    for (int x : repeated(3, 79, {46})) a.UpdateStatistics(x, 0, 0);
    // Being stored below the half is what makes the panel show 3.537; the next block has the
    // opposite case, stored above it.
    EXPECT_LT(a.values().Mean, 3.5375);
    Statistics b;
    for (int x : repeated(1, 79, {42})) b.UpdateStatistics(x, 0, 0);
    EXPECT_GT(b.values().Mean, 1.5125);
    Statistics c;
    for (int x : repeated(3, 15, {4})) c.UpdateStatistics(x, 0, 0);
    // 49 / 16 fits easily in 40 bits, so exact equality is expected. The squares add up to 16 + 15
    // * 9 = 151.
    EXPECT_EQ(c.values().Mean, 3.0625);
    EXPECT_EQ(c.values().Sum, 49.0);
    EXPECT_EQ(c.values().SumOfSquares, 151.0);
}

TEST(Statistics, ScoresBestAndSafe) {
    struct Score {
        int outcome, best, safe;
        int correctBest, correctSafe;
    };
    const Score cases[] = {
        {4, 4, 4, 1, 1},                   // equal to both
        {4, 4, 5, 1, 1}, {5, 4, 5, 0, 1},  // equal to Safe counts as safe
        {6, 4, 5, 0, 0},                   // one above Safe does not
        {3, 4, 5, 0, 1},                   // below Best: only safe
        {0, 0, 0, 1, 1},
    };
    for (const Score& c : cases) {
        // A new object for each row keeps both counts at 0 or 1.
        Statistics statistics;
        statistics.UpdateStatistics(c.outcome, c.best, c.safe);
        EXPECT_EQ(statistics.values().CorrectBest, c.correctBest) << c.outcome;
        EXPECT_EQ(statistics.values().CorrectSafe, c.correctSafe) << c.outcome;
    }
}

TEST(Statistics, TextsFollowTheCountsAndResetEmptiesThem) {
    Statistics statistics;
    // Before the first trial the counts show as empty texts, not as "0".
    EXPECT_EQ(statistics.texts().trials, "");
    statistics.UpdateStatistics(4, 4, 6);
    statistics.UpdateStatistics(6, 4, 6);
    statistics.UpdateStatistics(7, 4, 6);
    EXPECT_EQ(statistics.texts().trials, "3");
    EXPECT_EQ(statistics.texts().correctBest, "1");
    // Of the outcomes 4, 6 and 7, the first two do not exceed the safe estimate of 6, while the
    // best estimate of 4 is matched once.
    EXPECT_EQ(statistics.texts().correctSafe, "2");

    statistics.ResetStatistics();
    const auto& t = statistics.texts();
    for (const std::string* text :
         {&t.trials, &t.correctBest, &t.correctSafe, &t.mean, &t.stdDev, &t.cv}) {
        EXPECT_EQ(*text, "");
    }
    const auto& v = statistics.values();
    EXPECT_EQ(v.Trials, 0);
    EXPECT_EQ(v.Sum, 0);
    EXPECT_EQ(v.SumOfSquares, 0);
    EXPECT_EQ(v.StdDev, 0);
    EXPECT_EQ(v.CV, 0);
    // After a reset the first trial again leaves the spread at 0.
    statistics.UpdateStatistics(5, 0, 0);
    EXPECT_EQ(statistics.texts().mean, "   5.000");
    // One trial does not compute a deviation, so this 0.000 shows that the reset cleared the value
    // left by the outcomes 4, 6 and 7.
    EXPECT_EQ(statistics.texts().stdDev, "   0.000");
}

TEST(formatFixed3, RoundsTheExactBinaryValue) {
    struct Format {
        double value;
        const char* text;
    };
    // The neighbours of a half matter most: 3.0625 goes up to 3.063, while the next double below
    // it stays at 3.062. 999.9995 carries through all its digits and then fills the eight
    // characters exactly, so no padding is left.
    const Format cases[] = {
        {0.0, "   0.000"},
        {3.5, "   3.500"},
        {0.0625, "   0.063"},  // exact half: away from zero
        {0.1875, "   0.188"},
        {0.3125, "   0.313"},
        {-0.0625, "  -0.063"},
        {3.0625, "   3.063"},
        {std::nextafter(3.0625, 0.0), "   3.062"},
        {0.0005, "   0.001"},  // the double is just above 0.0005
        {0.0004, "   0.000"},
        {999.9995, "1000.000"},  // the double is just above the half
        {999.9994, " 999.999"},
        {9999.999, "9999.999"},
        {12345.6789, "12345.679"},  // longer than eight: in full
        {1e10, "10000000000.000"},
    };
    for (const Format& c : cases) EXPECT_EQ(formatFixed3(c.value), c.text) << c.value;
}

// The same algorithm on the x87 extended format, each stored value rounded to 6 bytes.
TEST(Statistics, AgreesWithX87ExtendedOverLongRuns) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        auto store = [](long double v) {
            if (v == 0)
                return 0.0;
            int exponent = 0;
            const long double fraction = std::frexp(std::fabs(v), &exponent);
            // The fraction lies in [0.5, 1), so times 2^64 it is a whole number with bit 63 set,
            // and nothing is lost. 3 is 0.75 * 2^2, which becomes 3 * 2^62 with exponent -62.
            const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
            // The final rounding to 40 bits is shared with the engine, so this test compares the
            // arithmetic before that step; the rounding itself is not checked independently.
            return engine::Extended::fromParts(v < 0, significand, exponent - 64).toReal48();
        };
        // The fixed seed makes a failing trial repeatable. The generator runs on across the
        // ranges, while the statistics and the reference values start afresh for each one.
        std::mt19937 generator(7);
        for (int range : {6, 36, 72, 432, 468}) {
            Statistics statistics;
            double sum = 0, squares = 0, mean = 0, sd = 0, cv = 0;
            for (int trial = 1; trial <= 400; ++trial) {
                // The modulus is range + 1, so outcomes run from 0 up to and including range.
                const int x = static_cast<int>(generator() % static_cast<unsigned>(range + 1));
                statistics.UpdateStatistics(x, 0, 0);
                // The stored sum is widened before the addition, so the result is rounded to 40
                // bits from extended precision and not from a double.
                sum = store(static_cast<long double>(sum) + x);
                squares = store(static_cast<long double>(squares) + x * x);
                mean = store(static_cast<long double>(sum) / trial);
                if (trial > 1) {
                    const long double m = mean;
                    // The stored mean is used, and the products are grouped as in
                    // UpdateStatistics. Writing m * m * trial instead could round differently and
                    // break the exact comparison.
                    sd = store(std::sqrt((squares - m * (m * trial)) / (trial - 1)));
                    cv = mean == 0 ? 0 : store(static_cast<long double>(sd) / m);
                }
                const auto& v = statistics.values();
                // Equality is exact, without a tolerance, and the first mismatch ends the test,
                // since later trials build on the stored sums.
                ASSERT_EQ(v.Sum, sum);
                ASSERT_EQ(v.SumOfSquares, squares);
                ASSERT_EQ(v.Mean, mean) << range << " trial " << trial;
                ASSERT_EQ(v.StdDev, sd) << range << " trial " << trial;
                ASSERT_EQ(v.CV, cv) << range << " trial " << trial;
            }
        }
    }
}

}  // namespace
