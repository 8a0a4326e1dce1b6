// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "roll_cycle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::RollCycle;

// Drives a cycle tick by tick and writes what each tick did: 'E' evaluated and hid,
// 'D' drew and showed, '.' nothing.
struct Driver {
    engine::Random random;
    // Holds a reference to the generator above, so a test can watch the seed move as the cycle
    // draws.
    RollCycle cycle{random};
    int evaluations = 0;

    std::string ticks(int count) {
        std::string trace;
        for (int i = 0; i < count; ++i) {
            const auto result = cycle.Tick([this] { ++evaluations; });
            // A tick that did both would add two letters, making the trace longer than the tick
            // count.
            trace += result.evaluated ? (result.drew ? "ED" : "E") : (result.drew ? "D" : ".");
        }
        return trace;
    }

    // Draws first, then toggles. With die 1 hidden this opens on the fresh faces; with die 1 still
    // visible the toggle hides them instead.
    void start() {
        cycle.DrawDice();
        cycle.ToggleRun();
    }
};

TEST(RollCycle, SpeedPercentTable) {
    // The index is the number of shown ticks. Exact halves go to the even neighbour: 2 ticks give
    // 87.5 and so 88, 6 ticks give 62.5 and so 62.
    const int expected[] = {100, 94, 88, 81, 75, 69, 62, 56, 50, 44, 38, 31, 25, 19, 12, 6, 0};
    for (int ticks = 0; ticks <= engine::kMaxShowTicks; ++ticks) {
        EXPECT_EQ(engine::SpeedPercent(ticks), expected[ticks]) << ticks;
    }
}

TEST(RollCycle, SpeedLimits) {
    Driver d;
    d.cycle.setStartUpValues();
    EXPECT_EQ(d.cycle.ShowTicks(), 8);
    EXPECT_EQ(d.cycle.HideTicks(), 4);
    EXPECT_EQ(d.cycle.speedPercent(), 50);
    // Eight steps use up the 8 shown ticks from start-up; the ninth is refused and leaves 0 in
    // place.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(d.cycle.speedUp());
    EXPECT_FALSE(d.cycle.speedUp());
    EXPECT_EQ(d.cycle.ShowTicks(), 0);
    EXPECT_EQ(d.cycle.speedPercent(), 100);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(d.cycle.speedDown());
    EXPECT_FALSE(d.cycle.speedDown());
    EXPECT_EQ(d.cycle.ShowTicks(), 16);
    EXPECT_EQ(d.cycle.speedPercent(), 0);
}

TEST(RollCycle, PhasesLastShowTicksThenFour) {
    struct Case {
        int showTicks;
        const char* trace;
    };
    // With a limit of 1, tick 1 evaluates, ticks 2 to 5 count the hidden phase up to 4 and tick 5
    // draws, so tick 6 evaluates again. A limit of 0 gives the same trace because the count is
    // already 1 at the first comparison.
    const Case cases[] = {
        {0, "E...DE...DE"},  // 0 acts as 1
        {1, "E...DE...DE"},
        {3, "..E...D..E"},
        {8, ".......E...D.......E"},
    };
    for (const Case& c : cases) {
        Driver d;
        d.cycle.ArrangeDice(1);
        while (d.cycle.ShowTicks() > c.showTicks) d.cycle.speedUp();
        d.start();
        EXPECT_TRUE(d.cycle.die1Visible());
        // The length of the expected trace sets how many ticks are run.
        EXPECT_EQ(d.ticks(static_cast<int>(std::string(c.trace).size())), c.trace) << c.showTicks;
    }
}

TEST(RollCycle, SpeedChangeCountsAtTheNextTick) {
    Driver d;
    d.cycle.ArrangeDice(1);
    d.start();
    EXPECT_EQ(d.ticks(3), "...");
    // The limit falls from 8 to 2 while the count stands at 3. The next tick makes it 4, which is
    // past the limit, so the phase ends there and not at an exact match.
    for (int i = 0; i < 6; ++i) d.cycle.speedUp();  // 2 shown ticks, already passed
    EXPECT_EQ(d.ticks(1), "E");
}

