// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitRateChart.h"

#include "ChartPaint.h"
#include "LocalFigures.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

using chart::Grid;
using Hits = engine::OutcomeTally::Hits;

constexpr qreal kRightMargin = 40;  // room for the lines' names at their ends
constexpr qreal kNameRoom = 80;     // a name may run this far beyond the plot
constexpr qreal kScaleRoom = 10;    // beside the widest scale number
constexpr qreal kAboveFirst = 8;    // between the title and the first plot
constexpr qreal kBetweenPlots = 8;
constexpr qreal kBelowAxis = 4;
constexpr qreal kNameGap = 4;  // between a plot and the names at its lines' ends
constexpr int kBandSamples = 40;
constexpr int kShortestScale = 10;
// Trials after which Best's share has settled enough to set its scale by.
constexpr int kSettledTrials = 20;
constexpr double kChanceHeadroom = 2.5;  // Best's scale reaches this far over its chance
constexpr int kBandAlpha = 40;
constexpr qreal kKeyLine = 18;
constexpr qreal kKeyGap = 4;
constexpr qreal kKeySpacing = 12;

}  // namespace

// Where the two plots and the axis go at the widget's size.
struct THitRateChart::RateLayout {
    RateLayout(const QWidget& widget, int scaleEnd, double bestScaleTop)
        : fm(widget.font()),
          line(fm.height()),
          left(fm.horizontalAdvance(QStringLiteral("100 %")) + kScaleRoom),
          scale(scaleEnd),
          bestTop(bestScaleTop) {
        const qreal top = line + kAboveFirst;
        const qreal bottom = widget.height() - line - chart::kTickLength - kBelowAxis;
        const qreal each = (bottom - top - kBetweenPlots) / 2;
        // A language's longer names, drawn bold, take more of the room at the right.
        QFont bold = widget.font();
        bold.setBold(true);
        const QFontMetricsF named(bold);
        const qreal names = std::max(named.horizontalAdvance(THitRateChart::tr("Safe")),
                                     named.horizontalAdvance(THitRateChart::tr("Best")));
        const qreal right = widget.width() - std::max(kRightMargin, kNameGap + names + 2);
        safePlot = QRectF(QPointF(left, top), QPointF(right, top + each));
        bestPlot = QRectF(QPointF(left, bottom - each), QPointF(right, bottom));
    }

    bool fits() const { return safePlot.width() >= 20 && safePlot.height() >= 20; }
    qreal xOf(double trial) const { return safePlot.left() + trial / scale * safePlot.width(); }
    const QRectF& plotOf(bool safe) const { return safe ? safePlot : bestPlot; }
    double topOf(bool safe) const { return safe ? 1.0 : bestTop; }
    // A share on its estimate's scale; what lies above the top is cut off at the plot's edge.
    qreal yOf(bool safe, double share) const {
        const QRectF& plot = plotOf(safe);
        return plot.bottom() - share / topOf(safe) * plot.height();
    }
    // The plot with room for the lines' width at its edges, for cutting them off.
    QRectF clipOf(bool safe, const Grid& grid) const {
        return plotOf(safe).adjusted(0, -grid.pixel(), 0, 2 * grid.pixel() + 1);
    }

    QFontMetricsF fm;
    qreal line;
    qreal left;
    QRectF safePlot;
    QRectF bestPlot;
    int scale;
    double bestTop;
};

namespace {

using RateLayout = THitRateChart::RateLayout;

// "5 %", "2.5 %", "50 %".
QString percentText(double share) {
    return THitRateChart::tr("%1 %").arg(
        localFigures(QString::number(share * 100, 'g', 3).toStdString()));
}

void paintScale(QPainter& p, const RateLayout& layout, const Grid& grid, bool safe) {
    const QRectF& plot = layout.plotOf(safe);
    p.setPen(chart::kMuted);
    const double top = layout.topOf(safe);
    for (double share : {0.0, top / 2, top}) {
        const qreal y = grid.snap(layout.yOf(safe, share));
        if (share > 0) {
            p.fillRect(grid.box(plot.left(), y, plot.right(), y), chart::kGrid);
        }
        // Safe's 0 would stand against the top of Best's scale below it.
        if (safe && share == 0) {
            continue;
        }
        p.drawText(QRectF(0, y - layout.line / 2, layout.left - chart::kScaleGap, layout.line),
                   Qt::AlignRight | Qt::AlignVCenter, percentText(share));
    }
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), chart::kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), chart::kAxis);
}

