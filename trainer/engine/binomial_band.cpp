#include "binomial_band.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

ShareBand BinomialBand(int n, double p) {
    if (n < 1)
        return {p, p};
    if (p <= 0)
        return {0, 0};
    if (p >= 1)
        return {1, 1};
    // Only the counts within a few dozen standard deviations of the mean carry any weight;
    // their chances are worked out in logarithms, which do not underflow at large n.
    const double sd = std::sqrt(n * p * (1 - p));
    const int from = std::max(0, static_cast<int>(std::floor(n * p - 12 * sd - 12)));
    const int to = std::min(n, static_cast<int>(std::ceil(n * p + 12 * sd + 12)));
    const double logN = std::lgamma(n + 1.0);
    std::vector<double> chance;
    chance.reserve(static_cast<std::size_t>(to - from + 1));
    double sum = 0;
    for (int k = from; k <= to; ++k) {
        chance.push_back(std::exp(logN - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                                  k * std::log(p) + (n - k) * std::log1p(-p)));
        sum += chance.back();
    }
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
