#include "OutcomeChart.h"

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

// Okabe and Ito's colours, told apart by every kind of colour vision; text in darker
// shades of them so that it stays readable on white.
const QColor kBar(112, 112, 112);
const QColor kBest(213, 94, 0);
const QColor kBestText(163, 63, 0);
const QColor kSafe(0, 114, 178);
const QColor kSafeText(0, 90, 140);
const QColor kSafeFill(86, 180, 233, 56);
const QColor kSafeHatch(0, 114, 178, 90);
const QColor kGrid(226, 226, 226);
const QColor kAxis(64, 64, 64);
const QColor kMuted(96, 96, 96);

// A whole-number step from 1, 2, 5, 10, 20, ... so that about `steps` of them cover `span`.
int RoundStep(double span, int steps) {
    const double raw = span / steps;
    if (raw <= 1)
        return 1;
    const double unit = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * unit >= raw)
            return static_cast<int>(m * unit);
    }
    return static_cast<int>(10 * unit);
}

// Edges on whole device pixels, so bars and rules stay sharp at any device-pixel ratio.
class Grid {
  public:
    explicit Grid(qreal dpr) : dpr_(dpr) {}
    qreal dpr() const { return dpr_; }
    qreal snap(qreal v) const { return std::round(v * dpr_) / dpr_; }
    qreal pixel() const { return 1 / dpr_; }
    // A filled rectangle between snapped edges, at least one device pixel wide and high.
    QRectF box(qreal left, qreal top, qreal right, qreal bottom) const {
        const qreal l = snap(left);
        const qreal t = snap(top);
        return QRectF(QPointF(l, t), QPointF(std::max(snap(right), l + pixel()),
                                             std::max(snap(bottom), t + pixel())));
    }

  private:
    qreal dpr_;
};

// One value's place on the x axis.
struct Slot {
    int value = 0;  // outcome, or face in exercise 0
    int die = 1;    // exercise 0: which die the face is of
    qreal left = 0;
    qreal right = 0;
    qreal centre() const { return (left + right) / 2; }
};

// Where everything goes at the widget's size, and the scale of the counts.
struct ChartLayout {
    ChartLayout(const QWidget& widget, const engine::OutcomeTally& tally,
                const engine::OutcomeSummary& summary)
        : fm(widget.font()),
          line(fm.height()),
          left(fm.horizontalAdvance(QStringLiteral("00000")) + 8),
          plot(QPointF(left, 2 * line + 10),
               QPointF(widget.width() - 12.0, widget.height() - 3 * line - 16)),
          faces(tally.exercise() == 0),
          dice(faces ? std::max(tally.dice(), 1) : 1),
          exact(summary.exact),
          trials(tally.total()) {
        // One place per value; in exercise 0 a group of six faces per die with a gap.
        const int columns = faces ? dice * 6 + (dice - 1) : tally.highest() - tally.lowest() + 1;
        w = plot.width() / columns;
        for (int die = 1; die <= dice; ++die) {
            for (int v = tally.lowest(); v <= tally.highest(); ++v) {
                const int column = faces ? (die - 1) * 7 + (v - 1) : v - tally.lowest();
                places.push_back(
                    {v, die, plot.left() + column * w, plot.left() + (column + 1) * w});
            }
        }
        if (exact != nullptr) {
            // The total once, not once per value.
            const auto ways = static_cast<double>(exact->total());
            for (const Slot& s : places) {
                chances.push_back(static_cast<double>(exact->count(s.value)) / ways);
                topChance = std::max(topChance, chances.back());
            }
            // The curve runs where the chances stand clear of the axis, at a thousandth of
            // the highest or more, and one outcome on into each tail, so that it meets the
            // axis without tracing it (in exercise 5 over less than half the range).
            const auto clear = [this](double chance) { return chance >= topChance / 1000; };
            const auto first = std::find_if(chances.begin(), chances.end(), clear);
            const auto last = std::find_if(chances.rbegin(), chances.rend(), clear);
            curveFrom =
                std::max<std::size_t>(1, static_cast<std::size_t>(first - chances.begin())) - 1;
            curveTo =
                std::min(chances.size(),
                         chances.size() - static_cast<std::size_t>(last - chances.rbegin()) + 1);
        }
        engine::OutcomeTally::Counter topCount = 0;
        for (const Slot& s : places) topCount = std::max(topCount, tally.faceCount(s.die, s.value));
        const double highest = std::max({1.0, static_cast<double>(topCount), trials * topChance});
        step = RoundStep(highest, 4);
        yMax = std::ceil(highest / step) * step;
    }

