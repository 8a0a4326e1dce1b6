// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountsView.h"

#include "OutcomeChart.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace outcome_chart {

namespace {

constexpr qreal kDotShare = 0.4;     // of an outcome's place, a dot's radius at most
constexpr qreal kSmallestDot = 1.5;  // radius
constexpr qreal kAboveBestBar = 3;   // Best's line stops this far above its bar

}  // namespace

bool CountsView::showsCounts() const {
    return c_.layout.trials > 0 || c_.layout.exact == nullptr;
}

// The count rules across the plot.
void CountsView::paintRules() const {
    if (!showsCounts()) {
        return;
    }
    const OutcomeLayout& layout = c_.layout;
    const QRectF& plot = layout.plot;
    for (int y = layout.step; y <= layout.yMax; y += layout.step) {
        const qreal at = c_.grid.snap(layout.yOf(y));
        c_.p.fillRect(c_.grid.box(plot.left(), at, plot.right(), at), chart::kGrid);
    }
}

QRectF CountsView::numbersArea(const OutcomeLayout& layout) {
    return QRectF(
        QPointF(0, layout.plot.top() - layout.line),
        QPointF(layout.left - chart::kScaleGap, layout.plot.bottom() + 1 + chart::kTickLength));
}

void CountsView::paintNumbers() const {
    if (!showsCounts()) {
        return;
    }
    const OutcomeLayout& layout = c_.layout;
    c_.p.setPen(chart::kMuted);
    for (int y = 0; y <= layout.yMax; y += layout.step) {
        const qreal at = c_.grid.snap(layout.yOf(y));
        c_.p.drawText(QRectF(0, at - layout.line / 2, layout.left - chart::kScaleGap, layout.line),
                      Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
}

// Grey bars; the trials at Best in Best's colour at the foot of its bar.
void CountsView::paintBars() const {
    for (const Bar& b : c_.layout.bars) {
        if (b.count != 0) {
            c_.p.fillRect(c_.layout.barRect(c_.grid, b, b.count), chart::kBar);
        }
        if (b.atBest != 0) {
            c_.p.fillRect(c_.layout.barRect(c_.grid, b, b.atBest), chart::kBest);
        }
    }
}

// The previous run's counts as a faint outline along the tops of its bars.
void CountsView::paintPreviousCounts() const {
    QPainterPath outline;
    bool drawing = false;
    for (const Bar& b : c_.layout.bars) {
        if (b.previous == 0) {
            drawing = false;
            continue;
        }
        const QRectF r = c_.layout.barRect(c_.grid, b, b.previous);
        if (!drawing) {
            outline.moveTo(r.bottomLeft());
        }
        outline.lineTo(r.topLeft());
        outline.lineTo(r.topRight());
        outline.lineTo(r.bottomRight());
        drawing = true;
    }
    c_.p.save();
    c_.p.setPen(c_.previousPen());
    c_.p.drawPath(outline);
    c_.p.restore();
}

// The exact chances as the counts they lead one to expect: a dot per outcome, or a step
// across each bar of several; nothing where nothing can happen, so that an impossible
// outcome reads as a gap.
void CountsView::paintExpected() const {
    const OutcomeLayout& layout = c_.layout;
    QPainter& p = c_.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const bool dots = layout.bins.width == 1;
    const qreal radius = std::max(kSmallestDot, std::min(kDotRadius, kDotShare * layout.unit));
    for (const Bar& b : layout.bars) {
        if (b.chance <= 0) {
            continue;
        }
        const qreal y = layout.expectedY(b);
        if (dots) {
            p.drawEllipse(QPointF(b.centre(), y), radius, radius);
        } else {
            const QRectF across = layout.barRect(c_.grid, b, 0);
            p.fillRect(
                c_.grid.box(across.left(), y - kMarkHalfWidth, across.right(), y + kMarkHalfWidth),
                Qt::black);
        }
    }
    p.restore();
}

// Best's line from its triangle down to just above its bar, which stays in view.
void CountsView::paintBestOverBars(int best) const {
    const OutcomeLayout& layout = c_.layout;
    const qreal x = layout.centreOf(best);
    const Bar& bar = layout.barOf(best);
    const qreal foot = bar.count != 0
                           ? layout.barRect(c_.grid, bar, bar.count).top() - kAboveBestBar
                           : layout.plot.bottom();
    if (foot > layout.plot.top()) {
        c_.p.fillRect(c_.grid.box(x - kMarkHalfWidth, layout.plot.top(), x + kMarkHalfWidth, foot),
                      chart::kBest);
    }
    c_.paintBestTriangle(x);
}

void CountsView::paintKey() const {
    const OutcomeLayout& layout = c_.layout;
    Key key(c_);
    key.bar(chart::kBar, layout.faces ? TOutcomeChart::tr("throws") : TOutcomeChart::tr("trials"));
    if (!layout.faces) {
        key.bar(chart::kBest, TOutcomeChart::tr("at Best"));
    }
    if (layout.exact != nullptr) {
        const QString expected = layout.trials > 0 ? TOutcomeChart::tr("expected")
                                                   : TOutcomeChart::tr("shape of the chances");
        if (layout.bins.width == 1) {
            key.dot(Qt::black, expected);
        } else {
            key.line(QPen(Qt::black, 2 * kMarkHalfWidth), false, expected);
        }
    }
    if (c_.tally.previous() != nullptr) {
        key.line(c_.previousPen(), false, TOutcomeChart::tr("last run"));
    }
}

void CountsView::paintBackdrop() const {
    if (c_.summary.safe) {
        c_.paintSafeRegion(*c_.summary.safe);
    }
    paintNumbers();
    c_.paintPreviousEstimates();
    c_.paintOutcomeAxis(true);
    c_.paintEstimateNames();
    paintKey();
}

void CountsView::paintOver() const {
    paintRules();
    paintBars();
    paintPreviousCounts();
    if (c_.layout.exact != nullptr) {
        paintExpected();
    }
    c_.paintAxes();
    if (c_.summary.safe) {
        c_.paintDashedEdge(c_.safeEdge(*c_.summary.safe), chart::kSafe);
    }
    if (c_.summary.best) {
        paintBestOverBars(*c_.summary.best);
    }
    if (c_.tally.total() == 0) {
        c_.paintEmptyNote(c_.layout.faces ? TOutcomeChart::tr("No throws yet")
                                          : TOutcomeChart::tr("No trials yet"));
    }
}

}  // namespace outcome_chart
