// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitRateChart.h"

#include "ChartPaint.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

using chart::Grid;
using Hits = engine::OutcomeTally::Hits;

constexpr qreal kRightMargin = 40;  // room for the lines' names at their ends
constexpr int kBandSamples = 40;
constexpr int kShortestScale = 10;

// The trial at the end of the axis: 10, 20, 50, 100 ... at or beyond `trials`.
int ScaleEnd(int trials) {
    for (int unit = kShortestScale;; unit *= 10) {
        for (int m : {1, 2, 5}) {
            if (m * unit >= trials)
                return m * unit;
        }
    }
}

}  // namespace

struct THitRateChart::RateLayout {
    RateLayout(const QWidget& widget, int scaleEnd)
        : fm(widget.font()),
          line(fm.height()),
          left(fm.horizontalAdvance(QStringLiteral("100 %")) + 10),
          plot(QPointF(left, line + 8), QPointF(widget.width() - kRightMargin,
                                                widget.height() - line - chart::kTickLength - 4)),
          scale(scaleEnd) {}

    bool fits() const { return plot.width() >= 20 && plot.height() >= 20; }
    qreal xOf(double trial) const { return plot.left() + trial / scale * plot.width(); }
    qreal yOf(double share) const { return plot.bottom() - share * plot.height(); }

    QFontMetricsF fm;
    qreal line;
    qreal left;
    QRectF plot;
    int scale;
};

namespace {

using RateLayout = THitRateChart::RateLayout;

void paintScale(QPainter& p, const RateLayout& layout, const Grid& grid) {
    const QRectF& plot = layout.plot;
    p.setPen(chart::kMuted);
    for (int percent : {0, 50, 100}) {
        const qreal y = grid.snap(layout.yOf(percent / 100.0));
        if (percent > 0)
            p.fillRect(grid.box(plot.left(), y, plot.right(), y), chart::kGrid);
        p.drawText(QRectF(0, y - layout.line / 2, layout.left - chart::kScaleGap, layout.line),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), chart::kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), chart::kAxis);
    p.setPen(chart::kAxis);
    const qreal below = plot.bottom() + 1 + chart::kTickLength;
    for (int trial : {0, layout.scale / 2, layout.scale}) {
        const qreal x = grid.snap(layout.xOf(trial));
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(), below), chart::kAxis);
        p.drawText(QRectF(x - 30, below, 60, layout.line), Qt::AlignCenter, QString::number(trial));
    }
    p.drawText(QRectF(layout.xOf(layout.scale * 0.75) - 40, below, 80, layout.line),
               Qt::AlignCenter, THitRateChart::tr("trial"));
}

// A share after every trial up to the scale's end, one point per device pixel column at
// most, from the last point left of `fromX` on.
QPolygonF ratePoints(const RateLayout& layout, const Grid& grid, const std::vector<Hits>& hits,
                     bool safe, qreal fromX = 0) {
    QPolygonF points;
    const int trials = std::min(static_cast<int>(hits.size()), layout.scale);
    const int every =
        std::max(1, static_cast<int>(layout.scale / (layout.plot.width() * grid.dpr())));
    const double fromTrial = (fromX - layout.plot.left()) / layout.plot.width() * layout.scale;
    const int skipped = std::max(0, static_cast<int>(fromTrial) / every - 3);
    for (int n = 1 + skipped * every; n <= trials; n += every) {
        const Hits& h = hits[static_cast<std::size_t>(n - 1)];
        points << QPointF(layout.xOf(n),
                          layout.yOf(static_cast<double>(safe ? h.safe : h.best) / n));
        if (n + every > trials && n != trials) {
            const Hits& last = hits[static_cast<std::size_t>(trials - 1)];
            points << QPointF(
                layout.xOf(trials),
                layout.yOf(static_cast<double>(safe ? last.safe : last.best) / trials));
        }
    }
    return points;
}

// Thin strokes take the painter's fast path: one device pixel each, two logical pixels
// of them stacked, so the line is as thick at every device-pixel ratio.
void paintRate(QPainter& p, const Grid& grid, const QPolygonF& points, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 0));
    const int strokes = std::max(2, qRound(2 * grid.dpr()));
    for (int i = 0; i < strokes; ++i) {
        p.drawPolyline(points);
        p.translate(0, grid.pixel());
    }
    p.restore();
}

// The chance as a dashed line inside its band. The band's faint fill goes without
// smoothing: smoothed, its area cost a millisecond or two at every step of the axis, and its
// edges in so light a shade look the same.
void paintChance(QPainter& p, const RateLayout& layout, double chance,
                 const std::vector<int>& trials, const std::vector<engine::ShareBand>& band,
                 const QColor& colour) {
    QPolygonF area;
    for (std::size_t i = 0; i < trials.size(); ++i)
        area << QPointF(layout.xOf(trials[i]), layout.yOf(band[i].high));
    for (std::size_t i = trials.size(); i-- > 0;)
        area << QPointF(layout.xOf(trials[i]), layout.yOf(band[i].low));
    QColor fill = colour;
    fill.setAlpha(40);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(area);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1, Qt::DashLine);
    p.setPen(pen);
    p.drawLine(QPointF(layout.plot.left(), layout.yOf(chance)),
               QPointF(layout.plot.right(), layout.yOf(chance)));
    p.restore();
}

}  // namespace

THitRateChart::THitRateChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

THitRateChart::~THitRateChart() = default;

void THitRateChart::setPicture(const engine::OutcomeTally* tally,
                               const engine::OutcomeSummary* summary) {
    tally_ = tally;
    summary_ = summary;
    update();
}

