// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtOrBelowView.h"

#include "LocalFigures.h"
#include "OutcomeChart.h"
#include "cumulative_share.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace outcome_chart {

namespace {

// Shares and the part of the plot's height up to them.
struct Knot {
    double share;
    double height;
};
constexpr Knot kKnots[] = {{0, 0}, {0.5, 0.3}, {0.9, 0.65}, {1, 1}};
constexpr int kScalePercents[] = {0, 25, 50, 75, 90, 95, 100};
constexpr qreal kNotePadding = 3;  // around the note's text on its ground
constexpr qreal kDotLength = 2;    // the levels' dotted lines: dots of 2 every 4 pixels
constexpr qreal kDotPeriod = 4;

}  // namespace

// The scale gives the top, where Safe's share and the levels lie, the room to tell them
// apart: the shares 0 to 50 %, 50 to 90 % and 90 to 100 % each take a stretch of the plot.
qreal AtOrBelowView::shareY(double share) const {
    const QRectF& plot = c_.layout.plot;
    std::size_t i = 1;
    while (i + 1 < std::size(kKnots) && share > kKnots[i].share) {
        ++i;
    }
    const Knot& low = kKnots[i - 1];
    const Knot& high = kKnots[i];
    const double height =
        low.height + (share - low.share) / (high.share - low.share) * (high.height - low.height);
    return plot.bottom() - height * plot.height();
}

void AtOrBelowView::paintScale() const {
    const OutcomeLayout& layout = c_.layout;
    const QRectF& plot = layout.plot;
    qreal lastLabel = plot.bottom() + layout.line;
    for (int percent : kScalePercents) {
        const qreal at = c_.grid.snap(shareY(percent / 100.0));
        if (percent > 0) {
            c_.p.fillRect(c_.grid.box(plot.left(), at, plot.right(), at), chart::kGrid);
        }
        // A number too close to the one below it is left out; its rule stays.
        if (lastLabel - at < layout.line) {
            continue;
        }
        lastLabel = at;
        c_.p.setPen(chart::kMuted);
        c_.p.drawText(QRectF(0, at - layout.line / 2, layout.left - chart::kScaleGap, layout.line),
                      Qt::AlignRight | Qt::AlignVCenter, TOutcomeChart::tr("%1 %").arg(percent));
    }
}

// A share for each outcome on the axis as steps, outcome by outcome.
void AtOrBelowView::paintSteps(const QPen& pen, const Shares& shareAtOrBelow) const {
    const engine::OutcomeBins& bins = c_.layout.bins;
    QPolygonF steps;
    steps.reserve(2 * (bins.to - bins.from + 1));
    for (int v = bins.from; v <= bins.to; ++v) {
        const qreal y = shareY(shareAtOrBelow(v));
        steps << QPointF(c_.layout.xOf(v), y) << QPointF(c_.layout.xOf(v + 1), y);
    }
    c_.p.save();
    c_.p.setPen(pen);
    c_.p.drawPolyline(steps);
    c_.p.restore();
}

// This run's share as a grey area under its steps, told apart from the lines of the exact
// share and the last run at a glance.
void AtOrBelowView::paintArea(const Shares& shareAtOrBelow) const {
    const OutcomeLayout& layout = c_.layout;
    const engine::OutcomeBins& bins = layout.bins;
    QPolygonF area;
    area.reserve(2 * (bins.to - bins.from + 2));
    area << QPointF(layout.xOf(bins.from), layout.plot.bottom());
    for (int v = bins.from; v <= bins.to; ++v) {
        const qreal y = shareY(shareAtOrBelow(v));
        area << QPointF(layout.xOf(v), y) << QPointF(layout.xOf(v + 1), y);
    }
    area << QPointF(layout.xOf(bins.to + 1), layout.plot.bottom());
    c_.p.save();
    c_.p.setPen(Qt::NoPen);
    c_.p.setBrush(chart::kShareArea);
    c_.p.drawPolygon(area);
    c_.p.restore();
}

// The shares that Safe holds 9 times in 10 and 19 times in 20, with the outcome that holds it.
void AtOrBelowView::paintLevels() const {
    const OutcomeLayout& layout = c_.layout;
    const chart::Grid& grid = c_.grid;
    const QRectF& plot = layout.plot;
    const struct {
        double share;
        int level;
    } levels[] = {{0.9, c_.summary.safe90}, {0.95, c_.summary.safe95}};
    for (const auto& l : levels) {
        const qreal y = grid.snap(shareY(l.share));
        for (qreal x = plot.left(); x < plot.right(); x += kDotPeriod) {
            c_.p.fillRect(grid.box(x, y, std::min(x + kDotLength, plot.right()), y + grid.pixel()),
                          chart::kAxis);
        }
        const qreal x = grid.snap(layout.xOf(l.level + 1));
        for (qreal down = y; down < plot.bottom(); down += kDotPeriod) {
            c_.p.fillRect(
                grid.box(x, down, x + grid.pixel(), std::min(down + kDotLength, plot.bottom())),
                chart::kAxis);
        }
    }
}

QRectF AtOrBelowView::noteArea(const OutcomeLayout& layout, qreal width) {
    return QRectF(0, layout.titleTop() + layout.line, width,
                  kNoteRows * layout.line + 2 * kNotePadding + 1);
}

