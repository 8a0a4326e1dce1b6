// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Outcomes window's figures: the tally kept beside the statistics during real runs,
// and the texts and the exact chances shown beside the picture.
#include "outcome_tally.h"
#include "outcome_summary.h"
#include "trainer_engine.h"

#include <gtest/gtest.h>

namespace {

using engine::OutcomeTally;
using engine::TrainerEngine;
using Box = engine::Estimates::Box;

// Best and Safe set by the program, then a run of `trials` completed trials, tick by tick.
void RunTrials(TrainerEngine& engine, int best, int safe, int trials) {
    engine.estimates().set(Box::Best, best);
    engine.estimates().set(Box::Safe, safe);
    ASSERT_TRUE(engine.CheckStart());
    engine.StartRun();
    const int until = engine.statistics().values().Trials + trials;
    while (engine.statistics().values().Trials < until) {
        engine.Tick();
    }
    engine.StopRun();
}

OutcomeTally::Counter AtMost(const OutcomeTally& tally, int v) {
    OutcomeTally::Counter n = 0;
    for (int x = tally.lowest(); x <= v; ++x) {
        n += tally.count(x);
    }
    return n;
}

TEST(OutcomeTally, CountsWhatTheStatisticsCountDuringRuns) {
    struct Case {
        int exercise, best, safe, lowest, highest;
    };
    // Best at a likely outcome, so the right-counts are not all zero.
    const Case cases[] = {{1, 3, 4, 1, 6},   {2, 42, 45, 12, 72},    {3, 273, 300, 78, 468},
                          {4, 6, 12, 1, 36}, {5, 147, 170, 12, 432}, {6, 1, 6, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exercise);
        TrainerEngine engine;
        engine.SelectExercise(c.exercise);
        const OutcomeTally& tally = engine.outcomes();
        EXPECT_EQ(tally.lowest(), c.lowest);
        EXPECT_EQ(tally.highest(), c.highest);
        RunTrials(engine, c.best, c.safe, 150);
        RunTrials(engine, c.best, c.safe, 50);  // a second run without a new estimate goes on
        const engine::TrialStatistics& s = engine.statistics().values();
        ASSERT_EQ(s.Trials, 200);
        EXPECT_EQ(tally.total(), s.Trials);
        EXPECT_EQ(AtMost(tally, c.highest), s.Trials);
        EXPECT_EQ(tally.count(c.best), s.CorrectBest);
        EXPECT_EQ(AtMost(tally, c.safe), s.CorrectSafe);
        EXPECT_GT(s.CorrectBest, 0);
        double sum = 0;
        for (int v = c.lowest; v <= c.highest; ++v) {
            sum += static_cast<double>(v) * tally.count(v);
        }
        EXPECT_EQ(sum, s.Sum);
        // A new selection empties it with the statistics.
        engine.SelectExercise(c.exercise);
        EXPECT_EQ(tally.total(), 0u);
        EXPECT_EQ(AtMost(tally, c.highest), 0u);
    }
}

TEST(OutcomeTally, HitsOverTheRunAndThePreviousRunUntilTheExerciseChanges) {
    TrainerEngine engine;
    engine.SelectExercise(4);
    RunTrials(engine, 6, 12, 30);
    RunTrials(engine, 6, 12, 10);
    const OutcomeTally& tally = engine.outcomes();
    ASSERT_EQ(tally.hits().size(), 40u);
    const engine::TrialStatistics& s = engine.statistics().values();
    EXPECT_EQ(tally.hits().back().best, s.CorrectBest);
    EXPECT_EQ(tally.hits().back().safe, s.CorrectSafe);
    for (std::size_t i = 1; i < tally.hits().size(); ++i) {
        EXPECT_LE(tally.hits()[i].best - tally.hits()[i - 1].best, 1u);
        EXPECT_LE(tally.hits()[i].safe - tally.hits()[i - 1].safe, 1u);
    }
    EXPECT_EQ(tally.previous(), nullptr);
    const std::vector<OutcomeTally::Counter> counts = tally.counts();
    const OutcomeTally::Counter rightBest = s.CorrectBest;

    // A new estimate of the same exercise keeps the run as the previous one.
    engine.SelectExercise(4);
    ASSERT_NE(tally.previous(), nullptr);
    EXPECT_EQ(tally.previous()->counts, counts);
    EXPECT_EQ(tally.previous()->best, 6);
    EXPECT_EQ(tally.previous()->safe, 12);
    EXPECT_EQ(tally.previous()->hits.back().best, rightBest);
    EXPECT_TRUE(tally.hits().empty());
    RunTrials(engine, 4, 9, 5);
    EXPECT_EQ(tally.previous()->counts, counts);
    // A reset with no trial in between keeps the same previous run.
    engine.SelectExercise(4);
    engine.SelectExercise(4);
    EXPECT_EQ(tally.previous()->best, 4);
    EXPECT_EQ(tally.previous()->hits.size(), 5u);
    // Another exercise drops it.
    engine.SelectExercise(1);
    EXPECT_EQ(tally.previous(), nullptr);
}

TEST(OutcomeTally, ExerciseZeroCountsTheFacesOfTheDiceInUse) {
    TrainerEngine engine;
    engine.SelectExercise(0);
    engine.ChooseDice(1);
    engine.StartRun();
    int throws = 0;
    while (throws < 60) {
        if (engine.Tick().evaluated) {
            ++throws;
        }
    }
    engine.StopRun();
    const OutcomeTally& tally = engine.outcomes();
    EXPECT_EQ(tally.dice(), 1);
    EXPECT_EQ(tally.total(), 60u);
    OutcomeTally::Counter first = 0, second = 0;
    for (int face = 1; face <= 6; ++face) {
        first += tally.faceCount(1, face);
        second += tally.faceCount(2, face);
    }
    EXPECT_EQ(first, 60u);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(engine.statistics().values().Trials, 0);  // free throws are no trials

    // Two dice start the faces afresh at once and count both.
    engine.ChooseDice(1);
    EXPECT_EQ(tally.total(), 60u);
    engine.ChooseDice(2);
    EXPECT_EQ(tally.total(), 0u);
    EXPECT_EQ(engine::summariseOutcomes(tally, engine.statistics().values(), 0, 0, 6, 2).heading,
              "Exercise 0: 0 throws of two dice");
    engine.StartRun();
    while (!engine.Tick().evaluated) {
    }
    engine.StopRun();
    const engine::DicePair last = engine.cycle().dice();
    EXPECT_EQ(tally.dice(), 2);
    EXPECT_EQ(tally.total(), 1u);
    EXPECT_EQ(tally.faceCount(1, last.die1), 1u);
    EXPECT_EQ(tally.faceCount(2, last.die2), 1u);
}

TEST(OutcomeSummary, TextsBesideThePicture) {
    const struct {
        double p;
        int decimals;
        const char* text;
    } percents[] = {
        {3.0 / 20, 0, "15 %"}, {1.0 / 6, 1, "16.7 %"},      {1, 1, "100.0 %"},
        {0, 0, "0 %"},         {1e-12, 1, "under 0.1 %"},   {0.9996, 1, "over 99.9 %"},
        {1.0 / 8, 0, "13 %"},  {1.0 / 300, 0, "under 1 %"}, {299.0 / 300, 0, "over 99 %"},
        {2.0 / 3, 0, "67 %"},
    };
    for (const auto& c : percents) {
        EXPECT_EQ(engine::PercentText(c.p, c.decimals), c.text);
    }
    EXPECT_EQ(engine::rightText("Best", 3, 20), "Best right: 3 of 20 (15 %)");
    EXPECT_EQ(engine::rightText("Safe", 17, 20), "Safe right: 17 of 20 (85 %)");
    EXPECT_EQ(engine::rightText("Safe", 0, 0), "Safe right: no trials yet");
    EXPECT_EQ(engine::chanceText(1.0 / 6, "1 in 6"), "could be right 16.7 % (1 in 6) of the time");
    // The ends of a range are shares, never "over" or "under" something.
    EXPECT_EQ(engine::rangeEndPercent(299.0 / 300), "99.7 %");
    EXPECT_EQ(engine::rangeEndPercent(0.99996), "99.996 %");
    EXPECT_EQ(engine::rangeEndPercent(1.0 / 300), "0.33 %");
    EXPECT_EQ(engine::rangeEndPercent(1), "100 %");
    for (std::uint32_t trials : {20u, 100u, 500u, 5000u, 65535u}) {
        for (double p : {0.001, 0.013, 0.5, 0.9, 0.99, 0.999}) {
            const std::string band = engine::bandText("Safe", p, trials);
            EXPECT_EQ(band.find("over"), std::string::npos) << band;
            EXPECT_EQ(band.find("under"), std::string::npos) << band;
        }
    }
}

TEST(OutcomeSummary, ExactChancesOnlyForCompletedExercises) {
    TrainerEngine engine;
    engine.SelectExercise(4);
    RunTrials(engine, 12, 20, 20);
    const auto& s = engine.statistics().values();
    const auto summary = [&](int level) {
        return engine::summariseOutcomes(engine.outcomes(), s, engine.estimates().best().value(),
                                         engine.estimates().safe().value(), level, 2);
    };
    const engine::OutcomeSummary before = summary(3);
    EXPECT_EQ(before.heading, "Exercise 4: 20 trials");
    EXPECT_EQ(before.bestName, "Best 12");
    EXPECT_EQ(before.bestRight, engine::rightText("Best", s.CorrectBest, 20));
    EXPECT_EQ(before.exact, nullptr);
    EXPECT_EQ(before.bestChance, "");
    EXPECT_EQ(before.exactNote, "The exact chances appear once you have completed exercise 4.");
    for (int level : {4, 6}) {
        const engine::OutcomeSummary after = summary(level);
        ASSERT_NE(after.exact, nullptr);
        EXPECT_EQ(after.exactNote, "");
        // 12 is 2x6, 3x4, 4x3, 6x2; 30 of the 36 pairs make at most 20.
        EXPECT_EQ(after.bestChance, "could be right 11.1 % (1 in 9) of the time");
        EXPECT_EQ(after.safeChance, "could be right 83.3 % of the time");
        // 30 and 36 (three pairs of 36) lie above 25, only 36 above 30.
        EXPECT_EQ(after.levels, "Safe 25 holds 9 times in 10, Safe 30 19 times in 20");
    }
    for (int exercise : {0, 1, 6}) {
        EXPECT_EQ(engine::showsExactChances(exercise, exercise), exercise != 0);
    }
    EXPECT_FALSE(engine::showsExactChances(6, 5));

    // Right after a selection the estimates are not set, and nothing is drawn for them.
    engine.SelectExercise(4);
    const engine::OutcomeSummary fresh = summary(6);
    EXPECT_FALSE(fresh.best || fresh.safe);
    EXPECT_EQ(fresh.bestName, "Best not set");
    EXPECT_EQ(fresh.bestChance, "");
    EXPECT_EQ(fresh.safeRight, "Safe right: no trials yet");
}

}  // namespace
