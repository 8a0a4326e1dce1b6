// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeChart.h"

#include "ChartPaint.h"
#include "cumulative_share.h"
#include "outcome_bins.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using chart::Grid;
using Counter = engine::OutcomeTally::Counter;

// Where things go, in logical pixels.
constexpr qreal kGapAbovePlot = 10;  // below the two lines of the estimates' names
constexpr qreal kRightMargin = 12;   // between the plot and the widget's right edge
constexpr qreal kBelowPlot = 16;     // beyond the three lines under the plot
constexpr qreal kScaleGap = 6;       // between the count numbers and the plot
constexpr qreal kTickLength = 4;
constexpr qreal kMinBarPixels = 4;    // narrower outcomes are grouped into one bar
constexpr qreal kBarGapShare = 0.15;  // of a bar's place, left open beside it
constexpr qreal kDotsFrom = 12;       // bar places this wide get a dot on the curve
constexpr qreal kDotRadius = 2.5;
constexpr qreal kDash = 6;  // Safe's edge: dashes of 6 every 10 pixels
constexpr qreal kDashPeriod = 10;
constexpr qreal kMarkHalfWidth = 1;  // Best's line and Safe's edge are 2 pixels wide
constexpr qreal kTriangleHalf = 6;   // Best's triangle above the plot
constexpr qreal kTriangleHeight = 8;
constexpr qreal kAboveBestBar = 3;  // Best's line stops this far above its bar
constexpr qreal kNameGap = 8;       // between Best's line and its name
constexpr qreal kKeySwatch = 10;
constexpr qreal kKeyGap = 4;       // between a swatch and its text
constexpr qreal kKeySpacing = 10;  // between one key entry and the next
constexpr qreal kHeadroom = 1.12;  // the scale reaches this far over the tallest bar
constexpr int kHatchSide = 8;
constexpr qreal kNoteInset = 4;    // between the plot's corner and the note's ground
constexpr qreal kNotePadding = 3;  // around the note's text on its ground

// One bar of the picture.
struct Bar {
    qreal left = 0;
    qreal right = 0;
    int value = 0;  // its lowest outcome, or its face in exercise 0
    int die = 1;    // exercise 0: which die the face is of
    Counter count = 0;
    Counter atBest = 0;   // of `count`, the trials that equalled Best
    double previous = 0;  // the previous run's, scaled to this run's trials once it has any
    double chance = -1;   // exact, with the tails at the edges; -1 while not shown
    qreal centre() const { return (left + right) / 2; }
};

// Where everything goes at the widget's size, and the scale of the counts.
struct ChartLayout {
    ChartLayout(const QWidget& widget, const engine::OutcomeTally& tally,
                const engine::OutcomeSummary& summary)
        : fm(widget.font()),
          line(fm.height()),
          left(fm.horizontalAdvance(QStringLiteral("00000")) + 8),
          plot(QPointF(left, 2 * line + kGapAbovePlot),
               QPointF(widget.width() - kRightMargin, widget.height() - 3 * line - kBelowPlot)),
          faces(tally.exercise() == 0),
          dice(faces ? std::max(tally.dice(), 1) : 1),
          exact(summary.exact),
          trials(tally.total()) {
        if (!fits())
            return;
        if (faces)
            placeFaces(tally);
        else
            placeOutcomes(tally, summary);
        Counter top = 0;
        double topPrevious = 0;
        for (const Bar& b : bars) {
            top = std::max(top, b.count);
            topPrevious = std::max(topPrevious, b.previous);
            topChance = std::max(topChance, b.chance);
        }
        const double highest =
            std::max({1.0, static_cast<double>(top), topPrevious, trials * topChance}) * kHeadroom;
        step = chart::roundStep(highest, 4);
        yMax = std::ceil(highest / step) * step;
    }

