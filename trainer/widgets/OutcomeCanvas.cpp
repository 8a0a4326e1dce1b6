// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeCanvas.h"

#include "OutcomeChart.h"
#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace outcome_chart {

namespace {

constexpr int kHatchSide = 8;
constexpr qreal kNameGap = 8;      // between Best's line and its name
constexpr qreal kNameTop = 2;      // above Safe's name, at the widget's top
constexpr qreal kTextSlack = 4;    // added to a measured text's width, so it is never cut
constexpr qreal kLabelSpace = 10;  // between neighbouring outcome numbers, at least
constexpr qreal kKeySwatch = 10;
constexpr qreal kKeyLine = 18;     // a line's swatch is this long
constexpr qreal kKeyGap = 4;       // between a swatch and its text
constexpr qreal kKeySpacing = 10;  // between one key entry and the next
constexpr qreal kKeyBottom = 4;    // below the key's line, at the widget's foot
constexpr qreal kKeySlack = 2;     // added to an entry's text width

// One square of the hatching, drawn at the device-pixel ratio; its diagonal runs on into
// the next square, so the squares tile without seams.
QPixmap hatchTile(qreal dpr) {
    // The side is rounded to whole device pixels and then measured back in logical ones, so that
    // the diagonal ends exactly at the tile's corners. At a ratio of 1.1, 8.8 becomes 9 pixels and
    // the side about 8.18.
    const int pixels = qRound(kHatchSide * dpr);
    const qreal side = pixels / dpr;
    QPixmap tile(pixels, pixels);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter t(&tile);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(QPen(chart::kSafeHatch, 1));
    // The middle line runs from corner to corner. The other two only touch the remaining corners,
    // where they add the sliver of line width that spills over from the neighbouring tiles.
    for (qreal shift : {-side, 0.0, side}) {
        t.drawLine(QPointF(shift, side), QPointF(shift + side, 0));
    }
    return tile;
}

}  // namespace

// Taken at the outcome after Safe, so that Safe itself lies inside the region. The region, Safe's
// name and the last run's dashed edge all use this snapped x and therefore line up.
qreal OutcomeCanvas::safeEdge(int safe) const {
    return grid.snap(layout.xOf(safe + 1));
}

void OutcomeCanvas::paintSafeRegion(int safe) const {
    const QRectF region(layout.plot.topLeft(), QPointF(safeEdge(safe), layout.plot.bottom()));
    p.fillRect(region, chart::kSafeFill);
    // Ties the hatching to the region's corner instead of the painter's origin. The painter is
    // shared, so the origin is put back to zero for whatever is drawn next.
    p.setBrushOrigin(region.topLeft());
    p.fillRect(region, QBrush(hatchTile(grid.dpr())));
    p.setBrushOrigin(0, 0);
}

void OutcomeCanvas::paintDashedEdge(qreal x, const QColor& colour) const {
    const QRectF& plot = layout.plot;
    // The last dash is cut at the plot's bottom, so none runs into the axis.
    for (qreal y = plot.top(); y < plot.bottom(); y += kDashPeriod) {
        p.fillRect(
            grid.box(x - kMarkHalfWidth, y, x + kMarkHalfWidth, std::min(y + kDash, plot.bottom())),
            colour);
    }
}

void OutcomeCanvas::paintAxes() const {
    const QRectF& plot = layout.plot;
    // Both axes lie just outside the plot, below and left of it, and so cover nothing drawn in it.
    // The upright one runs one further down to close the corner.
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), chart::kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), chart::kAxis);
}