TEST(RollCycle, StopWhileShownHidesTheThrowUnevaluated) {
    Driver d;
    d.cycle.ArrangeDice(2);
    d.start();
    EXPECT_TRUE(d.cycle.die2Visible());
    // Three ticks stay short of the default limit of 8, so the stop falls inside the shown phase.
    d.ticks(3);
    d.cycle.ToggleRun();
    EXPECT_FALSE(d.cycle.running());
    EXPECT_FALSE(d.cycle.die1Visible());
    EXPECT_FALSE(d.cycle.die2Visible());
    EXPECT_TRUE(d.cycle.menusEnabled());
    EXPECT_EQ(d.evaluations, 0);
    // The next start opens with a shown phase of the faces it draws.
    d.start();
    EXPECT_TRUE(d.cycle.die1Visible());
    EXPECT_FALSE(d.cycle.menusEnabled());
    // The full eight ticks are needed again: toggling set the count to 0, so the three ticks
    // before the stop do not carry over.
    EXPECT_EQ(d.ticks(8), ".......E");
}

TEST(RollCycle, StopWhileHiddenShowsTheLastThrowAgain) {
    Driver d;
    d.cycle.ArrangeDice(2);
    d.start();
    d.ticks(9);  // evaluated at 8, hidden since
    // Copied before the stop, to show that toggling brings back these faces without a new draw.
    const engine::DicePair shown = d.cycle.dice();
    d.cycle.ToggleRun();
    EXPECT_TRUE(d.cycle.die1Visible());
    EXPECT_TRUE(d.cycle.die2Visible());
    EXPECT_EQ(d.cycle.dice().die1, shown.die1);
    // A new start opens with a hidden phase: the faces it drew are replaced unseen.
    d.start();
    EXPECT_FALSE(d.cycle.die1Visible());
    // Read after the draw made by the start, so a later change must come from the draw inside the
    // ticks.
    const std::uint32_t seedAfterStart = d.random.seed();
    EXPECT_EQ(d.ticks(4), "...D");
    EXPECT_NE(d.random.seed(), seedAfterStart);
    // The single evaluation belongs to the first run; neither the stop nor the four hidden ticks
    // added one.
    EXPECT_EQ(d.evaluations, 1);
}

TEST(RollCycle, OneDieStillDrawsTheSecond) {
    // A second default-constructed generator is expected to yield the same sequence as the
    // driver's, which gives the faces in advance. Two draws must use up four of them, in the order
    // die 1, die 2, even with one die in use.
    engine::Random reference;
    const int faces[] = {reference.nextFace(), reference.nextFace(), reference.nextFace(),
                         reference.nextFace()};
    Driver d;
    d.cycle.ArrangeDice(1);
    EXPECT_FALSE(d.cycle.die2Enabled());
    const auto first = d.cycle.DrawDice();
    const auto second = d.cycle.DrawDice();
    EXPECT_EQ(first.die1, faces[0]);
    EXPECT_EQ(first.die2, faces[1]);
    EXPECT_EQ(second.die1, faces[2]);
    EXPECT_EQ(second.die2, faces[3]);
    d.cycle.ToggleRun();
    EXPECT_FALSE(d.cycle.die2Visible());  // drawn, never shown
}

TEST(RollCycle, ArrangingPlacesAndHidesTheDice) {
    Driver d;
    d.cycle.ArrangeDice(2);
    EXPECT_EQ(d.cycle.die1Left(), 50);
    EXPECT_TRUE(d.cycle.die2Enabled());
    // Makes both dice visible first, so that the hiding by the next arrangement can be observed.
    d.cycle.ToggleRun();
    d.cycle.ArrangeDice(1);
    EXPECT_EQ(d.cycle.die1Left(), 100);
    EXPECT_FALSE(d.cycle.die2Enabled());
    EXPECT_FALSE(d.cycle.die1Visible());
    EXPECT_FALSE(d.cycle.die2Visible());
    d.cycle.ArrangeDice(3);  // no such arrangement
    EXPECT_EQ(d.cycle.die1Left(), 100);
}

}  // namespace
