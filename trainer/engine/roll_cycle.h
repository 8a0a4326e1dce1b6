// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random.h"

#include <cstdint>
#include <functional>

// The run of an exercise: the 100 ms tick cycle that shows a throw, has it evaluated, hides
// the dice and draws the next throw; the dice arrangement; and the speed setting.
// The window mirrors the flags here onto Timer1, MhDice1, MhDice2, the menus and BiGauge1.
namespace engine {

inline constexpr std::int16_t kMaxShowTicks = 16;
inline constexpr int kTickMilliseconds = 100;

// The gauge value for a number of shown ticks: (16 - showTicks) * 100 / 16, to the nearest
// whole number, an exact half to the even neighbour.
int SpeedPercent(int showTicks);

struct DicePair {
    std::uint16_t die1 = 1;
    std::uint16_t die2 = 1;
};

// What one tick did, in this order: the throw on display was evaluated and the dice
// hidden; new faces were drawn and the dice shown.
struct TickResult {
    bool evaluated = false;
    bool drew = false;
};

class RollCycle {
  public:
    explicit RollCycle(Random& random) : random_(random) {}

    std::int16_t ShowTicks() const { return showTicks_; }
    std::int16_t HideTicks() const { return hideTicks_; }
    std::uint16_t TickCount() const { return tickCount_; }
    // The gauge value for the current speed.
    int speedPercent() const { return SpeedPercent(showTicks_); }

    // A run is in progress (Timer1 enabled).
    bool running() const { return running_; }
    // The shown phase is exactly while die 1 is visible.
    bool die1Visible() const { return die1Visible_; }
    bool die2Visible() const { return die2Visible_; }
    // Two dice are in use exactly while die 2 is enabled.
    bool die2Enabled() const { return die2Enabled_; }
    // Die 1's left edge: 100 for one die, 50 for two.
    int die1Left() const { return die1Left_; }
    // The four top menus; enabled outside runs.
    bool menusEnabled() const { return menusEnabled_; }
    // The faces of the current throw, as read back from the dice controls.
    DicePair dice() const { return dice_; }

    // Start-up values: 4 hidden ticks, 8 shown ticks.
    void setStartUpValues();
    // Faster (up arrow): one shown tick fewer, down to 0. True when it changed.
    bool speedUp();
    // Slower (down arrow): one shown tick more, up to 16. True when it changed.
    bool speedDown();

    // Places and hides the dice for one or two dice; die 2 is enabled only for two.
    // Any other count changes nothing.
    void ArrangeDice(int count);

    // Draws new faces for both dice, also while one die is in use, and returns them for
    // the dice controls.
    DicePair DrawDice();
    // The faces as the dice controls report them back; the evaluation uses these.
    void setDice(DicePair readBack) { dice_ = readBack; }

    // Flips the run flag, the visibility of die 1 (and of die 2 while it is enabled) and the
    // menus, and restarts the tick count. A stop in the shown phase therefore hides the
    // throw unevaluated; a stop in the hidden phase shows the last throw again.
    void ToggleRun();

    // One tick: at the end of a shown phase (at least one tick) the throw is evaluated and
    // the dice hidden; at the end of a hidden phase new faces are drawn and shown.
    // `evaluateThrow` runs while the dice that were shown are still the current ones.
    TickResult Tick(const std::function<void()>& evaluateThrow);

  private:
    void showDice();
    void hideDice();

    Random& random_;
    std::int16_t showTicks_ = 8;
    std::int16_t hideTicks_ = 4;
    std::uint16_t tickCount_ = 0;
    bool running_ = false;
    bool die1Visible_ = false;
    bool die2Visible_ = false;
    bool die2Enabled_ = false;
    int die1Left_ = 54;
    bool menusEnabled_ = true;
    DicePair dice_;
};

}  // namespace engine
