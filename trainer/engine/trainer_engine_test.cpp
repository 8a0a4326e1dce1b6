// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer_engine.h"

#include <gtest/gtest.h>

namespace {

using engine::TrainerEngine;
using Box = engine::Estimates::Box;

// Ticks until the cycle evaluated `throws` throws.
void throwTimes(TrainerEngine& engine, int throws) {
    // The counter rises only on ticks that evaluated a throw, since a tick can pass without one.
    for (int done = 0; done < throws;) {
        if (engine.Tick().evaluated)
            ++done;
    }
}

// The ranges follow from the dice: twelve throws of 1 to 6 give 12 to 72, weights 1 to 12 add up
// to 78 and so give 78 to 468, and twelve products of at most 36 reach 432. Exercise 6 starts at 0
// because an even second die scores nothing.
TEST(TrainerEngine, SelectionFollowsTheCatalogue) {
    struct Case {
        int exercise, lowest, highest, dice;
    };
    const Case cases[] = {{1, 1, 6, 1},  {2, 12, 72, 1},  {3, 78, 468, 1},
                          {4, 1, 36, 2}, {5, 12, 432, 2}, {6, 0, 30, 2}};
    for (const Case& c : cases) {
        TrainerEngine engine;
        engine.SelectExercise(c.exercise);
        EXPECT_EQ(engine.exercise(), c.exercise);
        for (Box box : {Box::Best, Box::Safe}) {
            EXPECT_EQ(engine.estimates().box(box).minValue(), c.lowest) << c.exercise;
            EXPECT_EQ(engine.estimates().box(box).maxValue(), c.highest) << c.exercise;
            // The reset text "0" is not pulled up to the new lowest value, although 0 lies below
            // the range in exercises 1 to 5.
            EXPECT_EQ(engine.estimates().box(box).text(), "0");
        }
        EXPECT_EQ(engine.diceCount(), c.dice) << c.exercise;
        EXPECT_FALSE(engine.estimates().startEnabled());
        EXPECT_FALSE(engine.cycle().die1Visible());
        EXPECT_EQ(engine.worksheet().editEst(), "0");
    }
}

// Exercise 5 leaves two dice and exercise 2 leaves one, so both counts are seen to survive the
// change to exercise 0.
TEST(TrainerEngine, ExerciseZeroStartsAtOnceWithTheDiceLeftByTheLastExercise) {
    TrainerEngine engine;
    engine.SelectExercise(5);
    engine.SelectExercise(0);
    EXPECT_TRUE(engine.estimates().startEnabled());
    EXPECT_EQ(engine.diceCount(), 2);
    engine.SelectExercise(2);
    engine.SelectExercise(0);
    EXPECT_EQ(engine.diceCount(), 1);
    engine.ChooseDice(2);
    EXPECT_EQ(engine.diceCount(), 2);
    EXPECT_FALSE(engine.cycle().die2Visible());
}

// A second generator in its starting state yields the same faces as the engine's own, which lets
// the test work out the expected throws without fixing any face values.
TEST(TrainerEngine, ExerciseOneRunCountsEveryThrow) {
    engine::Random reference;
    TrainerEngine engine;
    engine.SelectExercise(1);
    engine.estimates().step(Box::Best, +1);
    engine.estimates().set(Box::Best, 4);
    ASSERT_TRUE(engine.estimates().startEnabled());
    ASSERT_TRUE(engine.CheckStart());
    engine.StartRun();
    EXPECT_TRUE(engine.cycle().running());
    throwTimes(engine, 3);
    const int first = reference.nextFace();
    // Each throw draws two faces even with one die in use, so the second is discarded to stay
    // level with the engine.
    reference.nextFace();
    const int second = reference.nextFace();
    reference.nextFace();
    const int third = reference.nextFace();
    EXPECT_EQ(engine.statistics().texts().trials, "3");
    EXPECT_EQ(engine.worksheet().editCur(), std::to_string(third));
    EXPECT_EQ(engine.worksheet().editLast(), std::to_string(second));
    // Best has to match exactly, while Safe is right when the outcome does not exceed it. Throws
    // of 4, 2 and 6 would give one right Best and two right Safe.
    const int fours = (first == 4) + (second == 4) + (third == 4);
    EXPECT_EQ(engine.statistics().values().CorrectBest, fours);
    EXPECT_EQ(engine.statistics().values().CorrectSafe,
              (first <= 4) + (second <= 4) + (third <= 4));
    // What a listener hears of the last throw (Safe follows Best: 4).
    const engine::EvaluatedThrow& heard = engine.lastThrow();
    EXPECT_EQ(heard.dice.die1, third);
    EXPECT_EQ(heard.diceCount, 1);
    EXPECT_TRUE(heard.trialComplete);
    EXPECT_EQ(heard.outcome, third);
    EXPECT_EQ(heard.bestRight, third == 4);
    EXPECT_EQ(heard.safeRight, third <= 4);
    EXPECT_EQ(heard.trials, 3);

    // Stop, answer No and start again: the count goes on.
    EXPECT_TRUE(engine.StopRun());
    EXPECT_TRUE(engine.estimates().startEnabled());
    engine.StartRun();
    throwTimes(engine, 2);
    EXPECT_EQ(engine.statistics().texts().trials, "5");

    // Answer Yes: the exercise is selected again and everything starts over.
    engine.StopRun();
    engine.SelectExercise(1);
    EXPECT_EQ(engine.statistics().texts().trials, "");
    EXPECT_EQ(engine.estimates().best().text(), "0");
    EXPECT_FALSE(engine.estimates().startEnabled());
}

// The sum is worked out beforehand from the reference generator, so Best can be set to the exact
// outcome and must be counted as right.
TEST(TrainerEngine, ExerciseTwoTrialIsTheSumOfTwelveFirstDice) {
    engine::Random reference;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        sum += reference.nextFace();
        reference.nextFace();  // the second die is drawn too
    }
    TrainerEngine engine;
    engine.SelectExercise(2);
    engine.estimates().set(Box::Best, sum);
    engine.StartRun();
    // Eleven throws stop one short of a full set, which shows that a partial trial reaches neither
    // the statistics nor lastThrow.
    throwTimes(engine, 11);
    EXPECT_EQ(engine.statistics().texts().trials, "");
    EXPECT_FALSE(engine.lastThrow().trialComplete);
    throwTimes(engine, 1);
    EXPECT_EQ(engine.statistics().texts().trials, "1");
    EXPECT_EQ(engine.statistics().texts().correctBest, "1");
    EXPECT_TRUE(engine.lastThrow().trialComplete);
    EXPECT_EQ(engine.lastThrow().outcome, sum);
    EXPECT_TRUE(engine.lastThrow().bestRight);
    EXPECT_EQ(engine.lastThrow().trials, 1);
    EXPECT_EQ(engine.worksheet().editLast(), std::to_string(sum));
    EXPECT_EQ(engine.worksheet().editCur(), "0");
}

