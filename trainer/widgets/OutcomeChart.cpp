// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeChart.h"

#include "OutcomeChartAccessible.h"

#include "AtOrBelowView.h"
#include "ChartPaint.h"
#include "CountsView.h"
#include "LocalFigures.h"
#include "OutcomeCanvas.h"
#include "OutcomeLayout.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using outcome_chart::OutcomeLayout;

// Around the plot, what a new count may touch beyond it: its axes' pixels.
constexpr int kLiveMargin = 2;

// Lists what the kept backdrop depends on; a difference in one field makes paintEvent redraw it.
// The trial count enters only as zero or not: the first trial changes the key, the second doesn't.
// The top of the count scale is left out on purpose, since paintEvent can refresh the numbers by
// themselves. Without a previous run its three fields are 0.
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
            {layout.bins.from, layout.bins.to, layout.bins.width, layout.bins.first},
            tally.total() == 0,
            last != nullptr ? last->hits.size() : 0,
            last != nullptr ? last->best : 0,
            last != nullptr ? last->safe : 0};
}

// What a new count over the same backdrop can change: the plot with its axes and Best's
// triangle above it.
QRect liveArea(const OutcomeLayout& layout) {
    // Reaches 9 pixels above the plot (8 of triangle and 1 more) and 2 on the other sides;
    // toAlignedRect rounds outward, so partly covered pixels are repainted too.
    return layout.plot
        .adjusted(-kLiveMargin, -outcome_chart::kTriangleHeight - 1, kLiveMargin, kLiveMargin)
        .toAlignedRect();
}

}  // namespace

// The note of the share at Safe takes rows of its own under the axis.
outcome_chart::OutcomeLayout TOutcomeChart::layoutNow() const {
    // Exercise 0 draws faces in either view, so it gets no note rows. Those rows make the plot
    // lower, so painting, tooltips and partial updates must all take their layout from here to
    // agree. Both pointers must be set before the call.
    const bool shares = view_ == View::AtOrBelow && tally_->exercise() != 0;
    return OutcomeLayout(*this, *tally_, *summary_,
                         shares ? outcome_chart::AtOrBelowView::kNoteRows : 0);
}

// Goes through the tooltip's path, so a screen reader and a tooltip give the same words. The bar
// must be below barCount(), as barPlace() throws otherwise.
QString TOutcomeChart::barText(int bar) const {
    return textAt(barPlace(bar).center().x());
}

// The layout is built anew from the current run, not taken from the last paint, so the numbers are
// up to date even when a repaint is still pending.
QString TOutcomeChart::textAt(qreal x) const {
    if (tally_ == nullptr || summary_ == nullptr) {
        return {};
    }
    const OutcomeLayout layout = layoutNow();
    const outcome_chart::Bar* bar = layout.fits() ? layout.barAt(x) : nullptr;
    if (bar == nullptr) {
        return {};
    }
    const auto trials = [](engine::OutcomeTally::Counter n) {
        return n == 1 ? tr("1 trial") : tr("%1 trials").arg(n);
    };
    // Tested before the view, because faces are drawn as bars in both views.
    if (layout.faces) {
        const QString throws = bar->count == 1 ? tr("1 throw") : tr("%1 throws").arg(bar->count);
        return layout.dice == 1
                   ? tr("Face %1: %2").arg(bar->value).arg(throws)
                   : tr("Die %1, face %2: %3").arg(bar->die).arg(bar->value).arg(throws);
    }
    if (view_ == View::AtOrBelow) {
        // Each outcome is a step of its own here.
        const int outcome =
            std::clamp(layout.bins.first + static_cast<int>((x - layout.plot.left()) / layout.unit),
                       layout.bins.from, layout.bins.to);
        engine::OutcomeTally::Counter below = 0;
        // Starts at the tally's lowest outcome, not the axis's, so trials left of the plot count
        // as well.
        for (int v = tally_->lowest(); v <= outcome; ++v) {
            below += tally_->count(v);
        }
        return tr("At or below %1: %2 of %3").arg(outcome).arg(below).arg(trials(tally_->total()));
    }
    QString text =
        bar->countsBelow   ? tr("Outcomes %1 or below: %2").arg(bar->last).arg(trials(bar->count))
        : bar->countsAbove ? tr("Outcomes %1 or above: %2").arg(bar->value).arg(trials(bar->count))
        : bar->value == bar->last
            ? tr("Outcome %1: %2").arg(bar->value).arg(trials(bar->count))
            : tr("Outcomes %1 to %2: %3").arg(bar->value).arg(bar->last).arg(trials(bar->count));
    // Said only for a bar of several outcomes; for a single one it would repeat the bar's own
    // count.
    if (bar->atBest != 0 && bar->value != bar->last) {
        text += tr(", %1 of them at Best").arg(bar->atBest);
    }
    // A negative chance means there is no exact distribution to expect from. Otherwise 200 trials
    // at a chance of 0.147 give "29.4 expected".
    if (bar->chance >= 0 && layout.trials > 0) {
        text += tr(", %1 expected")
                    .arg(localFigures(
                        QString::number(layout.trials * bar->chance, 'f', 1).toStdString()));
    }
    return text;
}