    void placeFaces(const engine::OutcomeTally& tally) {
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
                b.die = die;
                b.count = tally.faceCount(die, face);
                bars.push_back(b);
            }
        }
    }

    void placeOutcomes(const engine::OutcomeTally& tally, const engine::OutcomeSummary& summary) {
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
        for (const std::optional<std::int32_t>& v : {summary.best, summary.safe})
            if (v)
                include(*v);
        if (last != nullptr) {
            include(std::clamp(last->best, tally.lowest(), tally.highest()));
            include(std::clamp(last->safe, tally.lowest(), tally.highest()));
        }
        const bool none = low > high;
        const engine::Distribution& axisChances = engine::exactDistributionOf(tally.exercise());
        bins =
            engine::makeOutcomeBins(tally.lowest(), tally.highest(), &axisChances, none ? 1 : low,
                                    none ? 0 : high, plot.width(), kMinBarPixels);
        unit = plot.width() / (bins.bars() * bins.width);
        const std::vector<Counter> counts = engine::barCounts(bins, tally.lowest(), tally.counts());
        std::vector<Counter> previous;
        double previousScale = 1;
        if (last != nullptr) {
            previous = engine::barCounts(bins, tally.lowest(), last->counts);
            // Set against as many trials as this run has, so the two shapes compare.
            if (tally.total() != 0)
                previousScale =
                    static_cast<double>(tally.total()) / static_cast<double>(last->hits.size());
        }
        std::vector<double> chances;
        if (exact != nullptr)
            chances = engine::barChances(bins, *exact);
        for (int i = 0; i < bins.bars(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            Bar b;
            b.value = bins.lowOf(i);
            b.left = xOf(b.value);
            b.right = xOf(bins.highOf(i) + 1);
            b.count = counts[at];
            b.previous = previous.empty() ? 0 : previous[at] * previousScale;
            b.chance = chances.empty() ? -1 : chances[at];
            bars.push_back(b);
        }
        if (summary.best)
            bars[static_cast<std::size_t>(bins.barOf(*summary.best))].atBest =
                tally.count(*summary.best);
    }

    bool fits() const { return plot.width() >= 20 && plot.height() >= 20; }
    // The left edge of an outcome's place; its right edge is that of the next outcome.
    qreal xOf(int outcome) const { return plot.left() + (outcome - bins.first) * unit; }
    qreal centreOf(int outcome) const { return xOf(outcome) + unit / 2; }
    qreal yOf(double count) const { return plot.bottom() - count / yMax * plot.height(); }
    const Bar& barOf(int outcome) const {
        return bars[static_cast<std::size_t>(bins.barOf(outcome))];
    }
    // The count the exact chances lead one to expect after this many trials; before the
    // first trial their shape alone, up to four fifths of the height.
    qreal expectedY(const Bar& b) const {
        return trials > 0 ? yOf(trials * b.chance)
                          : plot.bottom() - b.chance / topChance * 0.8 * plot.height();
    }
    // A bar's rectangle for `count`. Narrow places still get a bar two pixels wide.
    QRectF barRect(const Grid& grid, const Bar& b, double count) const {
        const qreal width = b.right - b.left;
        const qreal gap = width >= 4 ? std::max(grid.pixel(), width * kBarGapShare) : 0;
        const qreal half = std::max(1.0, (width - gap) / 2);
        return grid.box(b.centre() - half, yOf(count), b.centre() + half, plot.bottom());
    }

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
};

// ---------------------------------------------------------------- both views

// One square of the hatching, drawn at the device-pixel ratio; its diagonal runs on into
// the next square, so the squares tile without seams.
QPixmap hatchTile(qreal dpr) {
    const int pixels = qRound(kHatchSide * dpr);
    const qreal side = pixels / dpr;
    QPixmap tile(pixels, pixels);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter t(&tile);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(QPen(chart::kSafeHatch, 1));
    for (qreal shift : {-side, 0.0, side})
        t.drawLine(QPointF(shift, side), QPointF(shift + side, 0));
    return tile;
}

qreal safeEdge(const ChartLayout& layout, const Grid& grid, int safe) {
    return grid.snap(layout.xOf(safe + 1));
}

// Up to Safe: a light fill under diagonal hatching.
void paintSafeRegion(QPainter& p, const ChartLayout& layout, const Grid& grid, int safe) {
    const QRectF region(layout.plot.topLeft(),
                        QPointF(safeEdge(layout, grid, safe), layout.plot.bottom()));
    p.fillRect(region, chart::kSafeFill);
    p.setBrushOrigin(region.topLeft());
    p.fillRect(region, QBrush(hatchTile(grid.dpr())));
    p.setBrushOrigin(0, 0);
}

void paintDashedEdge(QPainter& p, const ChartLayout& layout, const Grid& grid, qreal x,
                     const QColor& colour) {
    const QRectF& plot = layout.plot;
    for (qreal y = plot.top(); y < plot.bottom(); y += kDashPeriod)
        p.fillRect(
            grid.box(x - kMarkHalfWidth, y, x + kMarkHalfWidth, std::min(y + kDash, plot.bottom())),
            colour);
}

void paintAxes(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    const QRectF& plot = layout.plot;
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), chart::kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), chart::kAxis);
}

