// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How far the share of right trials strays from its chance by luck alone: the middle 95 %
// of the binomial distribution of n trials.
namespace engine {

struct ShareBand {
    double low = 0;  // shares of the n trials, 0 to 1
    double high = 0;
};

// With chance p per trial, the shares k/n from the lowest k whose P(X <= k) exceeds 2.5 %
// to the lowest k whose P(X <= k) reaches 97.5 %. n below 1 gives {p, p}.
ShareBand binomialBand(int n, double p);

}  // namespace engine