// With faces, each bar gets its own number and each die a title under its bars. Otherwise numbers
// stand at round steps under a single title, and `byBar` changes only the wording of that title.
void OutcomeCanvas::paintOutcomeAxis(bool byBar) const {
    const QRectF& plot = layout.plot;
    const qreal line = layout.line;
    // Measured from the highest outcome, so that one width serves for every number and also sets
    // how close the numbers may stand.
    const qreal labelWidth =
        layout.fm.horizontalAdvance(QString::number(tally.highest())) + kLabelSpace;
    p.setPen(chart::kAxis);
    const auto tick = [&](qreal x, const QString& text) {
        x = grid.snap(x);
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(),
                            plot.bottom() + 1 + chart::kTickLength),
                   chart::kAxis);
        p.drawText(
            QRectF(x - labelWidth / 2, plot.bottom() + 1 + chart::kTickLength, labelWidth, line),
            Qt::AlignCenter, text);
    };
    const qreal titleTop = layout.titleTop();
    if (layout.faces) {
        for (const Bar& b : layout.bars) {
            tick(b.centre(), QString::number(b.value));
        }
        for (int die = 1; die <= layout.dice; ++die) {
            // Relies on six bars to a die, in the order of the dice: die 2 spans bars 6 to 11.
            const qreal from = layout.bars[static_cast<std::size_t>((die - 1) * 6)].left;
            const qreal to = layout.bars[static_cast<std::size_t>((die - 1) * 6 + 5)].right;
            p.drawText(QRectF(from, titleTop, to - from, line), Qt::AlignCenter,
                       layout.dice == 1 ? TOutcomeChart::tr("Face")
                                        : TOutcomeChart::tr("Die %1").arg(die));
        }
        return;
    }
    const engine::OutcomeBins& bins = layout.bins;
    // Never finer than a bin, so that no bar gets two numbers.
    const int every = std::max(bins.width, chart::roundStep(labelWidth / layout.unit, 1));
    // Starts at the first multiple of the step at or after the first outcome: with a step of 5, 7
    // gives (7 + 4) / 5 * 5 = 10, and 10 stays 10.
    for (int v = (bins.from + every - 1) / every * every; v <= bins.to; v += every) {
        tick(layout.centreOf(v), QString::number(v));
    }
    QString title = TOutcomeChart::tr("Outcome");
    if (byBar && bins.width > 1) {
        title = TOutcomeChart::tr("Outcome, %1 to a bar").arg(bins.width);
    }
    p.drawText(QRectF(plot.left(), titleTop, plot.width(), line), Qt::AlignCenter, title);
}

// Widths are measured in the bold font the names are drawn in, as the layout's own metrics may be
// narrower. An estimate that is not set gets no name.
void OutcomeCanvas::paintEstimateNames() const {
    QFont bold = widget.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const qreal line = layout.line;
    p.setFont(bold);
    if (summary.safe) {
        const qreal x = safeEdge(*summary.safe);
        const QString name = QString::fromStdString(summary.safeName);
        const qreal width = metrics.horizontalAdvance(name) + kTextSlack;
        // The name ends at Safe's edge unless that would push it left of the plot: with the edge
        // at 60, a width of 80 and the plot from 40, it starts at 40 instead of -20. The clamp
        // needs a widget wide enough for the plot's left and the name together.
        const qreal at = std::clamp(x - width, layout.plot.left(), widget.width() - width);
        p.setPen(chart::kSafeText);
        p.drawText(QRectF(at, kNameTop, width, line), Qt::AlignRight | Qt::AlignVCenter, name);
    }
    if (summary.best) {
        const qreal x = layout.centreOf(*summary.best);
        const QString name = QString::fromStdString(summary.bestName);
        const qreal width = metrics.horizontalAdvance(name) + kTextSlack;
        // Best's name starts right of its line, or further left where it would leave the widget: a
        // line at 300 and a name of 50 in a widget of 320 give 270, not 308. It stands one text
        // line below Safe's, so the two may overlap sideways.
        const qreal at = std::clamp(x + kNameGap, 0.0, widget.width() - width);
        p.setPen(chart::kBestText);
        p.drawText(QRectF(at, line + kNameTop, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                   name);
    }
    // Later text on the shared painter would otherwise come out bold.
    p.setFont(widget.font());
}

// Draws the last run's Best as a full line and its Safe as a dashed one, each one device pixel
// wide. The bars of single faces have no axis of outcomes to place them on.
void OutcomeCanvas::paintPreviousEstimates() const {
    const engine::OutcomeTally::PastRun* last = tally.previous();
    if (last == nullptr || layout.faces) {
        return;
    }
    const QRectF& plot = layout.plot;
    // An estimate outside the present range of outcomes is drawn at the nearer end of it.
    const int best = std::clamp(last->best, tally.lowest(), tally.highest());
    const int safe = std::clamp(last->safe, tally.lowest(), tally.highest());
    // A line that would coincide with the present estimate is left out. An estimate not set now
    // equals no number, so the last run's is then drawn.
    if (summary.best != best) {
        const qreal x = grid.snap(layout.centreOf(best));
        p.fillRect(grid.box(x, plot.top(), x + grid.pixel(), plot.bottom()), chart::kPrevious);
    }
    if (summary.safe != safe) {
        const qreal x = safeEdge(safe);
        for (qreal y = plot.top(); y < plot.bottom(); y += kDashPeriod) {
            p.fillRect(grid.box(x, y, x + grid.pixel(), std::min(y + kDash, plot.bottom())),
                       chart::kPrevious);
        }
    }
}

// The tip touches the plot's top and the body stands above it, clear of the bars.
void OutcomeCanvas::paintBestTriangle(qreal x) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(chart::kBest);
    const qreal tip = layout.plot.top();
    p.drawPolygon(QPolygonF{QPointF(x - kTriangleHalf, tip - kTriangleHeight),
                            QPointF(x + kTriangleHalf, tip - kTriangleHeight), QPointF(x, tip)});
    p.restore();
}

