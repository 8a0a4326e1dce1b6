// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeLayout.h"

#include "outcome_summary.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace outcome_chart {

namespace {

constexpr qreal kGapAbovePlot = 10;   // below the two lines of the estimates' names
constexpr qreal kBelowPlot = 16;      // beyond the three lines under the plot
constexpr qreal kScaleRoom = 8;       // beside the widest count number, left of the plot
constexpr qreal kSmallestPlot = 20;   // narrower or lower, the picture is left white
constexpr qreal kMinBarPixels = 4;    // narrower outcomes are grouped into one bar
constexpr qreal kBarGapShare = 0.15;  // of a bar's place, left open beside it
constexpr qreal kHeadroom = 1.12;     // the scale reaches this far over the tallest bar
constexpr int kCountSteps = 4;        // rules on the count scale, about
constexpr double kShapeHeight = 0.8;  // of the plot, the shape of the chances before a trial

}  // namespace

OutcomeLayout::OutcomeLayout(const QWidget& widget, const engine::OutcomeTally& tally,
                             const engine::OutcomeSummary& summary, int noteRows)
    : fm(widget.font()),
      line(fm.height()),
      left(fm.horizontalAdvance(QStringLiteral("00000")) + kScaleRoom),
      plot(QPointF(left, 2 * line + kGapAbovePlot),
           QPointF(widget.width() - kRightMargin,
                   widget.height() - (3 + noteRows) * line - kBelowPlot)),
      faces(tally.exercise() == 0),
      dice(faces ? std::max(tally.dice(), 1) : 1),
      exact(summary.exact),
      trials(tally.total()) {
    if (!fits()) {
        return;
    }
    if (faces) {
        placeFaces(tally);
    } else {
        placeOutcomes(tally, summary);
    }
    Counter top = 0;
    double topPrevious = 0;
    for (const Bar& b : bars) {
        top = std::max(top, b.count);
        topPrevious = std::max(topPrevious, b.previous);
        topChance = std::max(topChance, b.chance);
    }
    const double highest =
        std::max({1.0, static_cast<double>(top), topPrevious, trials * topChance}) * kHeadroom;
    step = chart::roundStep(highest, kCountSteps);
    yMax = std::ceil(highest / step) * step;
}

void OutcomeLayout::placeFaces(const engine::OutcomeTally& tally) {
    // A group of six faces per die with a gap between the groups.
    const int columns = dice * 6 + (dice - 1);
    unit = plot.width() / columns;
    for (int die = 1; die <= dice; ++die) {
        for (int face = 1; face <= 6; ++face) {
            const int column = (die - 1) * 7 + face - 1;
            Bar b;
            b.left = plot.left() + column * unit;
            b.right = b.left + unit;
            b.value = face;
            b.last = face;
            b.die = die;
            b.count = tally.faceCount(die, face);
            bars.push_back(b);
        }
    }
}

void OutcomeLayout::placeOutcomes(const engine::OutcomeTally& tally,
                                  const engine::OutcomeSummary& summary) {
    // The axis keeps every outcome counted and both estimates, this run's and the last.
    const engine::OutcomeTally::PastRun* last = tally.previous();
    int low = tally.lowestCounted();
    int high = tally.highestCounted();
    const auto include = [&](std::int32_t v) {
        low = std::min(low, static_cast<int>(v));
        high = std::max(high, static_cast<int>(v));
    };
    if (low > high) {
        low = tally.highest();
        high = tally.lowest();
    }
    for (const std::optional<std::int32_t>& v : {summary.best, summary.safe}) {
        if (v) {
            include(*v);
        }
    }
    if (last != nullptr) {
        include(std::clamp(last->best, tally.lowest(), tally.highest()));
        include(std::clamp(last->safe, tally.lowest(), tally.highest()));
    }
    const bool none = low > high;
    const engine::Distribution& axisChances = engine::exactDistributionOf(tally.exercise());
    // Bars end at Safe, so that a bar in the hatched region was right for Safe.
    bins = engine::makeOutcomeBins(tally.lowest(), tally.highest(), &axisChances, none ? 1 : low,
                                   none ? 0 : high, plot.width(), kMinBarPixels,
                                   summary.safe ? std::optional<int>(*summary.safe) : std::nullopt,
                                   summary.best ? std::optional<int>(*summary.best) : std::nullopt);
    unit = plot.width() / (bins.bars() * bins.width);
    const std::vector<Counter> counts = engine::barCounts(bins, tally.lowest(), tally.counts());
    std::vector<Counter> previous;
    double previousScale = 1;
    if (last != nullptr) {
        previous = engine::barCounts(bins, tally.lowest(), last->counts);
        // Set against as many trials as this run has, so the two shapes compare.
        if (tally.total() != 0) {
            previousScale =
                static_cast<double>(tally.total()) / static_cast<double>(last->hits.size());
        }
    }
    std::vector<double> chances;
    if (exact != nullptr) {
        chances = engine::barChances(bins, *exact);
    }
    for (int i = 0; i < bins.bars(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        Bar b;
        b.value = bins.lowOf(i);
        b.last = bins.highOf(i);
        b.left = xOf(b.value);
        b.right = xOf(bins.highOf(i) + 1);
        b.count = counts[at];
        b.previous = previous.empty() ? 0 : previous[at] * previousScale;
        b.chance = chances.empty() ? -1 : chances[at];
        b.countsBelow = i == 0 && tally.lowest() < bins.from;
        b.countsAbove = i == bins.bars() - 1 && tally.highest() > bins.to;
        bars.push_back(b);
    }
    if (summary.best) {
        bars[static_cast<std::size_t>(bins.barOf(*summary.best))].atBest =
            tally.count(*summary.best);
    }
}

const Bar* OutcomeLayout::barAt(qreal x) const {
    for (const Bar& b : bars) {
        if (x >= b.left && x < b.right) {
            return &b;
        }
    }
    return nullptr;
}

bool OutcomeLayout::fits() const {
    return plot.width() >= kSmallestPlot && plot.height() >= kSmallestPlot;
}

qreal OutcomeLayout::expectedY(const Bar& b) const {
    return trials > 0 ? yOf(trials * b.chance)
                      : plot.bottom() - b.chance / topChance * kShapeHeight * plot.height();
}

QRectF OutcomeLayout::barRect(const chart::Grid& grid, const Bar& b, double count) const {
    const qreal width = b.right - b.left;
    const qreal gap = width >= kMinBarPixels ? std::max(grid.pixel(), width * kBarGapShare) : 0;
    const qreal half = std::max(1.0, (width - gap) / 2);
    return grid.box(b.centre() - half, yOf(count), b.centre() + half, plot.bottom());
}

}  // namespace outcome_chart
