// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Exact outcome distributions of the exercises, worked out with the worksheet's own
// evaluation of a throw over every way the dice can fall. The help topics and the Outcomes
// window both draw on these.
namespace engine {

using Count = std::uint64_t;  // 36^12 equally likely trials of exercise 5 still fit

// How many of the equally likely ways the dice fall give each outcome.
struct Distribution {
    int lowest = 0;
    std::vector<Count> counts;  // counts[v - lowest]

    int highest() const { return lowest + static_cast<int>(counts.size()) - 1; }
    Count count(int outcome) const;
    Count total() const;
    double probability(int outcome) const;
    // P(outcome <= v).
    double atMost(int v) const;
};

// The distribution of a + b for independent a and b.
Distribution convolve(const Distribution& a, const Distribution& b);

// What one throw adds at one item of a worksheet exercise (2, 3, 5), as the worksheet
// counts it: the value for every face (exercises 2, 3) or pair of faces (5, index
// (die1-1)*6 + die2-1). For exercises 1, 4 and 6 the single throw that makes the trial.
struct ItemTable {
    std::vector<int> valueOf;
    Distribution distribution() const;
};

// Item 1 to 12 of a worksheet exercise, or the one throw (item ignored) of the others.
ItemTable evaluateItem(int exercise, int item);
std::vector<ItemTable> itemTables(int exercise);

// The outcome of a whole trial: the items' distributions convolved, or the single throw.
Distribution trialDistribution(const std::vector<ItemTable>& items);

// The trial distribution of exercise 1 to 6.
Distribution ExactDistribution(int exercise);

// Plays `trials` full trials of random throws through the worksheet and checks that every
// outcome is the sum of its items' values from the tables. Returns the first
// disagreement, or an empty text.
std::string crossCheck(int exercise, const std::vector<ItemTable>& items, int trials,
                       unsigned seed);

}  // namespace engine
