// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeChart.h"

#include "AtOrBelowView.h"
#include "ChartPaint.h"
#include "CountsView.h"
#include "OutcomeCanvas.h"
#include "OutcomeLayout.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

using outcome_chart::OutcomeLayout;

// Around the plot, what a new count may touch beyond it: its axes' pixels.
constexpr int kLiveMargin = 2;

TOutcomeChart::BackdropKey KeyOf(const QWidget& widget, const OutcomeLayout& layout,
                                 const engine::OutcomeTally& tally,
                                 const engine::OutcomeSummary& summary, bool shares) {
    const engine::OutcomeTally::PastRun* last = tally.previous();
    return {widget.size(),
            widget.devicePixelRatioF(),
            widget.font(),
            shares,
            tally.exercise(),
            layout.dice,
            summary.best,
            summary.safe,
            summary.exact,
            {layout.bins.from, layout.bins.to, layout.bins.width},
            tally.total() == 0,
            last != nullptr ? last->hits.size() : 0,
            last != nullptr ? last->best : 0,
            last != nullptr ? last->safe : 0};
}

// What a new count over the same backdrop can change: the plot with its axes and Best's
// triangle above it.
QRect liveArea(const OutcomeLayout& layout) {
    return layout.plot
        .adjusted(-kLiveMargin, -outcome_chart::kTriangleHeight - 1, kLiveMargin, kLiveMargin)
        .toAlignedRect();
}

}  // namespace

void TOutcomeChart::changed() {
    if (tally_ != nullptr && summary_ != nullptr && !backdrop_.isNull()) {
        const OutcomeLayout layout(*this, *tally_, *summary_);
        const bool shares = view_ == View::AtOrBelow && !layout.faces;
        if (layout.fits() && KeyOf(*this, layout, *tally_, *summary_, shares) == backdropKey_) {
            const bool numbers = !shares && layout.yMax != numbersFor_;
            update(numbers ? liveArea(layout).united(
                                 outcome_chart::CountsView::numbersArea(layout).toAlignedRect())
                           : liveArea(layout));
            return;
        }
    }
    update();
}

TOutcomeChart::TOutcomeChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TOutcomeChart::~TOutcomeChart() = default;

void TOutcomeChart::setPicture(const engine::OutcomeTally* tally,
                               const engine::OutcomeSummary* summary) {
    tally_ = tally;
    summary_ = summary;
    update();
}

void TOutcomeChart::setView(View view) {
    if (view_ == view) {
        return;
    }
    view_ = view;
    update();
}

void TOutcomeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (tally_ == nullptr || summary_ == nullptr) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const OutcomeLayout layout(*this, *tally_, *summary_);
    if (!layout.fits()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const chart::Grid grid(devicePixelRatioF());
    const bool shares = view_ == View::AtOrBelow && !layout.faces;
    const BackdropKey key = KeyOf(*this, layout, *tally_, *summary_, shares);
    if (backdrop_.isNull() || !(key == backdropKey_)) {
        chart::whiteBackdrop(backdrop_, *this);
        QPainter b(&backdrop_);
        b.setFont(font());
        const outcome_chart::OutcomeCanvas canvas(b, *this, layout, grid, *tally_, *summary_);
        if (shares) {
            outcome_chart::AtOrBelowView(canvas).paintBackdrop();
        } else {
            outcome_chart::CountsView(canvas).paintBackdrop();
        }
        backdropKey_ = key;
        numbersFor_ = layout.yMax;
    } else if (!shares && layout.yMax != numbersFor_) {
        QPainter b(&backdrop_);
        b.setFont(font());
        b.fillRect(outcome_chart::CountsView::numbersArea(layout), Qt::white);
        outcome_chart::CountsView(
            outcome_chart::OutcomeCanvas(b, *this, layout, grid, *tally_, *summary_))
            .paintNumbers();
        numbersFor_ = layout.yMax;
    }
    p.drawPixmap(0, 0, backdrop_);
    note_ = {};
    const outcome_chart::OutcomeCanvas canvas(p, *this, layout, grid, *tally_, *summary_);
    if (shares) {
        note_ = outcome_chart::AtOrBelowView(canvas).paintOver();
    } else {
        outcome_chart::CountsView(canvas).paintOver();
    }
}
