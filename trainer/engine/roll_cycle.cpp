// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "roll_cycle.h"

namespace engine {

// Turns ticks into alternating shown and hidden phases and keeps the speed and dice layout. Tick
// counts up and compares the count with the limit of the current phase; die1Visible_ tells it
// which phase that is, so ToggleRun, ArrangeDice and the show and hide helpers steer the cycle
// through that flag. Tick does not consult running_, so whoever calls it decides when ticks
// arrive.
int SpeedPercent(int showTicks) {
    // (16 - s) * 100 / 16 = (16 - s) * 25 / 4, rounded half to even.
    const int scaled = (kMaxShowTicks - showTicks) * 25;
    int quotient = scaled / 4;
    const int rest = scaled % 4;
    // The rest counts quarters. 9 shown ticks give 175 / 4 = 43 rest 3, rounded to 44; 6 give 250
    // / 4 = 62 rest 2, a half on an even quotient, so 62 stays.
    if (rest > 2 || (rest == 2 && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

void RollCycle::setStartUpValues() {
    hideTicks_ = 4;
    showTicks_ = 8;
}

bool RollCycle::speedUp() {
    if (showTicks_ <= 0)
        return false;
    --showTicks_;
    return true;
}

bool RollCycle::speedDown() {
    if (showTicks_ >= kMaxShowTicks)
        return false;
    ++showTicks_;
    return true;
}

void RollCycle::ArrangeDice(int count) {
    if (count != 1 && count != 2)
        return;
    die1Left_ = count == 1 ? 100 : 50;
    die2Enabled_ = count == 2;
    die1Visible_ = false;
    die2Visible_ = false;
}

DicePair RollCycle::DrawDice() {
    DicePair faces;
    faces.die1 = static_cast<std::uint16_t>(random_.nextFace());
    faces.die2 = static_cast<std::uint16_t>(random_.nextFace());
    dice_ = faces;
    return faces;
}

void RollCycle::ToggleRun() {
    running_ = !running_;
    tickCount_ = 0;
    die1Visible_ = !die1Visible_;
    if (die2Enabled_)
        die2Visible_ = !die2Visible_;
    menusEnabled_ = !menusEnabled_;
}

void RollCycle::showDice() {
    die1Visible_ = true;
    if (die2Enabled_)
        die2Visible_ = true;
}

void RollCycle::hideDice() {
    die1Visible_ = false;
    die2Visible_ = false;
}

TickResult RollCycle::Tick(const std::function<void()>& evaluateThrow) {
    TickResult result;
    ++tickCount_;
    // The limits are signed; the count is compared as a non-negative whole number.
    if (die1Visible_ && int{tickCount_} >= int{showTicks_}) {
        evaluateThrow();
        tickCount_ = 0;
        hideDice();
        result.evaluated = true;
    }
    // An evaluation above has just set the count to 0, so with a hide limit of 4 the draw comes
    // four ticks later, not in the same tick.
    if (!die1Visible_ && int{tickCount_} >= int{hideTicks_}) {
        DrawDice();
        tickCount_ = 0;
        showDice();
        result.drew = true;
    }
    return result;
}

}  // namespace engine
