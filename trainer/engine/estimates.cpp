// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimates.h"

#include "integer_text.h"

namespace engine {

// Until the first selection the boxes stand as designed: 0 in a 0 to 0 range.
Estimates::Estimates() : best_(0, 0, 0), safe_(0, 0, 0) {}

void Estimates::resetToUnset() {
    // The range opens down to 0 first, because setValue holds its argument within the range.
    // Raising the lowest value to 1 afterwards leaves the shown 0 in place, now outside the range.
    for (SpinValue* box : {&best_, &safe_}) {
        box->setRange(0, box->maxValue());
        box->setValue(0);
        box->setRange(1, box->maxValue());
    }
    startEnabled_ = false;
}

void Estimates::setRange(std::int32_t lowest, std::int32_t highest) {
    best_.setRange(lowest, highest);
    safe_.setRange(lowest, highest);
}

bool Estimates::EstimatesSet() const {
    // Compares with 1 instead of asking for the range, since a range may itself start at 0.
    return best_.value() >= 1 && safe_.value() >= 1;
}

bool Estimates::SafeNotBelowBest(int exercise) const {
    return exercise != 1 || safe_.value() >= best_.value();
}

void Estimates::applyChangeRule(EstimatesUpdate& update) {
    if (safe_.value() < best_.value()) {
        // setValue stands first so that it runs even when safeChanged is already true, as it is
        // when the learner has just lowered Safe below Best.
        update.safeChanged = safe_.setValue(best_.value()) || update.safeChanged;
    }
    enableStartIfSet(update);
}

void Estimates::enableStartIfSet(EstimatesUpdate& update) {
    if (EstimatesSet() && !startEnabled_) {
        startEnabled_ = true;
        update.startChanged = true;
    }
}

EstimatesUpdate Estimates::afterChange(Box which, bool changed) {
    EstimatesUpdate update;
    // Without a change the rule is skipped, so Start stays disabled after a failed check until an
    // estimate really moves.
    if (!changed)
        return update;
    (which == Box::Best ? update.bestChanged : update.safeChanged) = true;
    applyChangeRule(update);
    return update;
}

EstimatesUpdate Estimates::step(Box which, std::int32_t delta) {
    return afterChange(which, boxRef(which).step(delta));
}

EstimatesUpdate Estimates::leave(Box which) {
    return afterChange(which, boxRef(which).leave());
}

EstimatesUpdate Estimates::set(Box which, std::int32_t value) {
    return afterChange(which, boxRef(which).setValue(value));
}

EstimatesUpdate Estimates::TransferTotalToBest(std::string_view editEstText) {
    const std::optional<std::int32_t> total = parseInteger(editEstText);
    // Refusal returns before either box is touched.
    if (!total) {
        EstimatesUpdate refused;
        refused.error = invalidIntegerMessage(editEstText);
        return refused;
    }
    // The total goes through the normal path: with range 78 to 468, "40" makes Best 78 and raises
    // a lower Safe to 78.
    EstimatesUpdate update = set(Box::Best, *total);
    // Also when Best already held the total, so no change rule ran.
    enableStartIfSet(update);
    return update;
}

}  // namespace engine
