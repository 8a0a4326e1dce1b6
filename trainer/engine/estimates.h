// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "spin_value.h"

#include <cstdint>
#include <string>
#include <string_view>

// The Best and Safe estimates (SpinEdit1, SpinEdit2) and whether Start may be used.
// Every operation reports what changed, so the window only copies it to its controls.
namespace engine {

// What one operation changed. `error` is the message to show when it was refused, and then
// nothing changed.
struct EstimatesUpdate {
    bool bestChanged = false;   // Best's text changed
    bool safeChanged = false;   // Safe's text changed
    bool startChanged = false;  // Start's enabled state changed
    std::string error;

    bool refused() const { return !error.empty(); }
};

class Estimates {
  public:
    enum class Box { Best, Safe };

    Estimates();

    const SpinValue& best() const { return best_; }
    const SpinValue& safe() const { return safe_; }
    const SpinValue& box(Box which) const { return which == Box::Best ? best_ : safe_; }
    // The enabled state of Start (BitBtn1).
    bool startEnabled() const { return startEnabled_; }

    // The reset of a new selection: both boxes show 0 ("not set yet") and the lowest value
    // becomes 1; ranges otherwise stay. Start is disabled.
    void resetToUnset();
    // Gives both boxes this range (the exercise's); the shown values do not move.
    void setRange(std::int32_t lowest, std::int32_t highest);

    // One arrow press on a box: plus or minus one, held within the range; then the change
    // rule.
    EstimatesUpdate step(Box which, std::int32_t delta);
    // The focus leaves a box: a value outside the range moves to its nearest end; then the
    // change rule.
    EstimatesUpdate leave(Box which);
    // A value set by the program, held within the range; then the change rule.
    EstimatesUpdate set(Box which, std::int32_t value);
    // Best takes the worksheet total text (held within the range), Safe follows where it
    // was lower, and Start is enabled once both are set. A text that is no whole number is
    // refused with "'%s' is not a valid integer value" and changes nothing.
    EstimatesUpdate TransferTotalToBest(std::string_view editEstText);

    // True when Best and Safe are both at least 1.
    bool EstimatesSet() const;
    // The Start check: in exercise 1 Safe must be at least Best; other exercises pass.
    bool SafeNotBelowBest(int exercise) const;

    // Start's state as selection, the failed Start check and the runs set it. The change
    // rule only ever enables it.
    void setStartEnabled(bool enabled) { startEnabled_ = enabled; }

  private:
    SpinValue& boxRef(Box which) { return which == Box::Best ? best_ : safe_; }
    // Safe never below Best; Start enabled when both are set. Never disables Start.
    void applyChangeRule(EstimatesUpdate& update);
    void enableStartIfSet(EstimatesUpdate& update);
    EstimatesUpdate afterChange(Box which, bool changed);

    SpinValue best_;
    SpinValue safe_;
    bool startEnabled_ = false;
};

}  // namespace engine
