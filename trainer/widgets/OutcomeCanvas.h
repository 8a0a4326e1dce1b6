// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChartPaint.h"
#include "OutcomeLayout.h"

#include <QPainter>
#include <QPen>

class QWidget;

namespace engine {
class OutcomeTally;
struct OutcomeSummary;
}  // namespace engine

namespace outcome_chart {

// Best's line and Safe's edge are 2 pixels wide.
inline constexpr qreal kMarkHalfWidth = 1;
// Best's triangle above the plot.
inline constexpr qreal kTriangleHalf = 6;
inline constexpr qreal kTriangleHeight = 8;
inline constexpr qreal kDotRadius = 2.5;
// Safe's edge: dashes of 6 every 10 pixels.
inline constexpr qreal kDash = 6;
inline constexpr qreal kDashPeriod = 10;

// What every view of the Outcomes picture paints with and on: one painter, the widget, its
// layout and pixel grid, and the run; and the marks both views share.
class OutcomeCanvas {
  public:
    OutcomeCanvas(QPainter& painter, const QWidget& on, const OutcomeLayout& placed,
                  const chart::Grid& pixels, const engine::OutcomeTally& run,
                  const engine::OutcomeSummary& said)
        : p(painter), widget(on), layout(placed), grid(pixels), tally(run), summary(said) {}

    // Safe's edge: the right edge of its outcome's place.
    qreal safeEdge(int safe) const;
    // Up to Safe: a light fill under diagonal hatching.
    void paintSafeRegion(int safe) const;
    void paintDashedEdge(qreal x, const QColor& colour) const;
    void paintAxes() const;
    // Round outcomes along the axis, spaced so that their numbers never touch, each under its
    // own place, and the axis's title; `byBar` says how many outcomes share a bar.
    void paintOutcomeAxis(bool byBar) const;
    // Safe named on the top line, ending at its edge; Best on the second, beside its line.
    void paintEstimateNames() const;
    // The last run's estimates, thin and in its colour, where they differ from this run's.
    void paintPreviousEstimates() const;
    // Best: a solid line under a downward triangle.
    void paintBestTriangle(qreal x) const;
    // A note in the middle of an empty plot, on its own white ground so that no mark runs
    // through it.
    void paintEmptyNote(const QString& note) const;
    QPen previousPen() const;

    QPainter& p;
    const QWidget& widget;
    const OutcomeLayout& layout;
    const chart::Grid& grid;
    const engine::OutcomeTally& tally;
    const engine::OutcomeSummary& summary;
};

// The key on the last line: entries of a swatch and a text, left to right.
class Key {
  public:
    explicit Key(const OutcomeCanvas& canvas);

    void bar(const QColor& colour, const QString& text);
    void line(const QPen& pen, bool dot, const QString& text);
    void dot(const QColor& colour, const QString& text);
    // A dotted line of dots `length` long every `period`.
    void dotted(const QColor& colour, qreal length, qreal period, const QString& text);

  private:
    void entry(qreal swatch, const QString& text);

    const OutcomeCanvas& c_;
    qreal x_;
    qreal top_;
    qreal mid_;
};

}  // namespace outcome_chart
