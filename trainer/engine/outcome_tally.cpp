// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outcome_tally.h"

#include "catalogue.h"

namespace engine {

// Counts outcomes in a vector indexed by their distance from the lowest one, with a list of
// running right-counts beside it. Reset sets range and vector size, so it comes before any
// recording; the constructor sees to that. RecordTrial then serves exercises 1 to 6 and
// RecordThrow exercise 0, each ignoring calls meant for the other.
void OutcomeTally::Reset(int exercise) {
    // The old run is saved before anything is cleared, and only for the same exercise, so both
    // runs share one range and index.
    if (exercise != exercise_ || exercise == 0)
        previous_.reset();
    else if (total_ != 0)
        previous_ = PastRun{counts_, hits_, best_, safe_};
    hits_.clear();
    exercise_ = exercise;
    const Exercise& row = kCatalogue[static_cast<std::size_t>(exercise)];
    lowest_ = exercise == 0 ? 1 : row.lowest;
    highest_ = exercise == 0 ? 6 : row.highest;
    dice_ = 0;
    total_ = 0;
    counts_.assign(static_cast<std::size_t>(highest_ - lowest_ + 1), 0);
    secondDie_.fill(0);
}

void OutcomeTally::RecordTrial(std::int32_t outcome, std::int32_t best, std::int32_t safe) {
    if (exercise_ == 0 || outcome < lowest_ || outcome > highest_)
        return;
    ++counts_[static_cast<std::size_t>(outcome - lowest_)];
    ++total_;
    // Continues from the previous totals; outcome 7 with Best 7 and Safe 9 raises both.
    Hits now = hits_.empty() ? Hits{} : hits_.back();
    now.best += outcome == best ? 1 : 0;
    now.safe += outcome <= safe ? 1 : 0;
    hits_.push_back(now);
    best_ = best;
    safe_ = safe;
}

int OutcomeTally::lowestCounted() const {
    for (int v = lowest_; v <= highest_; ++v) {
        const auto i = static_cast<std::size_t>(v - lowest_);
        if (counts_[i] != 0 || (previous_ && previous_->counts[i] != 0))
            return v;
    }
    // Nothing counted: lowest ends up above highest.
    return highest_ + 1;
}

int OutcomeTally::highestCounted() const {
    for (int v = highest_; v >= lowest_; --v) {
        const auto i = static_cast<std::size_t>(v - lowest_);
        if (counts_[i] != 0 || (previous_ && previous_->counts[i] != 0))
            return v;
    }
    return lowest_ - 1;
}

void OutcomeTally::RecordThrow(int die1, int die2, int dice) {
    if (exercise_ != 0 || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6 || dice < 1 || dice > 2)
        return;
    // Comes before dice_ is set, because Reset zeroes it.
    if (dice != dice_)
        Reset(0);
    dice_ = dice;
    ++counts_[static_cast<std::size_t>(die1 - 1)];
    if (dice == 2)
        ++secondDie_[static_cast<std::size_t>(die2 - 1)];
    ++total_;
}

void OutcomeTally::ChooseDice(int dice) {
    // Before the first throw there is nothing to drop.
    if (exercise_ == 0 && dice_ != 0 && dice != dice_)
        Reset(0);
}

OutcomeTally::Counter OutcomeTally::faceCount(int die, int face) const {
    if (face < lowest_ || face > highest_)
        return 0;
    if (die == 2)
        return exercise_ == 0 ? secondDie_[static_cast<std::size_t>(face - 1)] : 0;
    return counts_[static_cast<std::size_t>(face - lowest_)];
}

}  // namespace engine
