// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binomial_band.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

ShareBand binomialBand(int n, double p) {
    if (n < 1)
        return {p, p};
    if (p <= 0)
        return {0, 0};
    if (p >= 1)
        return {1, 1};
    // Only the counts within a few dozen standard deviations of the mean carry any weight.
    // The chance at the likeliest count is worked out in logarithms, which do not underflow
    // at large n, and the others from it by the ratio of neighbouring terms.
    const double sd = std::sqrt(n * p * (1 - p));
    const int from = std::max(0, static_cast<int>(std::floor(n * p - 12 * sd - 12)));
    const int to = std::min(n, static_cast<int>(std::ceil(n * p + 12 * sd + 12)));
    const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * p)), from, to);
    const double odds = p / (1 - p);
    std::vector<double> chance(static_cast<std::size_t>(to - from + 1));
    const auto at = [&](int k) -> double& { return chance[static_cast<std::size_t>(k - from)]; };
    at(mode) =
        std::exp(std::lgamma(n + 1.0) - std::lgamma(mode + 1.0) - std::lgamma(n - mode + 1.0) +
                 mode * std::log(p) + (n - mode) * std::log1p(-p));
    for (int k = mode; k < to; ++k) at(k + 1) = at(k) * (n - k) / (k + 1) * odds;
    for (int k = mode; k > from; --k) at(k - 1) = at(k) * k / (n - k + 1) / odds;
    double sum = 0;
    for (double c : chance) sum += c;
    ShareBand band{1, 1};
    bool lowFound = false;
    double cumulative = 0;
    for (std::size_t i = 0; i < chance.size(); ++i) {
        cumulative += chance[i] / sum;
        const double share = static_cast<double>(from + static_cast<int>(i)) / n;
        if (!lowFound && cumulative > 0.025) {
            band.low = share;
            lowFound = true;
        }
        if (cumulative >= 0.975 - 1e-12) {
            band.high = share;
            break;
        }
    }
    return band;
}

}  // namespace engine