// Round outcomes along the axis, spaced so that their numbers never touch, and its title.
void paintOutcomeAxis(QPainter& p, const ChartLayout& layout, const Grid& grid,
                      const engine::OutcomeTally& tally) {
    const QRectF& plot = layout.plot;
    const qreal line = layout.line;
    const qreal labelWidth = layout.fm.horizontalAdvance(QString::number(tally.highest())) + 10;
    p.setPen(chart::kAxis);
    const auto tick = [&](qreal x, const QString& text) {
        x = grid.snap(x);
        p.fillRect(
            grid.box(x, plot.bottom() + 1, x + grid.pixel(), plot.bottom() + 1 + kTickLength),
            chart::kAxis);
        p.drawText(QRectF(x - labelWidth / 2, plot.bottom() + 1 + kTickLength, labelWidth, line),
                   Qt::AlignCenter, text);
    };
    const qreal titleTop = plot.bottom() + 1 + kTickLength + line;
    if (layout.faces) {
        for (const Bar& b : layout.bars) tick(b.centre(), QString::number(b.value));
        for (int die = 1; die <= layout.dice; ++die) {
            const qreal from = layout.bars[static_cast<std::size_t>((die - 1) * 6)].left;
            const qreal to = layout.bars[static_cast<std::size_t>((die - 1) * 6 + 5)].right;
            p.drawText(QRectF(from, titleTop, to - from, line), Qt::AlignCenter,
                       layout.dice == 1 ? TOutcomeChart::tr("Face")
                                        : TOutcomeChart::tr("Die %1").arg(die));
        }
        return;
    }
    const engine::OutcomeBins& bins = layout.bins;
    const int every = std::max(bins.width, chart::roundStep(labelWidth / layout.unit, 1));
    for (int v = (bins.from + every - 1) / every * every; v <= bins.to; v += every)
        tick(bins.width == 1 ? layout.centreOf(v) : layout.xOf(v), QString::number(v));
    QString title = TOutcomeChart::tr("Outcome");
    if (bins.width > 1)
        title = TOutcomeChart::tr("Outcome, %1 to a bar").arg(bins.width);
    p.drawText(QRectF(plot.left(), titleTop, plot.width(), line), Qt::AlignCenter, title);
}

// Safe named on the top line, ending at its edge; Best on the second, beside its line.
void paintEstimateNames(QPainter& p, const QWidget& widget, const ChartLayout& layout,
                        const Grid& grid, const engine::OutcomeSummary& summary) {
    QFont bold = widget.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const qreal line = layout.line;
    p.setFont(bold);
    if (summary.safe) {
        const qreal x = safeEdge(layout, grid, *summary.safe);
        const QString name = QString::fromStdString(summary.safeName);
        const qreal width = metrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x - width, layout.plot.left(), widget.width() - width);
        p.setPen(chart::kSafeText);
        p.drawText(QRectF(at, 2, width, line), Qt::AlignRight | Qt::AlignVCenter, name);
    }
    if (summary.best) {
        const qreal x = layout.centreOf(*summary.best);
        const QString name = QString::fromStdString(summary.bestName);
        const qreal width = metrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x + kNameGap, 0.0, widget.width() - width);
        p.setPen(chart::kBestText);
        p.drawText(QRectF(at, line + 2, width, line), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    p.setFont(widget.font());
}

// The last run's estimates, thin and faint, where they differ from this run's.
void paintPreviousEstimates(QPainter& p, const ChartLayout& layout, const Grid& grid,
                            const engine::OutcomeTally& tally,
                            const engine::OutcomeSummary& summary) {
    const engine::OutcomeTally::PastRun* last = tally.previous();
    if (last == nullptr || layout.faces)
        return;
    const QRectF& plot = layout.plot;
    const int best = std::clamp(last->best, tally.lowest(), tally.highest());
    const int safe = std::clamp(last->safe, tally.lowest(), tally.highest());
    if (summary.best != best) {
        const qreal x = grid.snap(layout.centreOf(best));
        p.fillRect(grid.box(x, plot.top(), x + grid.pixel(), plot.bottom()), chart::kBestFaint);
    }
    if (summary.safe != safe) {
        const qreal x = safeEdge(layout, grid, safe);
        for (qreal y = plot.top(); y < plot.bottom(); y += kDashPeriod)
            p.fillRect(grid.box(x, y, x + grid.pixel(), std::min(y + kDash, plot.bottom())),
                       chart::kSafeFaint);
    }
}

