// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outcome_bins.h"

#include <algorithm>

namespace engine {

// Groups outcomes into bars of equal width for a chart. makeOutcomeBins picks the shown range, the
// bar width and where the first bar starts; the bar functions then sum trial counts or exact
// chances into those bars. Outcomes outside the shown range are clamped into the first or last
// bar, so nothing is lost from the sums.
int OutcomeBins::barOf(int outcome) const {
    return (std::clamp(outcome, from, to) - first) / width;
}

int OutcomeBins::lowOf(int bar) const {
    // The first bar may start before the shown range, so its low end is cut to `from`.
    return std::max(from, first + bar * width);
}

int OutcomeBins::highOf(int bar) const {
    return std::min(to, first + (bar + 1) * width - 1);
}

namespace {

// Where the bar holding `from` starts, so that a bar starts at `start`.
int firstBar(int from, int width, int start) {
    // The remainder of a negative number is negative in C++, hence the second step. With from 2,
    // width 5 and start 5, -3 becomes 2, and the first bar starts at 0.
    const int offset = ((from - start) % width + width) % width;
    return from - offset;
}

}  // namespace

OutcomeBins makeOutcomeBins(int lowest, int highest, const Distribution* exact, int thrownLow,
                            int thrownHigh, double pixels, double minPixels,
                            std::optional<int> safe, std::optional<int> best) {
    OutcomeBins bins;
    bins.from = lowest;
    bins.to = highest;
    if (exact != nullptr && exact->total() != 0) {
        // Leave off each tail while what it holds stays under the limit.
        const auto total = static_cast<double>(exact->total());
        double tail = 0;
        // The chance is added before the test, so the outcome that brings the tail to the limit
        // stays shown.
        while (bins.from < highest &&
               (tail += static_cast<double>(exact->count(bins.from)) / total) < kTailLeftOff) {
            ++bins.from;
        }
        tail = 0;
        while (bins.to > bins.from &&
               (tail += static_cast<double>(exact->count(bins.to)) / total) < kTailLeftOff) {
            --bins.to;
        }
    }
    if (thrownLow <= thrownHigh) {
        // Thrown outcomes bring back a tail left off above, but never past lowest or highest.
        bins.from = std::max(lowest, std::min(bins.from, thrownLow));
        bins.to = std::min(highest, std::max(bins.to, thrownHigh));
    }
    const auto start = [&](int width) {
        // A bar starting just above Safe keeps outcomes that Safe covers apart from the rest.
        // Otherwise Best sits mid-bar: Best 20 with width 5 gives 18 to 22.
        if (safe) {
            return *safe + 1;
        }
        return best ? *best - width / 2 : 0;
    };
    const auto fits = [&](int width) {
        const int first = firstBar(bins.from, width, start(width));
        const int bars = (bins.to - first) / width + 1;
        return pixels / bars >= minPixels;
    };
    // Tries widths 1, 2, 5, 10, 20, 50 and so on. It ends at the latest when one width covers the
    // whole range, even if the bars are still too narrow.
    for (int unit = 1;; unit *= 10) {
        for (int m : {1, 2, 5}) {
            bins.width = m * unit;
            if (fits(bins.width) || bins.width >= bins.to - bins.from + 1) {
                bins.first = firstBar(bins.from, bins.width, start(bins.width));
                return bins;
            }
        }
    }
}

std::vector<std::uint32_t> barCounts(const OutcomeBins& bins, int lowest,
                                     const std::vector<std::uint32_t>& counts) {
    std::vector<std::uint32_t> bars(static_cast<std::size_t>(bins.bars()), 0);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        bars[static_cast<std::size_t>(bins.barOf(lowest + static_cast<int>(i)))] += counts[i];
    }
    return bars;
}

std::vector<double> barChances(const OutcomeBins& bins, const Distribution& exact) {
    std::vector<double> bars(static_cast<std::size_t>(bins.bars()), 0);
    const auto total = static_cast<double>(exact.total());
    for (int v = exact.lowest; v <= exact.highest(); ++v) {
        bars[static_cast<std::size_t>(bins.barOf(v))] +=
            static_cast<double>(exact.count(v)) / total;
    }
    return bars;
}

}  // namespace engine
