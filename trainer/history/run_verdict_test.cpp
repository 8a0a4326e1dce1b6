// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/run_verdict.h"
#include "history/run_recorder.h"

#include <gtest/gtest.h>

namespace history {
namespace {

// Runs with chosen Safes, trial counts and held counts go through verdictsOf, and the verdicts are
// compared with chances worked out by hand from the 36 ways two dice can fall. The helper fixes
// exercise 4, a Best of 6 and one right Best per run, so a case varies just the Safe, the trials
// and how many held. One test checks aim and change, the other the sums, the halves and the
// grouping by exercise.
RecordedRun runOf4(int safe, int trials, int held) {
    engine::TrialStatistics s;
    s.Trials = static_cast<std::uint16_t>(trials);
    s.CorrectSafe = static_cast<std::uint16_t>(held);
    s.CorrectBest = 1;
    return runOf(4, 6, safe, s, 0);
}

// Exercise 4 multiplies two dice: of the 36 ways 33 give at most 25 and 35 at most 30, so a
// Safe of 25 holds 9 times in 10 (91.7 %) and one of 30 19 times in 20 (97.2 %).
TEST(RunVerdict, JudgesTheSafesChosenByTheExactDistribution) {
    struct Case {
        const char* name;
        std::vector<RecordedRun> runs;
        Aim aim;
        double meant;
        Change change;
    };
    // `meant` weighs the chance of each Safe by its trials. With Safes of 12, 20 and 25 the whole
    // is 1520 / 1800 = 84.4 %, too low, yet the change is Closer: the first run has 23 / 36, the
    // last 33 / 36, which is inside the band.
    const std::vector<Case> cases{
        {"one run just below the 9-in-10 level",
         {runOf4(24, 20, 17)},
         Aim::TooLow,
         32.0 / 36,
         Change::None},
        {"at the 9-in-10 level", {runOf4(25, 20, 17)}, Aim::OnTarget, 33.0 / 36, Change::None},
        // Safes of 24 and 25 together hold (32 * 10 + 33 * 20) / 36 / 30 = 90.7 %.
        {"a mix that holds 9 times in 10",
         {runOf4(24, 10, 9), runOf4(25, 20, 18)},
         Aim::OnTarget,
         (32.0 * 10 + 33 * 20) / 36 / 30,
         Change::Closer},
        {"at the 19-in-20 level", {runOf4(30, 10, 10)}, Aim::OnTarget, 35.0 / 36, Change::None},
        {"above it", {runOf4(36, 10, 10)}, Aim::TooHigh, 1.0, Change::None},
        {"too low, then on target",
         {runOf4(12, 10, 6), runOf4(20, 10, 9), runOf4(25, 30, 27)},
         Aim::TooLow,
         (23.0 * 10 + 30 * 10 + 33 * 30) / 36 / 50,
         Change::Closer},
        {"on target, then too high",
         {runOf4(25, 12, 11), runOf4(36, 12, 12)},
         Aim::OnTarget,
         (33.0 / 36 + 1) / 2,
         Change::Further},
        {"the same both times",
         {runOf4(20, 12, 11), runOf4(20, 12, 9)},
         Aim::TooLow,
         30.0 / 36,
         Change::Same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ExerciseVerdict> verdicts = verdictsOf(c.runs);
        // Ends the test here when the count is off, since the next line reads element 0.
        ASSERT_EQ(verdicts.size(), 1u);
        const ExerciseVerdict& v = verdicts[0];
        EXPECT_EQ(v.exercise, 4);
        EXPECT_EQ(v.safe90, 25);
        EXPECT_EQ(v.safe95, 30);
        EXPECT_EQ(v.all.aim, c.aim);
        EXPECT_DOUBLE_EQ(v.all.meant, c.meant);
        // The last case gives Same although 11 and then 9 trials held: the change goes by the
        // Safes chosen, not by luck.
        EXPECT_EQ(v.change, c.change);
    }
}

TEST(RunVerdict, CountsWhatHeldAndSplitsTheRunsInHalves) {
    engine::TrialStatistics s;
    s.Trials = 12;
    s.CorrectSafe = 10;
    s.CorrectBest = 3;
    // The run of exercise 1 lies between those of exercise 4, so grouping and ordering by exercise
    // both show in the result.
    std::vector<RecordedRun> runs{runOf4(20, 20, 17), runOf(1, 3, 5, s, 0), runOf4(25, 10, 10),
                                  runOf4(25, 30, 29)};
    const std::vector<ExerciseVerdict> verdicts = verdictsOf(runs);
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0].exercise, 1);
    EXPECT_EQ(verdicts[0].runs, 1);
    EXPECT_DOUBLE_EQ(verdicts[0].bestMeant, 1.0 / 6);
    const ExerciseVerdict& v = verdicts[1];
    EXPECT_EQ(v.runs, 3);
    EXPECT_EQ(v.trials, 60);
    // 17 + 10 + 29, with the run of exercise 1 left out.
    EXPECT_EQ(v.safeHeld, 56);
    EXPECT_DOUBLE_EQ(v.heldShare, 56.0 / 60);
    EXPECT_EQ(v.bestRight, 3);
    // Best 6 comes up 4 ways in 36, as often as 12, the other likeliest product.
    EXPECT_DOUBLE_EQ(v.bestMeant, 4.0 / 36);
    EXPECT_DOUBLE_EQ(v.likeliestChance, 4.0 / 36);
    // Three runs: the first one against the last one.
    EXPECT_EQ(v.first.runs, 1);
    // The middle run's 10 trials count in the 60 above but in neither half.
    EXPECT_EQ(v.first.trials, 20);
    EXPECT_EQ(v.last.trials, 30);
    // A Safe of 20 holds 30 ways in 36, which is 83.3 %.
    EXPECT_EQ(v.first.aim, Aim::TooLow);
    EXPECT_EQ(v.last.aim, Aim::OnTarget);
}

}  // namespace
}  // namespace history