    bool fits() const { return plot.width() >= 20 && plot.height() >= 20; }
    const Slot& slotOf(int value) const {
        return places[static_cast<std::size_t>(value - places.front().value)];
    }
    qreal yOf(double count) const { return plot.bottom() - count / yMax * plot.height(); }
    // The count the exact chances lead one to expect after this many trials; before the
    // first trial their shape alone, up to four fifths of the height.
    qreal expectedY(int value) const {
        const double chance = chances[static_cast<std::size_t>(value - places.front().value)];
        return trials > 0 ? yOf(trials * chance)
                          : plot.bottom() - chance / topChance * 0.8 * plot.height();
    }
    // A bar's rectangle. Narrow places still get a bar two pixels wide, centred on its value.
    QRectF barOf(const Grid& grid, const Slot& s, engine::OutcomeTally::Counter count) const {
        const qreal gap = w >= 4 ? std::max(grid.pixel(), w * 0.15) : 0;
        const qreal half = std::max(1.0, (s.right - s.left - gap) / 2);
        return grid.box(s.centre() - half, yOf(count), s.centre() + half, plot.bottom());
    }
    // What new counts at the same scale repaint: the bars that grew, and the curve, which
    // only rises, down to the axis, with room for its dots, smoothing and stacked strokes.
    QRect grownArea(const Grid& grid, const std::vector<engine::OutcomeTally::Counter>& was,
                    const std::vector<engine::OutcomeTally::Counter>& now) const {
        QRectF grown;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != was[i])
                grown |= barOf(grid, places[i], now[i]);
        }
        if (exact != nullptr && curveTo > curveFrom) {
            qreal top = plot.bottom();
            for (std::size_t i = curveFrom; i < curveTo; ++i)
                top = std::min(top, expectedY(places[i].value));
            grown |= QRectF(QPointF(places[curveFrom].centre(), top),
                            QPointF(places[curveTo - 1].centre(), plot.bottom()))
                         .adjusted(-5, -5, 5, 3);
        }
        return grown.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    // What a new count can repaint: the plot with its axes, the count numbers beside it and
    // the Best triangle above it.
    QRect liveArea() const {
        const qreal above = std::max<qreal>(10, line / 2 + 1);
        return QRectF(QPointF(0, plot.top() - above),
                      QPointF(plot.right() + 2, plot.bottom() + line / 2 + 1))
            .toAlignedRect();
    }

    QFontMetricsF fm;
    qreal line;
    qreal left;
    QRectF plot;
    bool faces;
    int dice;
    const engine::Distribution* exact;
    double trials;
    std::vector<Slot> places;
    std::vector<double> chances;  // of each place's value, with the exact chances
    std::size_t curveFrom = 0;    // the places the curve runs through, [from, to)
    std::size_t curveTo = 0;
    qreal w = 1;
    double topChance = 0;
    int step = 1;
    double yMax = 1;
};

}  // namespace

// The backdrop changes only with these; a new count alone repaints the plot over it.
struct TOutcomeChart::BackdropKey {
    QSize size;
    qreal dpr = 0;
    QFont font;
    int exercise = -1;
    int dice = 0;
    std::optional<std::int32_t> best;
    std::optional<std::int32_t> safe;
    const engine::Distribution* exact = nullptr;
    bool empty = true;
    bool operator==(const BackdropKey&) const = default;
};

// The counts the counted part was drawn with, and at which scale, over the current backdrop.
struct TOutcomeChart::Counted {
    double yMax = 0;
    int step = 0;
    std::vector<engine::OutcomeTally::Counter> counts;

    // `now` is drawn at the same scale, with no count smaller.
    bool grewInto(const Counted& now) const {
        return yMax == now.yMax && step == now.step &&
               std::equal(now.counts.begin(), now.counts.end(), counts.begin(), counts.end(),
                          std::greater_equal<>());
    }
};