// The share at or below Safe and the levels, in rows of their own under the outcome axis's
// title, where no line, area or reading runs through them.
AtOrBelowView::Note AtOrBelowView::paintNote(std::optional<double> atSafe) const {
    const OutcomeLayout& layout = c_.layout;
    const engine::OutcomeSummary& summary = c_.summary;
    QPainter& p = c_.p;
    QString reading;
    if (atSafe) {
        reading = TOutcomeChart::tr("%1 at or below Safe")
                      .arg(localFigures(engine::PercentText(*atSafe, 0)));
    }
    QString levels;
    if (layout.exact != nullptr) {
        levels =
            summary.safe90 == summary.safe95
                ? TOutcomeChart::tr("Safe %1 holds 9 times in 10 and 19 in 20").arg(summary.safe90)
                : TOutcomeChart::tr("Safe %1 holds 9 times in 10, Safe %2 19 times in 20")
                      .arg(summary.safe90)
                      .arg(summary.safe95);
    }
    if (reading.isEmpty() && levels.isEmpty()) {
        return {};
    }
    Note note;
    for (const QString& line : {reading, levels}) {
        if (!line.isEmpty()) {
            note.lines << line;
        }
    }
    QFont bold = p.font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    const qreal room = c_.widget.width() - layout.plot.left() - 2 * kNotePadding;
    reading = boldMetrics.elidedText(reading, Qt::ElideRight, room);
    levels = layout.fm.elidedText(levels, Qt::ElideRight, room);
    const qreal width = std::max(reading.isEmpty() ? 0 : boldMetrics.horizontalAdvance(reading),
                                 levels.isEmpty() ? 0 : layout.fm.horizontalAdvance(levels));
    const int rows = (reading.isEmpty() ? 0 : 1) + (levels.isEmpty() ? 0 : 1);
    // On whole pixels, so that the ground's edges are as sharp as its text.
    const QRectF box =
        QRectF(QRectF(layout.plot.left() - kNotePadding, layout.titleTop() + layout.line,
                      width + 2 * kNotePadding, rows * layout.line + 2 * kNotePadding)
                   .toAlignedRect());
    p.fillRect(box, Qt::white);
    qreal top = box.top() + kNotePadding;
    const qreal left = box.left() + kNotePadding;
    if (!reading.isEmpty()) {
        const QFont plain = p.font();
        p.setFont(bold);
        p.setPen(chart::kSafeText);
        p.drawText(QRectF(left, top, width, layout.line), Qt::AlignLeft | Qt::AlignVCenter,
                   reading);
        p.setFont(plain);
        top += layout.line;
    }
    if (!levels.isEmpty()) {
        p.setPen(chart::kAxis);
        p.drawText(QRectF(left, top, width, layout.line), Qt::AlignLeft | Qt::AlignVCenter, levels);
    }
    note.box = box;
    return note;
}

// Safe read off: the share of trials at or below it, across to the scale.
void AtOrBelowView::paintSafeReading(int safe, double share) const {
    const qreal x = c_.safeEdge(safe);
    const qreal y = c_.grid.snap(shareY(share));
    c_.p.fillRect(c_.grid.box(c_.layout.plot.left(), y - kMarkHalfWidth, x, y + kMarkHalfWidth),
                  chart::kSafe);
}

void AtOrBelowView::paintBackdrop() const {
    const OutcomeLayout& layout = c_.layout;
    const engine::OutcomeTally& tally = c_.tally;
    if (c_.summary.safe) {
        c_.paintSafeRegion(*c_.summary.safe);
    }
    paintScale();
    if (const engine::OutcomeTally::PastRun* last = tally.previous()) {
        const std::vector<double> before = engine::shareAtOrBelow(last->counts);
        paintSteps(c_.previousPen(),
                   [&](int v) { return before[static_cast<std::size_t>(v - tally.lowest())]; });
    }
    if (layout.exact != nullptr) {
        paintLevels();
        paintSteps(QPen(Qt::black, 1), [&](int v) { return layout.exact->atMost(v); });
    }
    c_.paintPreviousEstimates();
    c_.paintOutcomeAxis(false);
    c_.paintEstimateNames();
    Key key(c_);
    key.bar(chart::kShareArea, TOutcomeChart::tr("at or below"));
    if (layout.exact != nullptr) {
        key.line(QPen(Qt::black, 1), false, TOutcomeChart::tr("exact"));
        key.dotted(chart::kAxis, kDotLength, kDotPeriod, TOutcomeChart::tr("9 in 10, 19 in 20"));
    }
    if (tally.previous() != nullptr) {
        key.line(c_.previousPen(), false, TOutcomeChart::tr("last run"));
    }
}

AtOrBelowView::Note AtOrBelowView::paintOver() const {
    const OutcomeLayout& layout = c_.layout;
    const engine::OutcomeTally& tally = c_.tally;
    const engine::OutcomeSummary& summary = c_.summary;
    const std::vector<double> shares = engine::shareAtOrBelow(tally.counts());
    const auto observed = [&](int v) {
        return shares[static_cast<std::size_t>(v - tally.lowest())];
    };
    if (tally.total() != 0) {
        paintArea(observed);
    }
    c_.paintAxes();
    if (summary.safe) {
        c_.paintDashedEdge(c_.safeEdge(*summary.safe), chart::kSafe);
        if (tally.total() != 0) {
            paintSafeReading(*summary.safe, observed(*summary.safe));
        }
    }
    if (summary.best) {
        const qreal x = c_.grid.snap(layout.centreOf(*summary.best));
        c_.p.fillRect(c_.grid.box(x - c_.grid.pixel(), layout.plot.top(), x + c_.grid.pixel(),
                                  layout.plot.bottom()),
                      chart::kBest);
        c_.paintBestTriangle(x);
    }
    if (tally.total() == 0) {
        chart::paintNote(c_.p, layout.fm, layout.plot.center(), TOutcomeChart::tr("No trials yet"));
    }
    std::optional<double> atSafe;
    if (summary.safe && tally.total() != 0) {
        atSafe = observed(*summary.safe);
    }
    return paintNote(atSafe);
}

}  // namespace outcome_chart