bool TOutcomeChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Only x matters, so a bar also answers above its top and below the axis.
        const QString text = textAt(help->pos().x());
        if (text.isEmpty()) {
            QToolTip::hideText();
            // Ignored though handled: Qt then offers the tooltip event to the parent widget.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

// Asks for a small repaint only if paintEvent will find the backdrop's key unchanged; the test
// here must stay the same as the one there. Any other change, such as new bins or a moved Best,
// repaints the whole widget.
void TOutcomeChart::changed() {
    if (tally_ != nullptr && summary_ != nullptr && !backdrop_.isNull()) {
        const OutcomeLayout layout = layoutNow();
        const bool shares = view_ == View::AtOrBelow && !layout.faces;
        if (layout.fits() && KeyOf(*this, layout, *tally_, *summary_, shares) == backdropKey_) {
            QRect area = liveArea(layout);
            // The note under the axis states shares that move with each trial, so it is repainted
            // along with the plot.
            if (shares) {
                // paintEvent will rewrite the scale's numbers in the backdrop, but they reach the
                // screen only if their strip is part of the updated area.
                area = area.united(
                    outcome_chart::AtOrBelowView::noteArea(layout, width()).toAlignedRect());
            } else if (layout.yMax != numbersFor_) {
                area = area.united(outcome_chart::CountsView::numbersArea(layout).toAlignedRect());
            }
            update(area);
            return;
        }
    }
    update();
}

TOutcomeChart::TOutcomeChart(QWidget* parent) : QWidget(parent) {
    QAccessible::installFactory(accessibleOutcomeChart);
    // Qt no longer clears the widget before a paint, so each path through paintEvent must cover it
    // all, with white or with the backdrop.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TOutcomeChart::~TOutcomeChart() = default;

void TOutcomeChart::setPicture(const engine::OutcomeTally* tally,
                               const engine::OutcomeSummary* summary) {
    // The old backdrop may stay: the next paint compares keys and redraws it if the new picture
    // differs.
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
    const OutcomeLayout layout = layoutNow();
    if (!layout.fits()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    // bins_ is set before the signal, so a slot that reads bins() gets the new ones. The bar
    // places are still those of the paint before.
    if (!(layout.bins == bins_)) {
        bins_ = layout.bins;
        emit barsChanged();
    }
    const chart::Grid grid(devicePixelRatioF());
    const bool shares = view_ == View::AtOrBelow && !layout.faces;
    const BackdropKey key = KeyOf(*this, layout, *tally_, *summary_, shares);
    // The slow, steady part goes into a pixmap once and is reused; what moves with each trial is
    // painted over it below. The painter on the pixmap ends with its block, before the pixmap is
    // drawn.
    if (backdrop_.isNull() || !(key == backdropKey_)) {
        chart::whiteBackdrop(backdrop_, *this);
        QPainter b(&backdrop_);
        // A painter on a pixmap doesn't take up the widget's font by itself, and the layout was
        // measured with that font.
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
        // Same backdrop, new scale: at a step of 10, a tallest bar growing from 40 to 45 lifts the
        // top from 50 to 60 (44.8 and 50.4, rounded up). Only the strip of numbers is whitened and
        // rewritten.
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
    noteLines_.clear();
    // The at-or-below view draws steps, not bars.
    barPlaces_.clear();
    // Left empty in the at-or-below view, so a screen reader finds no bars there.
    if (!shares) {
        for (const outcome_chart::Bar& b : layout.bars) {
            barPlaces_.push_back(
                QRectF(QPointF(b.left, layout.plot.top()), QPointF(b.right, layout.plot.bottom()))
                    .toAlignedRect());
        }
    }
    const outcome_chart::OutcomeCanvas canvas(p, *this, layout, grid, *tally_, *summary_);
    if (shares) {
        const outcome_chart::AtOrBelowView::Note note =
            outcome_chart::AtOrBelowView(canvas).paintOver();
        note_ = note.box;
        noteLines_ = note.lines;
    } else {
        outcome_chart::CountsView(canvas).paintOver();
    }
}
