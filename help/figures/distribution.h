// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exact_distribution.h"
#include "language.h"

#include <string>
#include <vector>

// The figures of the help topics, summarised from the exercises' exact distributions, which
// the engine works out.
namespace figures {

using engine::Count;
using engine::crossCheck;
using engine::Distribution;
using engine::ItemTable;
using engine::itemTables;
using engine::trialDistribution;

struct Figures {
    int lowest = 0;
    int highest = 0;
    double mean = 0;
    double variance = 0;  // of the population, divisor N
    double sd = 0;
    double cv = 0;
    std::vector<int> mostLikely;  // every outcome of the highest probability
    double pMostLikely = 0;       // of one of them
    int median = 0;               // smallest v with P(outcome <= v) >= 1/2
    int safe90 = 0;               // smallest v with P(outcome <= v) >= 0.9
    int safe95 = 0;               // the same for 0.95
};

Figures summarise(const Distribution& d);

// The sample standard deviation (divisor n - 1) the statistics panel shows after `trials`
// trials, averaged over every way they can come out. Throws std::runtime_error when there
// are too many ways to count.
double meanSampleSd(const Distribution& d, int trials);

// Three decimals as the statistics panel shows them, without the padding.
std::string fixed3(double value);
// A probability as a percentage with one decimal: "16.7%", in German "16,7 %".
std::string Percent(double p, const Language& language = english());
// "6", "6 and 12", "1, 2, 3 and 4".
std::string listOf(const std::vector<int>& values, const Language& language = english());

}  // namespace figures