namespace {

TOutcomeChart::BackdropKey KeyOf(const QWidget& widget, const ChartLayout& layout,
                                 const engine::OutcomeTally& tally,
                                 const engine::OutcomeSummary& summary) {
    return {widget.size(),     widget.devicePixelRatioF(),
            widget.font(),     tally.exercise(),
            layout.dice,       summary.best,
            summary.safe,      summary.exact,
            tally.total() == 0};
}

// One 8 x 8 square of the hatching, drawn at the device-pixel ratio; its diagonal runs on
// into the next square, so the squares tile without seams.
QPixmap HatchTile(qreal dpr) {
    const int pixels = qRound(8 * dpr);
    const qreal side = pixels / dpr;
    QPixmap tile(pixels, pixels);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter t(&tile);
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(QPen(kSafeHatch, 1));
    for (qreal shift : {-side, 0.0, side})
        t.drawLine(QPointF(shift, side), QPointF(shift + side, 0));
    return tile;
}

QRectF SafeRegion(const ChartLayout& layout, const Grid& grid, std::int32_t safe) {
    return QRectF(layout.plot.topLeft(),
                  QPointF(grid.snap(layout.slotOf(safe).right), layout.plot.bottom()));
}

// What changes only with the estimates, the exercise or the size: the region up to Safe,
// the texts along the axis and above the plot, and the key.
void PaintBackdrop(QPainter& p, const QWidget& widget, const ChartLayout& layout,
                   const engine::OutcomeTally& tally, const engine::OutcomeSummary& summary,
                   const Grid& grid) {
    const QRectF& plot = layout.plot;
    const qreal line = layout.line;
    const QFontMetricsF& fm = layout.fm;
    QFont bold = widget.font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    p.fillRect(QRectF(QPointF(0, 0), widget.size()), Qt::white);

    // Up to Safe: a light fill under diagonal hatching, tiled from one small square.
    if (summary.safe) {
        const QRectF region = SafeRegion(layout, grid, *summary.safe);
        p.fillRect(region, kSafeFill);
        p.setBrushOrigin(region.topLeft());
        p.fillRect(region, QBrush(HatchTile(grid.dpr())));
        p.setBrushOrigin(0, 0);
    }

    p.setPen(kMuted);
    p.drawText(QRectF(0, line + 6, layout.left + 60, line), Qt::AlignLeft | Qt::AlignVCenter,
               layout.faces ? TOutcomeChart::tr("Throws") : TOutcomeChart::tr("Trials"));

    // Values along the axis, spaced so that their numbers never touch.
    const qreal labelWidth = fm.horizontalAdvance(QString::number(tally.highest())) + 10;
    const int every = layout.faces ? 1 : RoundStep(labelWidth / layout.w, 1);
    p.setPen(kAxis);
    for (const Slot& s : layout.places) {
        if (s.value % every != 0)
            continue;
        const qreal x = grid.snap(s.centre());
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(), plot.bottom() + 5), kAxis);
        p.drawText(QRectF(x - labelWidth / 2, plot.bottom() + 5, labelWidth, line), Qt::AlignCenter,
                   QString::number(s.value));
    }
    const qreal titleTop = plot.bottom() + 5 + line;
    if (layout.faces) {
        for (int die = 1; die <= layout.dice; ++die) {
            const qreal from = layout.places[static_cast<std::size_t>((die - 1) * 6)].left;
            const qreal to = layout.places[static_cast<std::size_t>((die - 1) * 6 + 5)].right;
            p.drawText(QRectF(from, titleTop, to - from, line), Qt::AlignCenter,
                       layout.dice == 1 ? TOutcomeChart::tr("Face")
                                        : TOutcomeChart::tr("Die %1").arg(die));
        }
    } else {
        p.drawText(QRectF(plot.left(), titleTop, plot.width(), line), Qt::AlignCenter,
                   TOutcomeChart::tr("Outcome"));
    }

    // Safe named on the top line, ending at its edge; Best on the second, beside its line.
    p.setFont(bold);
    if (summary.safe) {
        const qreal x = SafeRegion(layout, grid, *summary.safe).right();
        const QString name = QString::fromStdString(summary.safeName);
        const qreal textWidth = boldMetrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x - textWidth, plot.left(), widget.width() - textWidth);
        p.setPen(kSafeText);
        p.drawText(QRectF(at, 2, textWidth, line), Qt::AlignRight | Qt::AlignVCenter, name);
    }
    if (summary.best) {
        const qreal x = layout.slotOf(*summary.best).centre();
        const QString name = QString::fromStdString(summary.bestName);
        const qreal textWidth = boldMetrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x + 8, 0.0, widget.width() - textWidth);
        p.setPen(kBestText);
        p.drawText(QRectF(at, line + 2, textWidth, line), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    p.setFont(widget.font());

    // The key on the last line.
    qreal x = plot.left();
    const qreal keyTop = widget.height() - line - 4;
    const qreal mid = keyTop + line / 2;
    p.fillRect(grid.box(x, mid - 5, x + 10, mid + 5), kBar);
    x += 14;
    const QString counted =
        layout.faces ? TOutcomeChart::tr("throws counted") : TOutcomeChart::tr("trials counted");
    p.setPen(kAxis);
    p.drawText(QRectF(x, keyTop, fm.horizontalAdvance(counted) + 2, line), Qt::AlignVCenter,
               counted);
    x += fm.horizontalAdvance(counted) + 18;
    if (layout.exact != nullptr) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(x, mid), QPointF(x + 18, mid));
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 9, mid), 2.5, 2.5);
        p.restore();
        x += 22;
        const QString expected = layout.trials > 0
                                     ? TOutcomeChart::tr("expected from the exact chances")
                                     : TOutcomeChart::tr("shape of the exact chances");
        p.drawText(QRectF(x, keyTop, fm.horizontalAdvance(expected) + 2, line), Qt::AlignVCenter,
                   expected);
    }

    if (tally.total() == 0) {
        p.setPen(kMuted);
        p.drawText(
            QRectF(plot.left(), plot.top() + line, plot.width(), line), Qt::AlignCenter,
            layout.faces ? TOutcomeChart::tr("No throws yet") : TOutcomeChart::tr("No trials yet"));
    }
}