void OutcomeCanvas::paintEmptyNote(const QString& note) const {
    // Below the estimates' names, where the bars of a run would stand highest.
    chart::paintNote(p, layout.fm,
                     QPointF(layout.plot.center().x(), layout.plot.top() + 1.5 * layout.line + 3),
                     note);
}

QPen OutcomeCanvas::previousPen() const {
    QPen pen(chart::kPrevious, 2 * grid.pixel() * grid.dpr());
    // The default cap would lengthen each line by half the pen's width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The key is one line of text at the widget's foot. Entries follow from left to right in the order
// of the calls, with x_ as the running position. mid_ is worked out from top_, so top_ has to be
// declared before it in the class.
Key::Key(const OutcomeCanvas& canvas)
    : c_(canvas),
      x_(canvas.layout.plot.left()),
      top_(canvas.widget.height() - canvas.layout.line - kKeyBottom),
      mid_(top_ + canvas.layout.line / 2) {}

// Like the other kinds of entry, draws its swatch at x_ first and calls entry() last, because
// entry() moves x_ on.
void Key::bar(const QColor& colour, const QString& text) {
    c_.p.fillRect(c_.grid.box(x_, mid_ - kKeySwatch / 2, x_ + kKeySwatch, mid_ + kKeySwatch / 2),
                  colour);
    entry(kKeySwatch, text);
}

void Key::line(const QPen& pen, bool dot, const QString& text) {
    QPainter& p = c_.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.drawLine(QPointF(x_, mid_), QPointF(x_ + kKeyLine, mid_));
    if (dot) {
        p.setBrush(pen.color());
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x_ + kKeyLine / 2, mid_), kDotRadius, kDotRadius);
    }
    // Restored before entry(), so that the text is drawn without the swatch's pen, brush and
    // smoothing.
    p.restore();
    entry(kKeyLine, text);
}

// Centred in the width of a bar's swatch, so that its text starts as far in as a bar's.
void Key::dot(const QColor& colour, const QString& text) {
    QPainter& p = c_.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x_ + kKeySwatch / 2, mid_), kDotRadius, kDotRadius);
    p.restore();
    entry(kKeySwatch, text);
}

// The last dash is cut at the swatch's end: with a length of 4 and a period of 5, the one starting
// at 15 stops at 18. The period must be above zero, or the loop would not end.
void Key::dotted(const QColor& colour, qreal length, qreal period, const QString& text) {
    const qreal y = c_.grid.snap(mid_);
    for (qreal x = x_; x < x_ + kKeyLine; x += period) {
        c_.p.fillRect(c_.grid.box(x, y, std::min(x + length, x_ + kKeyLine), y + c_.grid.pixel()),
                      colour);
    }
    entry(kKeyLine, text);
}

// Steps over the swatch, writes the text and leaves x_ where the next entry begins: a swatch of 10
// and a text of 30 move it by 10 + 4 + 30 + 2 + 10 = 56. Room shrinks with each entry, so the
// later ones are shortened first.
void Key::entry(qreal swatch, const QString& text) {
    x_ += swatch + kKeyGap;
    // An entry past the right edge is shortened rather than cut off.
    const qreal room = c_.layout.plot.right() + kRightMargin - x_;
    const QString shown = c_.layout.fm.elidedText(text, Qt::ElideRight, room);
    const qreal width = c_.layout.fm.horizontalAdvance(shown) + kKeySlack;
    c_.p.setPen(chart::kAxis);
    c_.p.drawText(QRectF(x_, top_, width, c_.layout.line), Qt::AlignVCenter, shown);
    x_ += width + kKeySpacing;
}

}  // namespace outcome_chart
