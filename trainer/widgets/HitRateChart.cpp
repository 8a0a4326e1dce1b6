#include "HitRateChart.h"

#include "ChartPaint.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPainter>

#include <algorithm>

namespace {

using chart::Grid;
using Hits = engine::OutcomeTally::Hits;

constexpr qreal kRightMargin = 40;  // room for the lines' names at their ends
constexpr qreal kScaleGap = 6;
constexpr qreal kTickLength = 4;
constexpr int kBandSamples = 64;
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

struct RateLayout {
    RateLayout(const QWidget& widget, int scaleEnd)
        : fm(widget.font()),
          line(fm.height()),
          left(fm.horizontalAdvance(QStringLiteral("100 %")) + 10),
          plot(QPointF(left, line + 8),
               QPointF(widget.width() - kRightMargin, widget.height() - line - kTickLength - 4)),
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

void PaintScale(QPainter& p, const RateLayout& layout, const Grid& grid) {
    const QRectF& plot = layout.plot;
    p.setPen(chart::kMuted);
    for (int percent : {0, 50, 100}) {
        const qreal y = grid.snap(layout.yOf(percent / 100.0));
        if (percent > 0)
            p.fillRect(grid.box(plot.left(), y, plot.right(), y), chart::kGrid);
        p.drawText(QRectF(0, y - layout.line / 2, layout.left - kScaleGap, layout.line),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), chart::kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1),
               chart::kAxis);
    p.setPen(chart::kAxis);
    const qreal below = plot.bottom() + 1 + kTickLength;
    for (int trial : {0, layout.scale / 2, layout.scale}) {
        const qreal x = grid.snap(layout.xOf(trial));
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(), below), chart::kAxis);
        p.drawText(QRectF(x - 30, below, 60, layout.line), Qt::AlignCenter,
                   QString::number(trial));
    }
    p.drawText(QRectF(layout.xOf(layout.scale * 0.75) - 40, below, 80, layout.line),
               Qt::AlignCenter, THitRateChart::tr("trial"));
}

// A share after every trial, one point per device pixel column at most.
QPolygonF RatePoints(const RateLayout& layout, const Grid& grid, const std::vector<Hits>& hits,
                     bool safe) {
    QPolygonF points;
    const auto trials = static_cast<int>(hits.size());
    const int every =
        std::max(1, static_cast<int>(layout.scale / (layout.plot.width() * grid.dpr())));
    for (int n = 1; n <= trials; n += every) {
        const Hits& h = hits[static_cast<std::size_t>(n - 1)];
        points << QPointF(layout.xOf(n), layout.yOf(static_cast<double>(safe ? h.safe : h.best) / n));
        if (n + every > trials && n != trials) {
            const Hits& last = hits.back();
            points << QPointF(layout.xOf(trials),
                              layout.yOf(static_cast<double>(safe ? last.safe : last.best) /
                                         trials));
        }
    }
    return points;
}

void PaintRate(QPainter& p, const QPolygonF& points, const QPen& pen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.drawPolyline(points);
    p.restore();
}

// The chance as a dashed line inside its band.
void PaintChance(QPainter& p, const RateLayout& layout, double chance,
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(area);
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
        band.shares.push_back(engine::BinomialBand(n, chance));
    }
    return band;
}

void THitRateChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (tally_ == nullptr || summary_ == nullptr || tally_->exercise() == 0)
        return;
    const std::vector<Hits>& hits = tally_->hits();
    const engine::OutcomeTally::PastRun* last = tally_->previous();
    const auto longest =
        static_cast<int>(std::max(hits.size(), last != nullptr ? last->hits.size() : 0));
    const RateLayout layout(*this, ScaleEnd(longest));
    if (!layout.fits())
        return;
    const Grid grid(devicePixelRatioF());

    // The title and key on the top line.
    p.setPen(chart::kAxis);
    QString title = tr("Right so far");
    if (summary_->exact != nullptr)
        title += tr(": dashed the chance, shaded 95 % of the luck");
    p.drawText(QRectF(layout.plot.left(), 2, width() - layout.plot.left(), layout.line),
               Qt::AlignLeft | Qt::AlignVCenter,
               layout.fm.elidedText(title, Qt::ElideRight, width() - layout.plot.left() - 4));

    PaintScale(p, layout, grid);
    if (summary_->exact != nullptr) {
        if (summary_->safe) {
            const double chance = summary_->exact->atMost(*summary_->safe);
            const Band& band = bandOf(safeBand_, chance, layout.scale);
            PaintChance(p, layout, chance, band.trials, band.shares, chart::kSafe);
        }
        if (summary_->best) {
            const double chance = summary_->exact->probability(*summary_->best);
            const Band& band = bandOf(bestBand_, chance, layout.scale);
            PaintChance(p, layout, chance, band.trials, band.shares, chart::kBest);
        }
    }
    if (last != nullptr) {
        PaintRate(p, RatePoints(layout, grid, last->hits, true), QPen(chart::kSafeFaint, 1.5));
        PaintRate(p, RatePoints(layout, grid, last->hits, false), QPen(chart::kBestFaint, 1.5));
    }
    if (hits.empty()) {
        const QString note = tr("No trials yet");
        const qreal width = layout.fm.horizontalAdvance(note) + 12;
        const QRectF box(layout.plot.center().x() - width / 2,
                         layout.plot.center().y() - layout.line / 2 - 3, width, layout.line + 6);
        p.fillRect(box, Qt::white);
        p.setPen(chart::kMuted);
        p.drawText(box, Qt::AlignCenter, note);
        return;
    }
    const QPolygonF safe = RatePoints(layout, grid, hits, true);
    const QPolygonF best = RatePoints(layout, grid, hits, false);
    PaintRate(p, safe, QPen(chart::kSafe, 2));
    PaintRate(p, best, QPen(chart::kBest, 2));
    // The lines named at their ends, Safe above Best where they meet.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const qreal safeY = safe.back().y();
    const qreal bestY = std::max(best.back().y(), safeY + layout.line);
    const qreal x = best.back().x() + 4;
    p.setPen(chart::kSafeText);
    p.drawText(QRectF(x, safeY - layout.line / 2, kRightMargin + 40, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Safe"));
    p.setPen(chart::kBestText);
    p.drawText(QRectF(x, bestY - layout.line / 2, kRightMargin + 40, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Best"));
}