void paintTrialAxis(QPainter& p, const RateLayout& layout, const Grid& grid) {
    const QRectF& plot = layout.bestPlot;
    p.setPen(chart::kAxis);
    const qreal below = plot.bottom() + 1 + chart::kTickLength;
    const qreal labelWidth = layout.fm.horizontalAdvance(QString::number(layout.scale)) + 10;
    std::vector<int> ticks{0, layout.scale};
    // The middle only where it is a whole trial.
    if (layout.scale % 2 == 0) {
        ticks.insert(ticks.begin() + 1, layout.scale / 2);
    }
    for (int trial : ticks) {
        const qreal x = grid.snap(layout.xOf(trial));
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(), below), chart::kAxis);
        p.drawText(QRectF(x - labelWidth / 2, below, labelWidth, layout.line), Qt::AlignCenter,
                   QString::number(trial));
    }
    const QString title = THitRateChart::tr("trial");
    const qreal titleWidth = layout.fm.horizontalAdvance(title) + 10;
    p.drawText(
        QRectF(layout.xOf(layout.scale * 0.75) - titleWidth / 2, below, titleWidth, layout.line),
        Qt::AlignCenter, title);
}

// A share after every trial up to the scale's end, one point per device pixel column at
// most, from the last point left of `fromX` on.
QPolygonF ratePoints(const RateLayout& layout, const Grid& grid, const std::vector<Hits>& hits,
                     bool safe, qreal fromX = 0) {
    QPolygonF points;
    const int trials = std::min(static_cast<int>(hits.size()), layout.scale);
    const int every =
        std::max(1, static_cast<int>(layout.scale / (layout.safePlot.width() * grid.dpr())));
    const double fromTrial =
        (fromX - layout.safePlot.left()) / layout.safePlot.width() * layout.scale;
    const int skipped = std::max(0, static_cast<int>(fromTrial) / every - 3);
    const auto share = [&](int n) {
        const Hits& h = hits[static_cast<std::size_t>(n - 1)];
        return static_cast<double>(safe ? h.safe : h.best) / n;
    };
    for (int n = 1 + skipped * every; n <= trials; n += every) {
        points << QPointF(layout.xOf(n), layout.yOf(safe, share(n)));
        if (n + every > trials && n != trials) {
            points << QPointF(layout.xOf(trials), layout.yOf(safe, share(trials)));
        }
    }
    return points;
}

// Thin strokes take the painter's fast path: one device pixel each, two logical pixels
// of them stacked, so the line is as thick at every device-pixel ratio.
void paintRate(QPainter& p, const Grid& grid, const QRectF& clip, const QPolygonF& points,
               const QColor& colour) {
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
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
void paintChance(QPainter& p, const RateLayout& layout, bool safe, double chance,
                 const std::vector<int>& trials, const std::vector<engine::ShareBand>& band,
                 const QColor& colour) {
    QPolygonF area;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        area << QPointF(layout.xOf(trials[i]), layout.yOf(safe, band[i].high));
    }
    for (std::size_t i = trials.size(); i-- > 0;) {
        area << QPointF(layout.xOf(trials[i]), layout.yOf(safe, band[i].low));
    }
    QColor fill = colour;
    fill.setAlpha(kBandAlpha);
    const QRectF& plot = layout.plotOf(safe);
    p.save();
    p.setClipRect(plot, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(area);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1, Qt::DashLine);
    p.setPen(pen);
    p.drawLine(QPointF(plot.left(), layout.yOf(safe, chance)),
               QPointF(plot.right(), layout.yOf(safe, chance)));
    p.restore();
}

