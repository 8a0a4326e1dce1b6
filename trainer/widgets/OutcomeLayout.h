// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChartPaint.h"
#include "outcome_bins.h"
#include "outcome_tally.h"

#include <QFontMetricsF>
#include <QRectF>

#include <vector>

class QWidget;

namespace engine {
struct OutcomeSummary;
}

// Where the Outcomes picture puts its bars, scales and texts at the widget's size.
namespace outcome_chart {

using Counter = engine::OutcomeTally::Counter;

// Between the plot and the widget's right edge; the key may run into it.
inline constexpr qreal kRightMargin = 12;

// One bar of the picture.
struct Bar {
    qreal left = 0;
    qreal right = 0;
    int value = 0;  // its lowest outcome, or its face in exercise 0
    int last = 0;   // its highest outcome, or its face
    int die = 1;    // exercise 0: which die the face is of
    Counter count = 0;
    Counter atBest = 0;   // of `count`, the trials that equalled Best
    double previous = 0;  // the previous run's, scaled to this run's trials once it has any
    double chance = -1;   // exact, with the tails at the edges; -1 while not shown
    // An edge bar also counts the outcomes beyond the axis on its side.
    bool countsBelow = false;
    bool countsAbove = false;
    qreal centre() const { return (left + right) / 2; }
};

// Where everything goes at the widget's size, and the scale of the counts.
struct OutcomeLayout {
    // `noteRows` lines stay free under the outcome axis's title, for a view's note.
    OutcomeLayout(const QWidget& widget, const engine::OutcomeTally& tally,
                  const engine::OutcomeSummary& summary, int noteRows = 0);

    bool fits() const;
    // The left edge of an outcome's place; its right edge is that of the next outcome.
    qreal xOf(int outcome) const { return plot.left() + (outcome - bins.first) * unit; }
    qreal centreOf(int outcome) const { return xOf(outcome) + unit / 2; }
    qreal yOf(double count) const { return plot.bottom() - count / yMax * plot.height(); }
    const Bar& barOf(int outcome) const {
        return bars[static_cast<std::size_t>(bins.barOf(outcome))];
    }
    // The bar at `x`, if any.
    const Bar* barAt(qreal x) const;
    // Where the outcome axis's title goes; the note's rows follow it.
    qreal titleTop() const { return plot.bottom() + 1 + chart::kTickLength + line; }
    // The count the exact chances lead one to expect after this many trials; before the
    // first trial their shape alone, up to four fifths of the height.
    qreal expectedY(const Bar& b) const;
    // A bar's rectangle for `count`. Narrow places still get a bar two pixels wide.
    QRectF barRect(const chart::Grid& grid, const Bar& b, double count) const;

    QFontMetricsF fm;
    qreal line;
    qreal left;
    QRectF plot;
    bool faces;
    int dice;
    const engine::Distribution* exact;
    double trials;
    engine::OutcomeBins bins;
    qreal unit = 1;  // pixels per outcome, or per face
    std::vector<Bar> bars;
    double topChance = 0;
    int step = 1;
    double yMax = 1;

  private:
    void placeFaces(const engine::OutcomeTally& tally);
    void placeOutcomes(const engine::OutcomeTally& tally, const engine::OutcomeSummary& summary);
};

}  // namespace outcome_chart