// A bar for `count` at the place `s`; nothing for no count.
void PaintBar(QPainter& p, const ChartLayout& layout, const Grid& grid, const Slot& s,
              engine::OutcomeTally::Counter count) {
    if (count != 0)
        p.fillRect(layout.barOf(grid, s, count), kBar);
}

std::vector<engine::OutcomeTally::Counter> CountsOf(const ChartLayout& layout,
                                                    const engine::OutcomeTally& tally) {
    std::vector<engine::OutcomeTally::Counter> counts;
    counts.reserve(layout.places.size());
    for (const Slot& s : layout.places) counts.push_back(tally.faceCount(s.die, s.value));
    return counts;
}

// What the counts draw at one scale: the count rules with their numbers and the bars.
void PaintCounted(QPainter& p, const ChartLayout& layout,
                  const std::vector<engine::OutcomeTally::Counter>& counts, const Grid& grid) {
    const QRectF& plot = layout.plot;
    // Count rules and their numbers, which move with the scale; before the first trial the
    // shape of the chances has no count to show.
    if (layout.trials > 0 || layout.exact == nullptr) {
        for (int y = 0; y <= layout.yMax; y += layout.step) {
            const qreal at = grid.snap(layout.yOf(y));
            if (y > 0)
                p.fillRect(grid.box(plot.left(), at, plot.right(), at), kGrid);
            p.setPen(kMuted);
            p.drawText(QRectF(0, at - layout.line / 2, layout.left - 6, layout.line),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
        }
    }
    for (std::size_t i = 0; i < counts.size(); ++i)
        PaintBar(p, layout, grid, layout.places[i], counts[i]);
}

// What moves with every count over the counted part: the curve of the exact chances, the
// axes and the two estimates' marks.
void PaintMarks(QPainter& p, const ChartLayout& layout, const engine::OutcomeSummary& summary,
                const Grid& grid) {
    const QRectF& plot = layout.plot;
    // The exact chances: a black curve through the outcomes that can happen.
    if (layout.exact != nullptr) {
        std::vector<QPointF> points;
        points.reserve(layout.places.size());
        for (std::size_t i = layout.curveFrom; i < layout.curveTo; ++i) {
            const Slot& s = layout.places[i];
            if (layout.exact->count(s.value) != 0)
                points.emplace_back(s.centre(), layout.expectedY(s.value));
        }
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Thin lines take the painter's fast path: one device pixel per stroke, one stroke
        // per device pixel of a logical one, stacked, so the curve is as thick at every
        // device-pixel ratio and costs a fraction of one wide line.
        p.setPen(QPen(Qt::black, 0));
        const int strokes = std::max(1, qRound(grid.dpr()));
        for (int i = 0; i < strokes; ++i) {
            p.drawPolyline(points.data(), static_cast<int>(points.size()));
            p.translate(0, grid.pixel());
        }
        p.translate(0, -strokes * grid.pixel());
        if (layout.w >= 6) {
            p.setBrush(Qt::black);
            p.setPen(Qt::NoPen);
            for (const QPointF& at : points) p.drawEllipse(at, 2.5, 2.5);
        }
        p.restore();
    }

    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), kAxis);

    // Safe: a dashed edge.
    if (summary.safe) {
        const qreal x = SafeRegion(layout, grid, *summary.safe).right();
        for (qreal y = plot.top(); y < plot.bottom(); y += 10)
            p.fillRect(grid.box(x - 1, y, x + 1, std::min(y + 6, plot.bottom())), kSafe);
    }
    // Best: a solid line under a downward triangle.
    if (summary.best) {
        const qreal x = layout.slotOf(*summary.best).centre();
        p.fillRect(grid.box(x - 1, plot.top(), x + 1, plot.bottom()), kBest);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBest);
        const qreal tip = plot.top();
        p.drawPolygon(QPolygonF{QPointF(x - 6, tip - 8), QPointF(x + 6, tip - 8), QPointF(x, tip)});
        p.restore();
    }
}

}  // namespace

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