// An estimate's name at the height of its line's end, right of its plot.
void paintName(QPainter& p, const RateLayout& layout, bool safe, qreal y, const QString& name) {
    const QRectF& plot = layout.plotOf(safe);
    const qreal at = std::clamp(y, plot.top() + layout.line / 2, plot.bottom() - layout.line / 2);
    p.setPen(safe ? chart::kSafeText : chart::kBestText);
    p.drawText(QRectF(plot.right() + kNameGap, at - layout.line / 2, kNameRoom, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, name);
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

int THitRateChart::scaleEndFor(int trials) {
    for (int unit = kShortestScale;; unit *= 10) {
        for (int m : {10, 15, 20, 30, 40, 50, 60, 80}) {
            if (m * unit / 10 >= trials) {
                return m * unit / 10;
            }
        }
    }
}

double THitRateChart::bestTop() const {
    double highest = 0;
    const engine::Distribution* exact = summary_->exact;
    if (exact != nullptr && summary_->best) {
        highest = kChanceHeadroom * exact->probability(*summary_->best);
    }
    // This run's share and the last run's, as far as the axis shows it.
    const auto settled = [&](const std::vector<Hits>& hits, std::size_t upTo) {
        const std::size_t from = std::min<std::size_t>(kSettledTrials, upTo);
        for (std::size_t n = std::max<std::size_t>(from, 1); n <= upTo; ++n) {
            highest =
                std::max(highest, static_cast<double>(hits[n - 1].best) / static_cast<double>(n));
        }
    };
    const std::vector<Hits>& hits = tally_->hits();
    settled(hits, hits.size());
    if (const engine::OutcomeTally::PastRun* last = tally_->previous()) {
        settled(last->hits, std::min(last->hits.size(), static_cast<std::size_t>(scaleEnd())));
    }
    for (double top : {0.01, 0.02, 0.05, 0.1, 0.2, 0.5}) {
        if (highest <= top) {
            return top;
        }
    }
    return 1;
}

const THitRateChart::Band& THitRateChart::bandOf(Band& band, double chance, int scale) {
    if (band.chance == chance && band.scale == scale) {
        return band;
    }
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
            layout.bestTop,
            exact != nullptr && summary_->best ? exact->probability(*summary_->best) : -1,
            exact != nullptr && summary_->safe ? exact->atMost(*summary_->safe) : -1,
            last != nullptr ? last->hits.size() : 0,
            tally_->hits().empty()};
}

// The axis spans this run, so that a short run after a long one stays readable; the last
// run is drawn up to as many trials.
int THitRateChart::scaleEnd() const {
    return scaleEndFor(static_cast<int>(tally_->hits().size()));
}

THitRateChart::RateLayout THitRateChart::layoutNow() const {
    return RateLayout(*this, scaleEnd(), bestTop());
}

void THitRateChart::changed() {
    if (tally_ != nullptr && summary_ != nullptr && !backdrop_.isNull() &&
        tally_->exercise() != 0) {
        const RateLayout layout = layoutNow();
        if (layout.fits() && keyOf(layout) == backdropKey_) {
            // Over the same backdrop a new trial moves only the lines' ends and their names:
            // from the last point drawn before the previous trial to the right edge.
            const auto trials = static_cast<double>(tally_->hits().size());
            const double every =
                std::max(1.0, layout.scale / (layout.safePlot.width() * devicePixelRatioF()));
            const qreal from = layout.xOf(std::max(0.0, trials - 2 * every - 1)) - 3;
            update(QRectF(QPointF(from, layout.safePlot.top() - layout.line),
                          QPointF(width(), layout.bestPlot.bottom() + layout.line))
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
    const RateLayout layout = layoutNow();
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
    if (hits.empty()) {
        return;
    }
    // Only the part of the lines in the repainted area.
    const qreal from = event->rect().left();
    const QPolygonF safe = ratePoints(layout, grid, hits, true, from);
    const QPolygonF best = ratePoints(layout, grid, hits, false, from);
    paintRate(p, grid, layout.clipOf(true, grid), safe, chart::kSafe);
    paintRate(p, grid, layout.clipOf(false, grid), best, chart::kBest);
    // Each line named at its end, right of its plot, where no line runs.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    paintName(p, layout, true, safe.back().y(), tr("Safe"));
    paintName(p, layout, false, best.back().y(), tr("Best"));
}

// The title and key, the scales, each chance in its band and the last run's shares: all
// that stays while trials are added at one scale.
void THitRateChart::paintBackdrop(QPainter& p, const RateLayout& layout, const Grid& grid,
                                  const BackdropKey& key) {
    p.setPen(chart::kAxis);
    QString title = tr("Right so far");
    if (summary_->exact != nullptr) {
        title += tr("; dashed: chance, shaded: luck");
    }
    const engine::OutcomeTally::PastRun* last = tally_->previous();
    const QString lastRun = tr("last run");
    // The key's entry for the last run keeps its room; the title gives way.
    const qreal keyWidth =
        last != nullptr ? kKeySpacing + kKeyLine + kKeyGap + layout.fm.horizontalAdvance(lastRun)
                        : 0;
    const qreal titleRoom = width() - layout.safePlot.left() - 4 - keyWidth;
    const QString shown = layout.fm.elidedText(title, Qt::ElideRight, titleRoom);
    const qreal titleWidth = layout.fm.horizontalAdvance(shown);
    p.drawText(QRectF(layout.safePlot.left(), 2, titleWidth + 2, layout.line),
               Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (last != nullptr) {
        const qreal x = layout.safePlot.left() + titleWidth + kKeySpacing;
        const qreal mid = grid.snap(2 + layout.line / 2);
        p.fillRect(grid.box(x, mid - grid.pixel(), x + kKeyLine, mid + grid.pixel()),
                   chart::kPrevious);
        p.setPen(chart::kAxis);
        p.drawText(QRectF(x + kKeyLine + kKeyGap, 2, width() - x, layout.line),
                   Qt::AlignLeft | Qt::AlignVCenter, lastRun);
    }
    paintScale(p, layout, grid, true);
    paintScale(p, layout, grid, false);
    paintTrialAxis(p, layout, grid);
    if (key.safeChance >= 0) {
        const Band& band = bandOf(safeBand_, key.safeChance, layout.scale);
        paintChance(p, layout, true, key.safeChance, band.trials, band.shares, chart::kSafe);
    }
    if (key.bestChance >= 0) {
        const Band& band = bandOf(bestBand_, key.bestChance, layout.scale);
        paintChance(p, layout, false, key.bestChance, band.trials, band.shares, chart::kBest);
    }
    if (last != nullptr) {
        paintRate(p, grid, layout.clipOf(true, grid), ratePoints(layout, grid, last->hits, true),
                  chart::kPrevious);
        paintRate(p, grid, layout.clipOf(false, grid), ratePoints(layout, grid, last->hits, false),
                  chart::kPrevious);
    }
    if (key.empty) {
        chart::paintNote(p, layout.fm, layout.safePlot.united(layout.bestPlot).center(),
                         tr("No trials yet"));
    }
}
