// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cumulative_share.h"

namespace engine {

std::vector<double> shareAtOrBelow(const std::vector<std::uint32_t>& counts) {
    std::uint64_t total = 0;
    for (std::uint32_t c : counts) total += c;
    std::vector<double> shares(counts.size(), 0);
    if (total == 0)
        return shares;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        sum += counts[i];
        shares[i] = static_cast<double>(sum) / static_cast<double>(total);
    }
    return shares;
}

int levelExceededOneIn(const Distribution& exact, Count parts) {
    // At least total - floor(total / parts) of the ways, which cannot overflow.
    const Count needed = exact.total() - exact.total() / parts;
    Count sum = 0;
    for (std::size_t i = 0; i < exact.counts.size(); ++i) {
        sum += exact.counts[i];
        if (sum >= needed)
            return exact.lowest + static_cast<int>(i);
    }
    return exact.highest();
}

}  // namespace engine
