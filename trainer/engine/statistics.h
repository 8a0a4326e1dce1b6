// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// Running statistics over the completed trials of one exercise, the scoring of the two
// estimates, and the six texts of the statistics panel.
namespace engine {

// The real fields hold 6-byte real values (see real48.h), each rounded when it is stored.
struct TrialStatistics {
    std::uint16_t CorrectBest = 0;  // outcomes equal to Best
    std::uint16_t CorrectSafe = 0;  // outcomes not above Safe
    std::uint16_t Trials = 0;
    double CV = 0;  // StdDev / Mean, a plain ratio
    double Sum = 0;
    double SumOfSquares = 0;
    double Mean = 0;
    double StdDev = 0;  // sample standard deviation, divisor Trials - 1
};

// What the statistics panel shows; every text is empty after a reset.
struct StatisticsTexts {
    std::string trials;       // Edit_r1
    std::string correctBest;  // edit_r2
    std::string correctSafe;  // Edit_r3
    std::string mean;         // Edit_m
    std::string stdDev;       // Edit_sd
    std::string cv;           // Edit_cv
};

// The stored value rounded to three decimals, an exact half (judged on the value's exact
// binary form) away from zero, right-aligned in eight characters; longer numbers in full.
std::string formatFixed3(double value);

class Statistics {
  public:
    const TrialStatistics& values() const { return values_; }
    const StatisticsTexts& texts() const { return texts_; }

    // Counts one completed trial with this outcome, updates sum, mean, standard deviation
    // and CV (the last two stay 0 for the first trial, CV is 0 while the mean is 0), scores
    // it against the estimates as they stand, and refreshes the six texts.
    void UpdateStatistics(std::int32_t outcome, std::int32_t best, std::int32_t safe);
    // Zeroes every field and empties the six texts.
    void ResetStatistics();

  private:
    TrialStatistics values_;
    StatisticsTexts texts_;
};

}  // namespace engine
