// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exact_distribution.h"

#include <cstdint>
#include <vector>

// Safe is right when an outcome is at or below it, so the share of trials that Safe got
// right is a running share: the trials at or below each outcome over all trials.
namespace engine {

// For each outcome lowest + i, the share of all trials at or below it; all 0 before the
// first trial.
std::vector<double> shareAtOrBelow(const std::vector<std::uint32_t>& counts);

// The lowest outcome exceeded at most one time in `parts` by the exact chances
// (10 for 90 %, 20 for 95 %), worked out from whole counts.
int levelExceededOneIn(const Distribution& exact, Count parts);

}  // namespace engine