TEST(TrainerEngine, ExerciseZeroThrowsWithoutCounting) {
    TrainerEngine engine;
    engine.SelectExercise(0);
    engine.StartRun();
    throwTimes(engine, 5);
    EXPECT_EQ(engine.statistics().texts().trials, "");
    EXPECT_FALSE(engine.StopRun());  // no question in exercise 0
}

// Both engines draw directly from the cycle with no exercise selected, so equal faces can only
// come from equally started generators.
TEST(TrainerEngine, TwoProgramStartsThrowTheSameDice) {
    TrainerEngine a;
    TrainerEngine b;
    for (int i = 0; i < 50; ++i) {
        const auto x = a.cycle().DrawDice();
        const auto y = b.cycle().DrawDice();
        EXPECT_EQ(x.die1, y.die1);
        EXPECT_EQ(x.die2, y.die2);
    }
}

// In exercise 3 the entry 6 on item 1 weighs 6 x 1 = 6. The transfer raises that to the lowest
// value, 78, and Safe comes along.
TEST(TrainerEngine, WorksheetEntriesTransferToBest) {
    TrainerEngine engine;
    engine.SelectExercise(3);
    auto update = engine.EnterWorksheetItem(6, true);
    EXPECT_FALSE(update.refused());
    EXPECT_TRUE(update.bestChanged);
    EXPECT_EQ(engine.estimates().best().value(), 78);  // 6 lies below the range
    EXPECT_EQ(engine.estimates().safe().value(), 78);
    EXPECT_TRUE(engine.estimates().startEnabled());

    TrainerEngine untransferred;
    untransferred.SelectExercise(2);
    untransferred.EnterWorksheetItem(6, false);
    EXPECT_EQ(untransferred.estimates().best().text(), "0");
    EXPECT_EQ(untransferred.worksheet().editEst(), "6");

    untransferred.worksheet().typeWorksheetTotal("x");
    // The worksheet refuses the entry first, so the transfer is not tried and Best keeps its "0".
    // The direct transfer further down meets the same text in the estimates and reports the same
    // message.
    update = untransferred.EnterWorksheetItem(6, true);
    EXPECT_EQ(update.error, "'x' is not a valid integer value");
    EXPECT_EQ(untransferred.estimates().best().text(), "0");
    update = untransferred.TransferTotalToBest();
    EXPECT_EQ(update.error, "'x' is not a valid integer value");
}

TEST(TrainerEngine, questionPlacement) {
    struct Case {
        int left, top, width, height;
        std::optional<int> x, y;
    };
    // In the first row 100 + 509 / 5 is 100 + 101 = 201 and 50 + 440 / 3 is 50 + 146 = 196. In the
    // last row -101 + 101 is exactly 0, which still counts as a usable coordinate.
    const Case cases[] = {
        {100, 50, 509, 440, 201, 196},
        {0, 0, 4, 2, 0, 0},  // remainders dropped
        {-200, 10, 509, 440, std::nullopt, 156},
        {10, -300, 509, 440, 111, std::nullopt},
        {-101, 0, 509, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto place = engine::questionPlacement(c.left, c.top, c.width, c.height);
        EXPECT_EQ(place.x, c.x) << c.left;
        EXPECT_EQ(place.y, c.y) << c.top;
    }
}

}  // namespace
