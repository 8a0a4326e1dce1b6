// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The outcomes of the current run set, value by value: the completed trials of exercises 1
// to 6 over the exercise's whole outcome range, and in exercise 0 the faces thrown. It is
// emptied whenever the statistics are, so its counts add up to their trials. Each trial's
// running right-counts are kept for the hit rates over the run, and a run emptied for a new
// estimate of the same exercise is kept as the previous run until the exercise changes.
namespace engine {

class OutcomeTally {
  public:
    using Counter = std::uint32_t;

    OutcomeTally() { Reset(0); }

    // Best and Safe right so far, after one trial of the run.
    struct Hits {
        Counter best = 0;
        Counter safe = 0;
    };
    // A run set emptied for a new estimate, as it stood.
    struct PastRun {
        std::vector<Counter> counts;  // by outcome - lowest()
        std::vector<Hits> hits;       // after trial 1, 2, ...
        std::int32_t best = 0;
        std::int32_t safe = 0;
    };

    // Empties the tally for a newly selected exercise; its range comes from the catalogue,
    // exercise 0 counts faces 1 to 6. Emptied for the exercise it already counts, with
    // trials in it, it keeps them as the previous run.
    void Reset(int exercise);
    // One completed trial (exercises 1 to 6), scored against the estimates as they stood.
    // An outcome outside the range is not counted.
    void RecordTrial(std::int32_t outcome, std::int32_t best, std::int32_t safe);
    // One throw of exercise 0 with `dice` (1 or 2) in use. A throw with another number of
    // dice than the ones counted so far starts the faces afresh, so one picture never mixes
    // throws of one die with throws of two.
    void RecordThrow(int die1, int die2, int dice);
    // Exercise 0: the learner chose `dice`; faces counted with the other number are let go.
    void ChooseDice(int dice);

    int exercise() const { return exercise_; }
    // The outcome range; faces 1 to 6 in exercise 0.
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }
    // Trials with this outcome (exercise 0: throws with this face on die 1); 0 outside the
    // range.
    Counter count(int outcome) const { return faceCount(1, outcome); }
    // Completed trials, or throws in exercise 0.
    Counter total() const { return total_; }
    // Exercise 0: the dice of the counted throws, 1 or 2; 0 before the first throw.
    int dice() const { return dice_; }
    // Throws in exercise 0 with this face (1 to 6) on die 1 or die 2; in other exercises
    // die 1 holds the outcomes.
    Counter faceCount(int die, int face) const;
    // Trials by outcome - lowest(), die 1 in exercise 0.
    const std::vector<Counter>& counts() const { return counts_; }
    // The right-counts after each trial of this run set.
    const std::vector<Hits>& hits() const { return hits_; }
    // The estimates of the latest trial.
    std::int32_t best() const { return best_; }
    std::int32_t safe() const { return safe_; }
    // The run before the latest new estimate of this exercise, or null.
    const PastRun* previous() const { return previous_.has_value() ? &*previous_ : nullptr; }
    // The lowest and highest outcome counted in this run and the previous one; lowest
    // above highest before the first.
    int lowestCounted() const;
    int highestCounted() const;

  private:
    int exercise_ = 0;
    int lowest_ = 1;
    int highest_ = 6;
    int dice_ = 0;
    Counter total_ = 0;
    std::vector<Counter> counts_;         // by outcome - lowest_
    std::array<Counter, 6> secondDie_{};  // exercise 0, die 2
    std::vector<Hits> hits_;
    std::int32_t best_ = 0;
    std::int32_t safe_ = 0;
    std::optional<PastRun> previous_;
};

}  // namespace engine