// Best: a solid line under a downward triangle.
void paintBestTriangle(QPainter& p, const ChartLayout& layout, qreal x) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(chart::kBest);
    const qreal tip = layout.plot.top();
    p.drawPolygon(QPolygonF{QPointF(x - kTriangleHalf, tip - kTriangleHeight),
                            QPointF(x + kTriangleHalf, tip - kTriangleHeight), QPointF(x, tip)});
    p.restore();
}

// A note in the middle of an empty plot, on its own white ground so that no mark runs
// through it.
void paintEmptyNote(QPainter& p, const ChartLayout& layout, const QString& note) {
    chart::paintNote(p, layout.fm,
                     QPointF(layout.plot.center().x(), layout.plot.top() + 1.5 * layout.line + 3),
                     note);
}

// The key on the last line: entries of a swatch and a text, left to right.
class Key {
  public:
    Key(QPainter& p, const ChartLayout& layout, const Grid& grid, qreal bottom)
        : p_(p),
          layout_(layout),
          grid_(grid),
          x_(layout.plot.left()),
          top_(bottom - layout.line - 4),
          mid_(top_ + layout.line / 2) {}

    void bar(const QColor& colour, const QString& text) {
        p_.fillRect(grid_.box(x_, mid_ - kKeySwatch / 2, x_ + kKeySwatch, mid_ + kKeySwatch / 2),
                    colour);
        entry(kKeySwatch, text);
    }
    void line(const QPen& pen, bool dot, const QString& text) {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(pen);
        p_.drawLine(QPointF(x_, mid_), QPointF(x_ + 18, mid_));
        if (dot) {
            p_.setBrush(pen.color());
            p_.setPen(Qt::NoPen);
            p_.drawEllipse(QPointF(x_ + 9, mid_), kDotRadius, kDotRadius);
        }
        p_.restore();
        entry(18, text);
    }

  private:
    void entry(qreal swatch, const QString& text) {
        x_ += swatch + kKeyGap;
        // An entry past the right edge is shortened rather than cut off.
        const qreal room = layout_.plot.right() + kRightMargin - x_;
        const QString shown = layout_.fm.elidedText(text, Qt::ElideRight, room);
        const qreal width = layout_.fm.horizontalAdvance(shown) + 2;
        p_.setPen(chart::kAxis);
        p_.drawText(QRectF(x_, top_, width, layout_.line), Qt::AlignVCenter, shown);
        x_ += width + kKeySpacing;
    }

    QPainter& p_;
    const ChartLayout& layout_;
    const Grid& grid_;
    qreal x_;
    qreal top_;
    qreal mid_;
};