const THitRateChart::Band& THitRateChart::bandOf(Band& band, double chance, int scale) {
    if (band.chance == chance && band.scale == scale)
        return band;
    band.chance = chance;
    band.scale = scale;
    band.trials.clear();
    band.shares.clear();
    const int samples = std::min(scale, kBandSamples);
    for (int i = 1; i <= samples; ++i) {
        const int n = std::max(1, scale * i / samples);
        band.trials.push_back(n);
        band.shares.push_back(engine::binomialBand(n, chance));
    }
    return band;
}

THitRateChart::BackdropKey THitRateChart::keyOf(const RateLayout& layout) const {
    const engine::Distribution* exact = summary_->exact;
    const engine::OutcomeTally::PastRun* last = tally_->previous();
    return {size(),
            devicePixelRatioF(),
            font(),
            layout.scale,
            exact != nullptr && summary_->best ? exact->probability(*summary_->best) : -1,
            exact != nullptr && summary_->safe ? exact->atMost(*summary_->safe) : -1,
            last != nullptr ? last->hits.size() : 0,
            tally_->hits().empty()};
}

// The axis spans this run, so that a short run after a long one stays readable; the last
// run is drawn up to as many trials.
int THitRateChart::scaleEnd() const {
    return ScaleEnd(static_cast<int>(tally_->hits().size()));
}

void THitRateChart::changed() {
    if (tally_ != nullptr && summary_ != nullptr && !backdrop_.isNull() &&
        tally_->exercise() != 0) {
        const RateLayout layout(*this, scaleEnd());
        if (layout.fits() && keyOf(layout) == backdropKey_) {
            // Over the same backdrop a new trial moves only the lines' ends and their names:
            // from the last point drawn before the previous trial to the right edge.
            const auto trials = static_cast<double>(tally_->hits().size());
            const double every =
                std::max(1.0, layout.scale / (layout.plot.width() * devicePixelRatioF()));
            const qreal from = layout.xOf(std::max(0.0, trials - 2 * every - 1)) - 3;
            update(QRectF(QPointF(from, layout.plot.top() - layout.line),
                          QPointF(width(), layout.plot.bottom() + layout.line))
                       .toAlignedRect());
            return;
        }
    }
    update();
}

void THitRateChart::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (tally_ == nullptr || summary_ == nullptr || tally_->exercise() == 0) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const std::vector<Hits>& hits = tally_->hits();
    const RateLayout layout(*this, scaleEnd());
    if (!layout.fits()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const Grid grid(devicePixelRatioF());
    const BackdropKey key = keyOf(layout);
    if (backdrop_.isNull() || !(key == backdropKey_)) {
        chart::whiteBackdrop(backdrop_, *this);
        QPainter b(&backdrop_);
        b.setFont(font());
        paintBackdrop(b, layout, grid, key);
        backdropKey_ = key;
    }
    p.drawPixmap(0, 0, backdrop_);
    if (hits.empty())
        return;
    // Only the part of the lines in the repainted area.
    const qreal from = event->rect().left();
    const QPolygonF safe = ratePoints(layout, grid, hits, true, from);
    const QPolygonF best = ratePoints(layout, grid, hits, false, from);
    paintRate(p, grid, safe, chart::kSafe);
    paintRate(p, grid, best, chart::kBest);
    // The lines named at their ends, Safe above Best where they meet.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    // Safe is right at least as often as Best, so its name goes above; names too close
    // move apart evenly. Both stand right of the plot, where no line runs, at the height
    // of their line's end.
    qreal safeY = safe.back().y();
    qreal bestY = best.back().y();
    if (bestY - safeY < layout.line) {
        const qreal mid = std::clamp((safeY + bestY) / 2, layout.plot.top() + layout.line / 2,
                                     layout.plot.bottom() - layout.line / 2);
        safeY = mid - layout.line / 2;
        bestY = mid + layout.line / 2;
    }
    const qreal x = layout.plot.right() + 4;
    p.setPen(chart::kSafeText);
    p.drawText(QRectF(x, safeY - layout.line / 2, kRightMargin + 40, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Safe"));
    p.setPen(chart::kBestText);
    p.drawText(QRectF(x, bestY - layout.line / 2, kRightMargin + 40, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Best"));
}

// The title, the scales, each chance in its band and the last run's shares: all that stays
// while trials are added at one scale.
void THitRateChart::paintBackdrop(QPainter& p, const RateLayout& layout, const Grid& grid,
                                  const BackdropKey& key) {
    p.setPen(chart::kAxis);
    QString title = tr("Right so far");
    if (summary_->exact != nullptr)
        title += tr("; dashed: chance, shaded: luck");
    p.drawText(QRectF(layout.plot.left(), 2, width() - layout.plot.left(), layout.line),
               Qt::AlignLeft | Qt::AlignVCenter,
               layout.fm.elidedText(title, Qt::ElideRight, width() - layout.plot.left() - 4));
    paintScale(p, layout, grid);
    if (key.safeChance >= 0) {
        const Band& band = bandOf(safeBand_, key.safeChance, layout.scale);
        paintChance(p, layout, key.safeChance, band.trials, band.shares, chart::kSafe);
    }
    if (key.bestChance >= 0) {
        const Band& band = bandOf(bestBand_, key.bestChance, layout.scale);
        paintChance(p, layout, key.bestChance, band.trials, band.shares, chart::kBest);
    }
    if (const engine::OutcomeTally::PastRun* last = tally_->previous()) {
        paintRate(p, grid, ratePoints(layout, grid, last->hits, true), chart::kSafeFaint);
        paintRate(p, grid, ratePoints(layout, grid, last->hits, false), chart::kBestFaint);
    }
    if (key.empty)
        chart::paintNote(p, layout.fm, layout.plot.center(), tr("No trials yet"));
}