void TOutcomeChart::changed() {
    if (tally_ == nullptr || summary_ == nullptr || backdropKey_ == nullptr) {
        requested_.reset();
        update();
        return;
    }
    const ChartLayout layout(*this, *tally_, *summary_);
    if (!layout.fits() || !(KeyOf(*this, layout, *tally_, *summary_) == *backdropKey_)) {
        requested_.reset();
        update();
        return;
    }
    auto now =
        std::make_unique<Counted>(Counted{layout.yMax, layout.step, CountsOf(layout, *tally_)});
    if (requested_ != nullptr && requested_->grewInto(*now)) {
        update(layout.grownArea(Grid(devicePixelRatioF()), requested_->counts, now->counts));
    } else {
        update(layout.liveArea());
    }
    requested_ = std::move(now);
}

void TOutcomeChart::paintEvent(QPaintEvent* event) {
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
    const BackdropKey key = KeyOf(*this, layout, *tally_, *summary_);
    if (backdropKey_ == nullptr || !(*backdropKey_ == key)) {
        backdrop_ = QPixmap((QSizeF(size()) * grid.dpr()).toSize());
        backdrop_.setDevicePixelRatio(grid.dpr());
        QPainter b(&backdrop_);
        b.setFont(font());
        PaintBackdrop(b, *this, layout, *tally_, *summary_, grid);
        backdropKey_ = std::make_unique<BackdropKey>(key);
        counted_.reset();
    }
    // The counted part at this scale: made afresh over the backdrop when the scale or the
    // backdrop changed, otherwise only the bars that grew are painted on.
    auto now =
        std::make_unique<Counted>(Counted{layout.yMax, layout.step, CountsOf(layout, *tally_)});
    if (counted_ != nullptr && counted_->grewInto(*now)) {
        QPainter c(&countedPicture_);
        for (std::size_t i = 0; i < now->counts.size(); ++i) {
            if (now->counts[i] != counted_->counts[i])
                PaintBar(c, layout, grid, layout.places[i], now->counts[i]);
        }
    } else {
        countedPicture_ = backdrop_.copy();
        QPainter c(&countedPicture_);
        c.setFont(font());
        PaintCounted(c, layout, now->counts, grid);
    }
    counted_ = std::move(now);

    const QRect area = event->rect();
    p.drawPixmap(area, countedPicture_,
                 QRectF(QPointF(area.topLeft()) * grid.dpr(), QSizeF(area.size()) * grid.dpr()));
    PaintMarks(p, layout, *summary_, grid);
}
