#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The outcomes of the current run set, value by value: the completed trials of exercises 1
// to 6 over the exercise's whole outcome range, and in exercise 0 the faces thrown. It is
// emptied whenever the statistics are, so its counts add up to their trials.
namespace engine {

class OutcomeTally {
  public:
    using Counter = std::uint32_t;

    OutcomeTally() { Reset(0); }

    // Empties the tally for a newly selected exercise; its range comes from the catalogue,
    // exercise 0 counts faces 1 to 6.
    void Reset(int exercise);
    // One completed trial (exercises 1 to 6). An outcome outside the range is not counted.
    void RecordTrial(std::int32_t outcome);
    // One throw of exercise 0 with `dice` (1 or 2) in use. A throw with another number of
    // dice than the ones counted so far starts the faces afresh, so one picture never mixes
    // throws of one die with throws of two.
    void RecordThrow(int die1, int die2, int dice);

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

  private:
    int exercise_ = 0;
    int lowest_ = 1;
    int highest_ = 6;
    int dice_ = 0;
    Counter total_ = 0;
    std::vector<Counter> counts_;         // by outcome - lowest_
    std::array<Counter, 6> secondDie_{};  // exercise 0, die 2
};

}  // namespace engine
