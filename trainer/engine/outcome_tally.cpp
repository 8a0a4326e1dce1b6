/*
 * Keeps one counter per possible outcome in a vector indexed by distance from the lowest value,
 * which Reset sizes before anything is recorded. Trials and dice throws share that vector and the
 * total, while the second die has its own array. The exercise number decides which of the two
 * recorders accepts input.
 */
#include "outcome_tally.h"

#include "catalogue.h"

namespace engine {

void OutcomeTally::Reset(int exercise) {
    exercise_ = exercise;
    const Exercise& row = kCatalogue[static_cast<std::size_t>(exercise)];
    lowest_ = exercise == 0 ? 1 : row.lowest;
    highest_ = exercise == 0 ? 6 : row.highest;
    dice_ = 0;
    total_ = 0;
    // Both ends count: 12 to 72 needs 61 counters.
    counts_.assign(static_cast<std::size_t>(highest_ - lowest_ + 1), 0);
    secondDie_.fill(0);
}

void OutcomeTally::RecordTrial(std::int32_t outcome) {
    if (exercise_ == 0 || outcome < lowest_ || outcome > highest_)
        return;
    ++counts_[static_cast<std::size_t>(outcome - lowest_)];
    ++total_;
}

void OutcomeTally::RecordThrow(int die1, int die2, int dice) {
    if (exercise_ != 0 || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6 || dice < 1 || dice > 2)
        return;
    // Also true for the first throw after a reset, when dice_ is 0.
    if (dice != dice_)
        Reset(0);
    dice_ = dice;
    ++counts_[static_cast<std::size_t>(die1 - 1)];
    if (dice == 2)
        ++secondDie_[static_cast<std::size_t>(die2 - 1)];
    ++total_;
}

OutcomeTally::Counter OutcomeTally::faceCount(int die, int face) const {
    if (face < lowest_ || face > highest_)
        return 0;
    if (die == 2)
        return exercise_ == 0 ? secondDie_[static_cast<std::size_t>(face - 1)] : 0;
    return counts_[static_cast<std::size_t>(face - lowest_)];
}

}  // namespace engine