QPen previousPen(const Grid& grid) {
    QPen pen(chart::kPrevious, 2 * grid.pixel() * grid.dpr());
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// ---------------------------------------------------------------- the counts

// Before the first trial the shape of the chances has no count to show.
bool showsCounts(const ChartLayout& layout) {
    return layout.trials > 0 || layout.exact == nullptr;
}

// The count rules across the plot.
void paintCountRules(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    if (!showsCounts(layout))
        return;
    const QRectF& plot = layout.plot;
    for (int y = layout.step; y <= layout.yMax; y += layout.step) {
        const qreal at = grid.snap(layout.yOf(y));
        p.fillRect(grid.box(plot.left(), at, plot.right(), at), chart::kGrid);
    }
}

// Where the count rules' numbers go, left of the plot and above the outcomes' numbers.
QRectF countNumbersArea(const ChartLayout& layout) {
    return QRectF(QPointF(0, layout.plot.top() - layout.line),
                  QPointF(layout.left - kScaleGap, layout.plot.bottom() + 1 + kTickLength));
}

void paintCountNumbers(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    if (!showsCounts(layout))
        return;
    p.setPen(chart::kMuted);
    for (int y = 0; y <= layout.yMax; y += layout.step) {
        const qreal at = grid.snap(layout.yOf(y));
        p.drawText(QRectF(0, at - layout.line / 2, layout.left - kScaleGap, layout.line),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
}

// Grey bars; the trials at Best in Best's colour at the foot of its bar.
void paintBars(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    for (const Bar& b : layout.bars) {
        if (b.count != 0)
            p.fillRect(layout.barRect(grid, b, b.count), chart::kBar);
        if (b.atBest != 0)
            p.fillRect(layout.barRect(grid, b, b.atBest), chart::kBest);
    }
}

// The previous run's counts as a faint outline along the tops of its bars.
void paintPreviousCounts(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    QPainterPath outline;
    bool drawing = false;
    for (const Bar& b : layout.bars) {
        if (b.previous == 0) {
            drawing = false;
            continue;
        }
        const QRectF r = layout.barRect(grid, b, b.previous);
        if (!drawing)
            outline.moveTo(r.bottomLeft());
        outline.lineTo(r.topLeft());
        outline.lineTo(r.topRight());
        outline.lineTo(r.bottomRight());
        drawing = true;
    }
    p.save();
    p.setPen(previousPen(grid));
    p.drawPath(outline);
    p.restore();
}

// The exact chances: a black curve through the bars that can happen, broken at those that
// cannot, so that it never claims a count there.
void paintExpectedCurve(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    std::vector<std::vector<QPointF>> runs(1);
    for (const Bar& b : layout.bars) {
        if (b.chance > 0)
            runs.back().emplace_back(b.centre(), layout.expectedY(b));
        else if (!runs.back().empty())
            runs.emplace_back();
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Thin lines take the painter's fast path: one device pixel per stroke, one stroke per
    // device pixel of a logical one, stacked, so the curve is as thick at every ratio.
    p.setPen(QPen(Qt::black, 0));
    const int strokes = std::max(1, qRound(grid.dpr()));
    for (int i = 0; i < strokes; ++i) {
        for (const std::vector<QPointF>& run : runs)
            p.drawPolyline(run.data(), static_cast<int>(run.size()));
        p.translate(0, grid.pixel());
    }
    p.translate(0, -strokes * grid.pixel());
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    for (const std::vector<QPointF>& run : runs) {
        // A lone outcome between impossible ones is a dot, not a line.
        if (layout.unit * layout.bins.width >= kDotsFrom || run.size() == 1)
            for (const QPointF& at : run) p.drawEllipse(at, kDotRadius, kDotRadius);
    }
    p.restore();
}

// Best's line from its triangle down to just above its bar, which stays in view.
void paintBestOverBars(QPainter& p, const ChartLayout& layout, const Grid& grid, int best) {
    const qreal x = layout.centreOf(best);
    const Bar& bar = layout.barOf(best);
    const qreal foot = bar.count != 0 ? layout.barRect(grid, bar, bar.count).top() - kAboveBestBar
                                      : layout.plot.bottom();
    if (foot > layout.plot.top())
        p.fillRect(grid.box(x - kMarkHalfWidth, layout.plot.top(), x + kMarkHalfWidth, foot),
                   chart::kBest);
    paintBestTriangle(p, layout, x);
}

void paintCountsKey(QPainter& p, const ChartLayout& layout, const Grid& grid,
                    const engine::OutcomeTally& tally, qreal bottom) {
    Key key(p, layout, grid, bottom);
    key.bar(chart::kBar, layout.faces ? TOutcomeChart::tr("throws") : TOutcomeChart::tr("trials"));
    if (!layout.faces)
        key.bar(chart::kBest, TOutcomeChart::tr("at Best"));
    if (layout.exact != nullptr)
        key.line(QPen(Qt::black, 1), true,
                 layout.trials > 0 ? TOutcomeChart::tr("expected")
                                   : TOutcomeChart::tr("shape of the chances"));
    if (tally.previous() != nullptr)
        key.line(previousPen(grid), false, TOutcomeChart::tr("last run"));
}

// What stays while counts are added: the region up to Safe, the texts along the axis and
// above the plot, the last run's estimates and the key. The count rules move with the
// tallest bar, about a dozen times in a run: they are drawn with the bars, and their
// numbers are drawn again into the backdrop alone.
void paintCountsBackdrop(QPainter& p, const QWidget& widget, const ChartLayout& layout,
                         const Grid& grid, const engine::OutcomeTally& tally,
                         const engine::OutcomeSummary& summary) {
    if (summary.safe)
        paintSafeRegion(p, layout, grid, *summary.safe);
    paintCountNumbers(p, layout, grid);
    paintPreviousEstimates(p, layout, grid, tally, summary);
    paintOutcomeAxis(p, layout, grid, tally);
    paintEstimateNames(p, widget, layout, grid, summary);
    paintCountsKey(p, layout, grid, tally, widget.height());
}

// What every count moves, over the backdrop.
void paintCountsOver(QPainter& p, const ChartLayout& layout, const Grid& grid,
                     const engine::OutcomeTally& tally, const engine::OutcomeSummary& summary) {
    paintCountRules(p, layout, grid);
    paintBars(p, layout, grid);
    paintPreviousCounts(p, layout, grid);
    if (layout.exact != nullptr)
        paintExpectedCurve(p, layout, grid);
    paintAxes(p, layout, grid);
    if (summary.safe)
        paintDashedEdge(p, layout, grid, safeEdge(layout, grid, *summary.safe), chart::kSafe);
    if (summary.best)
        paintBestOverBars(p, layout, grid, *summary.best);
    if (tally.total() == 0)
        paintEmptyNote(
            p, layout,
            layout.faces ? TOutcomeChart::tr("No throws yet") : TOutcomeChart::tr("No trials yet"));
}

// ---------------------------------------------------------------- at or below

qreal shareY(const ChartLayout& layout, double share) {
    return layout.plot.bottom() - share * layout.plot.height();
}

void paintShareScale(QPainter& p, const ChartLayout& layout, const Grid& grid) {
    const QRectF& plot = layout.plot;
    for (int percent = 0; percent <= 100; percent += 25) {
        const qreal at = grid.snap(shareY(layout, percent / 100.0));
        if (percent > 0)
            p.fillRect(grid.box(plot.left(), at, plot.right(), at), chart::kGrid);
        p.setPen(chart::kMuted);
        p.drawText(QRectF(0, at - layout.line / 2, layout.left - kScaleGap, layout.line),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
}

// A share for each outcome on the axis as steps, outcome by outcome.
void paintShareSteps(QPainter& p, const ChartLayout& layout, const QPen& pen,
                     const std::function<double(int)>& shareAtOrBelow) {
    const engine::OutcomeBins& bins = layout.bins;
    QPolygonF steps;
    steps.reserve(2 * (bins.to - bins.from + 1));
    for (int v = bins.from; v <= bins.to; ++v) {
        const qreal y = shareY(layout, shareAtOrBelow(v));
        steps << QPointF(layout.xOf(v), y) << QPointF(layout.xOf(v + 1), y);
    }
    p.save();
    p.setPen(pen);
    p.drawPolyline(steps);
    p.restore();
}

// This run's share as a grey area under its steps, told apart from the lines of the exact
// share and the last run at a glance.
void paintShareArea(QPainter& p, const ChartLayout& layout,
                    const std::function<double(int)>& shareAtOrBelow) {
    const engine::OutcomeBins& bins = layout.bins;
    QPolygonF area;
    area.reserve(2 * (bins.to - bins.from + 2));
    area << QPointF(layout.xOf(bins.from), layout.plot.bottom());
    for (int v = bins.from; v <= bins.to; ++v) {
        const qreal y = shareY(layout, shareAtOrBelow(v));
        area << QPointF(layout.xOf(v), y) << QPointF(layout.xOf(v + 1), y);
    }
    area << QPointF(layout.xOf(bins.to + 1), layout.plot.bottom());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(112, 112, 112, 150));
    p.drawPolygon(area);
    p.restore();
}

// The shares that Safe holds 9 times in 10 and 19 times in 20, with the outcome that holds it.
void paintLevels(QPainter& p, const ChartLayout& layout, const Grid& grid,
                 const engine::OutcomeSummary& summary) {
    const QRectF& plot = layout.plot;
    const struct {
        double share;
        int level;
    } levels[] = {{0.9, summary.safe90}, {0.95, summary.safe95}};
    for (const auto& l : levels) {
        const qreal y = grid.snap(shareY(layout, l.share));
        for (qreal x = plot.left(); x < plot.right(); x += 4)
            p.fillRect(grid.box(x, y, std::min(x + 2, plot.right()), y + grid.pixel()),
                       chart::kAxis);
        const qreal x = grid.snap(layout.xOf(l.level + 1));
        for (qreal down = y; down < plot.bottom(); down += 4)
            p.fillRect(grid.box(x, down, x + grid.pixel(), std::min(down + 2, plot.bottom())),
                       chart::kAxis);
    }
}

// The share at or below Safe and the levels' outcomes, in the plot's top left corner on
// a ground of their own, so that no line or area runs through them. The reading's line
// leaves the corner towards Safe; up there the shares of outcomes below the levels never
// reach, so only the hatching and the levels' lines pass under it.
// Where the note of `size` goes: in the plot's top left corner, or else just right of
// Best's line, whichever leaves Best's line and every share's line outside it; the corner
// if neither does. `highestShare` gives the highest of the shares drawn at an outcome.
QRectF notePlace(const ChartLayout& layout, QSizeF size, std::optional<std::int32_t> best,
                 const std::function<double(int)>& highestShare) {
    const QRectF& plot = layout.plot;
    const auto clear = [&](const QRectF& box) {
        if (box.right() > plot.right())
            return false;
        if (best) {
            const qreal x = layout.centreOf(*best);
            if (x + kMarkHalfWidth >= box.left() && x - kMarkHalfWidth <= box.right())
                return false;
        }
        // The shares climb from left to right: the last outcome under the box is the highest.
        const int last =
            std::min(layout.bins.to,
                     layout.bins.from +
                         static_cast<int>(std::floor((box.right() - plot.left()) / layout.unit)));
        return shareY(layout, highestShare(last)) > box.bottom() + 1;
    };
    // On whole pixels, so that the ground's edges are as sharp as its text.
    const auto at = [&](qreal left) {
        return QRectF(QRectF(QPointF(left, plot.top() + kNoteInset), size).toAlignedRect());
    };
    const QRectF corner = at(plot.left() + kNoteInset);
    if (clear(corner) || !best)
        return corner;
    const QRectF beside = at(layout.centreOf(*best) + kMarkHalfWidth + kNoteInset);
    return clear(beside) ? beside : corner;
}

QRectF paintAtOrBelowNote(QPainter& p, const ChartLayout& layout,
                          const engine::OutcomeSummary& summary, std::optional<double> atSafe,
                          const std::function<double(int)>& highestShare) {
    QString reading;
    if (atSafe)
        reading = TOutcomeChart::tr("%1 at or below Safe")
                      .arg(QString::fromStdString(engine::PercentText(*atSafe, 0)));
    QString levels;
    if (layout.exact != nullptr)
        levels =
            TOutcomeChart::tr("90 % at %1, 95 % at %2").arg(summary.safe90).arg(summary.safe95);
    if (reading.isEmpty() && levels.isEmpty())
        return {};
    QFont bold = p.font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    const qreal room = layout.plot.width() - 2 * kNotePadding - 2 * kNoteInset;
    reading = boldMetrics.elidedText(reading, Qt::ElideRight, room);
    levels = layout.fm.elidedText(levels, Qt::ElideRight, room);
    const qreal width = std::max(reading.isEmpty() ? 0 : boldMetrics.horizontalAdvance(reading),
                                 levels.isEmpty() ? 0 : layout.fm.horizontalAdvance(levels));
    const int rows = (reading.isEmpty() ? 0 : 1) + (levels.isEmpty() ? 0 : 1);
    const QRectF box =
        notePlace(layout, QSizeF(width + 2 * kNotePadding, rows * layout.line + 2 * kNotePadding),
                  summary.best, highestShare);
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
    return box;
}

// Safe read off: the share of trials at or below it, across to the scale.
void paintSafeReading(QPainter& p, const ChartLayout& layout, const Grid& grid, int safe,
                      double share) {
    const qreal x = safeEdge(layout, grid, safe);
    const qreal y = grid.snap(shareY(layout, share));
    p.fillRect(grid.box(layout.plot.left(), y - kMarkHalfWidth, x, y + kMarkHalfWidth),
               chart::kSafe);
}

// What stays while trials are added: the region up to Safe, the scale, the exact share
// with its levels, the last run's share and estimates, the texts and the key.
void paintAtOrBelowBackdrop(QPainter& p, const QWidget& widget, const ChartLayout& layout,
                            const Grid& grid, const engine::OutcomeTally& tally,
                            const engine::OutcomeSummary& summary) {
    if (summary.safe)
        paintSafeRegion(p, layout, grid, *summary.safe);
    paintShareScale(p, layout, grid);
    if (const engine::OutcomeTally::PastRun* last = tally.previous()) {
        const std::vector<double> before = engine::shareAtOrBelow(last->counts);
        paintShareSteps(p, layout, previousPen(grid), [&](int v) {
            return before[static_cast<std::size_t>(v - tally.lowest())];
        });
    }
    if (layout.exact != nullptr) {
        paintLevels(p, layout, grid, summary);
        paintShareSteps(p, layout, QPen(Qt::black, 1),
                        [&](int v) { return layout.exact->atMost(v); });
    }
    paintPreviousEstimates(p, layout, grid, tally, summary);
    paintOutcomeAxis(p, layout, grid, tally);
    paintEstimateNames(p, widget, layout, grid, summary);
    Key key(p, layout, grid, widget.height());
    key.bar(QColor(112, 112, 112, 150), TOutcomeChart::tr("at or below"));
    if (layout.exact != nullptr)
        key.line(QPen(Qt::black, 1), false, TOutcomeChart::tr("exact"));
    if (tally.previous() != nullptr)
        key.line(previousPen(grid), false, TOutcomeChart::tr("last run"));
}

// The share of this run's trials, read off at Safe, and the marks over it; returns where
// its note went.
QRectF paintAtOrBelowOver(QPainter& p, const ChartLayout& layout, const Grid& grid,
                          const engine::OutcomeTally& tally,
                          const engine::OutcomeSummary& summary) {
    const std::vector<double> shares = engine::shareAtOrBelow(tally.counts());
    const auto observed = [&](int v) {
        return shares[static_cast<std::size_t>(v - tally.lowest())];
    };
    if (tally.total() != 0)
        paintShareArea(p, layout, observed);
    paintAxes(p, layout, grid);
    if (summary.safe) {
        paintDashedEdge(p, layout, grid, safeEdge(layout, grid, *summary.safe), chart::kSafe);
        if (tally.total() != 0)
            paintSafeReading(p, layout, grid, *summary.safe, observed(*summary.safe));
    }
    if (summary.best) {
        const qreal x = grid.snap(layout.centreOf(*summary.best));
        p.fillRect(
            grid.box(x - grid.pixel(), layout.plot.top(), x + grid.pixel(), layout.plot.bottom()),
            chart::kBest);
        paintBestTriangle(p, layout, x);
    }
    if (tally.total() == 0)
        chart::paintNote(p, layout.fm, layout.plot.center(), TOutcomeChart::tr("No trials yet"));
    std::optional<double> atSafe;
    if (summary.safe && tally.total() != 0)
        atSafe = observed(*summary.safe);
    const std::vector<double> before = tally.previous() != nullptr
                                           ? engine::shareAtOrBelow(tally.previous()->counts)
                                           : std::vector<double>();
    return paintAtOrBelowNote(p, layout, summary, atSafe, [&](int v) {
        double highest = tally.total() != 0 ? observed(v) : 0;
        if (layout.exact != nullptr)
            highest = std::max(highest, layout.exact->atMost(v));
        if (!before.empty())
            highest = std::max(highest, before[static_cast<std::size_t>(v - tally.lowest())]);
        return highest;
    });
}

TOutcomeChart::BackdropKey KeyOf(const QWidget& widget, const ChartLayout& layout,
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
QRect liveArea(const ChartLayout& layout) {
    return layout.plot.adjusted(-2, -kTriangleHeight - 1, 2, 2).toAlignedRect();
}

}  // namespace

void TOutcomeChart::changed() {
    if (tally_ != nullptr && summary_ != nullptr && !backdrop_.isNull()) {
        const ChartLayout layout(*this, *tally_, *summary_);
        const bool shares = view_ == View::AtOrBelow && !layout.faces;
        if (layout.fits() && KeyOf(*this, layout, *tally_, *summary_, shares) == backdropKey_) {
            const bool numbers = !shares && layout.yMax != numbersFor_;
            update(numbers ? liveArea(layout).united(countNumbersArea(layout).toAlignedRect())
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
    if (view_ == view)
        return;
    view_ = view;
    update();
}

void TOutcomeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (tally_ == nullptr || summary_ == nullptr) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const ChartLayout layout(*this, *tally_, *summary_);
    if (!layout.fits()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const Grid grid(devicePixelRatioF());
    const bool shares = view_ == View::AtOrBelow && !layout.faces;
    const BackdropKey key = KeyOf(*this, layout, *tally_, *summary_, shares);
    if (backdrop_.isNull() || !(key == backdropKey_)) {
        chart::whiteBackdrop(backdrop_, *this);
        QPainter b(&backdrop_);
        b.setFont(font());
        if (shares)
            paintAtOrBelowBackdrop(b, *this, layout, grid, *tally_, *summary_);
        else
            paintCountsBackdrop(b, *this, layout, grid, *tally_, *summary_);
        backdropKey_ = key;
        numbersFor_ = layout.yMax;
    } else if (!shares && layout.yMax != numbersFor_) {
        QPainter b(&backdrop_);
        b.setFont(font());
        b.fillRect(countNumbersArea(layout), Qt::white);
        paintCountNumbers(b, layout, grid);
        numbersFor_ = layout.yMax;
    }
    p.drawPixmap(0, 0, backdrop_);
    note_ = {};
    if (shares)
        note_ = paintAtOrBelowOver(p, layout, grid, *tally_, *summary_);
    else
        paintCountsOver(p, layout, grid, *tally_, *summary_);
}
