// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimates.h"

#include <gtest/gtest.h>

namespace {

using engine::Estimates;
using Box = engine::Estimates::Box;

// The boxes as a selection of an exercise with this range leaves them.
Estimates selected(int lowest, int highest) {
    Estimates estimates;
    // The reset comes first because it sets the lowest value to 1; the exercise's range then
    // replaces that, and the shown 0 stays.
    estimates.resetToUnset();
    estimates.setRange(lowest, highest);
    return estimates;
}

TEST(Estimates, SelectionShowsZeroUntilAnArrowOrLeaving) {
    Estimates e = selected(78, 468);
    EXPECT_EQ(e.best().text(), "0");
    EXPECT_EQ(e.safe().text(), "0");
    // The shown 0 lies below 78, which is how an estimate that is not set yet differs from a
    // chosen one.
    EXPECT_FALSE(e.best().inRange());
    EXPECT_FALSE(e.EstimatesSet());
    EXPECT_FALSE(e.startEnabled());
}

// A step adds to the shown 0 and then clamps. In 78 to 468 both 1 and -1 land on 78, while in 0 to
// 30 an upward step gives 1 and a downward one stays at 0.
TEST(Estimates, FirstArrowLandsOnTheRange) {
    struct Case {
        int lowest, highest, delta;
        const char* best;
    };
    const Case cases[] = {
        {78, 468, +1, "78"}, {78, 468, -1, "78"},
        {12, 432, +1, "12"}, {0, 30, +1, "1"},  // 0 lies in exercise 6's range
        {0, 30, -1, "0"},    {1, 6, +1, "1"},
    };
    for (const Case& c : cases) {
        Estimates e = selected(c.lowest, c.highest);
        e.step(Box::Best, c.delta);
        EXPECT_EQ(e.best().text(), c.best) << c.lowest << " " << c.delta;
    }
}

TEST(Estimates, ArrowsStopAtTheEnds) {
    Estimates e = selected(1, 6);
    e.set(Box::Best, 6);
    const auto atTop = e.step(Box::Best, +1);
    EXPECT_EQ(e.best().value(), 6);
    // 7 is held back to 6, the value already there, so the update must report no change.
    EXPECT_FALSE(atTop.bestChanged);
    e.set(Box::Best, 1);
    e.step(Box::Best, -1);
    EXPECT_EQ(e.best().value(), 1);
}

TEST(Estimates, ProgramValuesAreHeldInTheRange) {
    Estimates e = selected(12, 72);
    e.set(Box::Best, 500);
    EXPECT_EQ(e.best().value(), 72);
    // Checks the lower end too: -3 is raised to 12.
    e.set(Box::Best, -3);
    EXPECT_EQ(e.best().value(), 12);
}

TEST(Estimates, LeavingBestBringsItInAndSafeFollows) {
    Estimates e = selected(12, 72);
    // Best goes from 0 to 12, the rule lifts Safe from 0 to 12, and with both at least 1 Start is
    // enabled. One call therefore sets all three flags.
    const auto update = e.leave(Box::Best);
    EXPECT_EQ(e.best().value(), 12);
    EXPECT_EQ(e.safe().value(), 12);
    EXPECT_TRUE(update.bestChanged);
    EXPECT_TRUE(update.safeChanged);
    EXPECT_TRUE(update.startChanged);
    EXPECT_TRUE(e.startEnabled());
    // Leaving a box whose value is in range changes nothing.
    const auto again = e.leave(Box::Best);
    EXPECT_FALSE(again.bestChanged || again.safeChanged || again.startChanged);
}

TEST(Estimates, SafeNeverBelowBest) {
    Estimates e = selected(1, 6);
    e.set(Box::Safe, 3);
    e.set(Box::Best, 5);  // raised above Safe
    EXPECT_EQ(e.safe().value(), 5);
    // The step takes Safe to 4, and the change rule lifts it to Best's 5 within the same call.
    e.step(Box::Safe, -1);  // lowered below Best: back at once
    EXPECT_EQ(e.safe().value(), 5);
    e.set(Box::Best, 2);  // lowering Best leaves Safe
    EXPECT_EQ(e.safe().value(), 5);
    EXPECT_TRUE(e.SafeNotBelowBest(1));
}

// Uses the range 0 to 30, where 0 is a legal value but still does not count as set.
TEST(Estimates, StartWaitsForBothEstimatesAtLeastOne) {
    Estimates e = selected(0, 30);
    e.step(Box::Best, -1);  // Best 0, inside the range
    // Safe changes, so the rule runs, but Best is still 0 and Start has to stay disabled.
    e.set(Box::Safe, 5);
    EXPECT_EQ(e.best().value(), 0);
    EXPECT_FALSE(e.EstimatesSet());
    EXPECT_FALSE(e.startEnabled());
    e.step(Box::Best, +1);
    EXPECT_TRUE(e.EstimatesSet());
    EXPECT_TRUE(e.startEnabled());
}

TEST(Estimates, ChangeRuleNeverDisablesStartButReenablesItOnAChange) {
    Estimates e = selected(1, 6);
    // Best 3 pulls Safe from 0 to 3, so this single call sets both estimates and enables Start.
    e.set(Box::Best, 3);
    ASSERT_TRUE(e.startEnabled());
    e.setStartEnabled(false);  // a failed Start check
    e.set(Box::Best, 3);       // no change: Start stays disabled
    EXPECT_FALSE(e.startEnabled());
    // Safe moves from 3 to 4, a real change, so the rule runs and enables Start again.
    e.step(Box::Safe, +1);
    EXPECT_TRUE(e.startEnabled());
    // Lowering Best leaves Safe at 4 and must not take Start away.
    e.set(Box::Best, 1);
    EXPECT_TRUE(e.startEnabled());
}

TEST(Estimates, OnlyExerciseOneChecksSafeAgainstBest) {
    // Only the reset can leave Safe below Best (both 0 is not below); the check passes in
    // every exercise once the rule has run.
    Estimates e = selected(1, 6);
    // Safe follows to 4, so exercise 1 passes on equality; the other exercises pass without
    // comparing.
    e.set(Box::Best, 4);
    for (int exercise = 0; exercise <= 6; ++exercise) EXPECT_TRUE(e.SafeNotBelowBest(exercise));
}

TEST(Estimates, TransferTakesTheTotalWithinTheRange) {
    struct Case {
        int lowest, highest;
        const char* total;
        int best;
    };
    // The last row shows that the total is read by the same parser as typed text: "$20" is
    // hexadecimal, 2 * 16 + 0 = 32.
    const Case cases[] = {
        {78, 468, "40", 78},    // below the minimum
        {12, 432, "500", 432},  // above the maximum
        {12, 72, "36", 36},
        {12, 72, "$20", 32},
    };
    for (const Case& c : cases) {
        Estimates e = selected(c.lowest, c.highest);
        const auto update = e.TransferTotalToBest(c.total);
        EXPECT_FALSE(update.refused());
        EXPECT_EQ(e.best().value(), c.best) << c.total;
        // Safe starts at 0, so the transfer has to lift it at least as far as Best.
        EXPECT_GE(e.safe().value(), c.best);
        EXPECT_TRUE(e.startEnabled());
    }
}

TEST(Estimates, TransferRefusesTextThatIsNoNumber) {
    Estimates e = selected(12, 72);
    e.set(Box::Best, 20);
    // Both boxes hold 20 here, so Start would be enabled again if a refused text still reached the
    // enabling step.
    e.setStartEnabled(false);
    for (const char* text : {"abc", "", " 12", "1e3"}) {
        const auto update = e.TransferTotalToBest(text);
        EXPECT_EQ(update.error, std::string("'") + text + "' is not a valid integer value");
        EXPECT_FALSE(update.bestChanged || update.safeChanged || update.startChanged);
        EXPECT_EQ(e.best().value(), 20);
        EXPECT_FALSE(e.startEnabled());
    }
}

TEST(Estimates, TransferOfTheSameTotalStillEnablesStart) {
    Estimates e = selected(12, 72);
    e.TransferTotalToBest("30");
    e.setStartEnabled(false);
    // Best already holds 30, so set reports no change and skips the rule. Start comes back only
    // through the separate enabling step of the transfer.
    const auto update = e.TransferTotalToBest("30");
    EXPECT_FALSE(update.bestChanged);
    EXPECT_TRUE(update.startChanged);
    EXPECT_TRUE(e.startEnabled());
}

}  // namespace
