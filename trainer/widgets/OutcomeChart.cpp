#include "OutcomeChart.h"

#include "outcome_summary.h"
#include "outcome_tally.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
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

}  // namespace

TOutcomeChart::TOutcomeChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TOutcomeChart::setPicture(const engine::OutcomeTally* tally,
                               const engine::OutcomeSummary* summary) {
    tally_ = tally;
    summary_ = summary;
    update();
}

void TOutcomeChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (tally_ == nullptr || summary_ == nullptr)
        return;
    const engine::OutcomeTally& tally = *tally_;
    const engine::OutcomeSummary& summary = *summary_;
    const Grid grid(devicePixelRatioF());
    const QFontMetricsF fm(font());
    const qreal line = fm.height();
    const bool faces = tally.exercise() == 0;
    const int dice = faces ? std::max(tally.dice(), 1) : 1;

    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    const qreal left = fm.horizontalAdvance(QStringLiteral("00000")) + 8;
    const QRectF plot(QPointF(left, 2 * line + 10),
                      QPointF(width() - 12.0, height() - 3 * line - 16));
    if (plot.width() < 20 || plot.height() < 20)
        return;

    // The places, one per value; in exercise 0 a group of six faces per die with a gap.
    std::vector<Slot> places;
    const int values = tally.highest() - tally.lowest() + 1;
    const int columns = faces ? dice * 6 + (dice - 1) : values;
    const qreal w = plot.width() / columns;
    for (int die = 1; die <= dice; ++die) {
        for (int v = tally.lowest(); v <= tally.highest(); ++v) {
            const int column = faces ? (die - 1) * 7 + (v - 1) : v - tally.lowest();
            places.push_back({v, die, plot.left() + column * w, plot.left() + (column + 1) * w});
        }
    }

    // The counts the exact chances lead one to expect after this many trials; before the
    // first trial their shape alone, up to four fifths of the height.
    const engine::Distribution* exact = summary.exact;
    const qreal trials = tally.total();
    double topChance = 0;
    if (exact != nullptr) {
        for (const Slot& s : places) topChance = std::max(topChance, exact->probability(s.value));
    }
    engine::OutcomeTally::Counter topCount = 0;
    for (const Slot& s : places) topCount = std::max(topCount, tally.faceCount(s.die, s.value));
    const double highest = std::max({1.0, static_cast<double>(topCount), trials * topChance});
    const int step = RoundStep(highest, 4);
    const double yMax = std::ceil(highest / step) * step;
    auto yOf = [&](double count) { return plot.bottom() - count / yMax * plot.height(); };
    auto expectedY = [&](int v) {
        const double chance = exact->probability(v);
        return trials > 0 ? yOf(trials * chance)
                          : plot.bottom() - chance / topChance * 0.8 * plot.height();
    };

    // Up to Safe: a light fill under diagonal hatching.
    const auto slotOf = [&](int v) { return places[static_cast<std::size_t>(v - tally.lowest())]; };
    std::optional<qreal> safeEdge;
    if (summary.safe) {
        safeEdge = grid.snap(slotOf(*summary.safe).right);
        const QRectF region(plot.topLeft(), QPointF(*safeEdge, plot.bottom()));
        p.fillRect(region, kSafeFill);
        p.save();
        p.setClipRect(region);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kSafeHatch, 1));
        for (qreal x = region.left() - region.height(); x < region.right(); x += 8)
            p.drawLine(QPointF(x, region.bottom()), QPointF(x + region.height(), region.top()));
        p.restore();
    }

    // Count rules and their numbers.
    p.setFont(font());
    if (trials > 0 || exact == nullptr) {
        for (int y = 0; y <= yMax; y += step) {
            const qreal at = grid.snap(yOf(y));
            if (y > 0)
                p.fillRect(grid.box(plot.left(), at, plot.right(), at), kGrid);
            p.setPen(kMuted);
            p.drawText(QRectF(0, at - line / 2, left - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(y));
        }
    }
    p.setPen(kMuted);
    p.drawText(QRectF(0, line + 6, left + 60, line), Qt::AlignLeft | Qt::AlignVCenter,
               faces ? tr("Throws") : tr("Trials"));

    // The bars.
    const qreal gap = w >= 4 ? std::max(grid.pixel(), w * 0.15) : 0;
    for (const Slot& s : places) {
        const auto count = tally.faceCount(s.die, s.value);
        if (count == 0)
            continue;
        // Narrow slots still get a bar two pixels wide, centred on its value.
        const qreal half = std::max(1.0, (s.right - s.left - gap) / 2);
        p.fillRect(grid.box(s.centre() - half, yOf(count), s.centre() + half, plot.bottom()), kBar);
    }

    // The exact chances: a black curve through the outcomes that can happen.
    if (exact != nullptr) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath curve;
        bool started = false;
        for (const Slot& s : places) {
            if (exact->count(s.value) == 0)
                continue;
            const QPointF at(s.centre(), expectedY(s.value));
            if (started) {
                curve.lineTo(at);
            } else {
                curve.moveTo(at);
                started = true;
            }
        }
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPath(curve);
        if (w >= 6) {
            p.setBrush(Qt::black);
            p.setPen(Qt::NoPen);
            for (const Slot& s : places) {
                if (exact->count(s.value) != 0)
                    p.drawEllipse(QPointF(s.centre(), expectedY(s.value)), 2.5, 2.5);
            }
        }
        p.restore();
    }

    // Axes.
    p.fillRect(grid.box(plot.left(), plot.bottom(), plot.right(), plot.bottom() + 1), kAxis);
    p.fillRect(grid.box(plot.left() - 1, plot.top(), plot.left(), plot.bottom() + 1), kAxis);

    // Values along the axis, spaced so that their numbers never touch.
    const qreal labelWidth = fm.horizontalAdvance(QString::number(tally.highest())) + 10;
    const int every = faces ? 1 : RoundStep(labelWidth / w, 1);
    p.setPen(kAxis);
    for (const Slot& s : places) {
        if (s.value % every != 0)
            continue;
        const qreal x = grid.snap(s.centre());
        p.fillRect(grid.box(x, plot.bottom() + 1, x + grid.pixel(), plot.bottom() + 5), kAxis);
        p.drawText(QRectF(x - labelWidth / 2, plot.bottom() + 5, labelWidth, line), Qt::AlignCenter,
                   QString::number(s.value));
    }
    const qreal titleTop = plot.bottom() + 5 + line;
    if (faces) {
        for (int die = 1; die <= dice; ++die) {
            const qreal from = places[static_cast<std::size_t>((die - 1) * 6)].left;
            const qreal to = places[static_cast<std::size_t>((die - 1) * 6 + 5)].right;
            p.drawText(QRectF(from, titleTop, to - from, line), Qt::AlignCenter,
                       dice == 1 ? tr("Face") : tr("Die %1").arg(die));
        }
    } else {
        p.drawText(QRectF(plot.left(), titleTop, plot.width(), line), Qt::AlignCenter,
                   tr("Outcome"));
    }

    // Safe: a dashed edge, named on the top line at its right.
    if (safeEdge) {
        const qreal x = *safeEdge;
        for (qreal y = plot.top(); y < plot.bottom(); y += 10)
            p.fillRect(grid.box(x - 1, y, x + 1, std::min(y + 6, plot.bottom())), kSafe);
        const QString name = QString::fromStdString(summary.safeName);
        const qreal textWidth = boldMetrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x - textWidth, plot.left(), width() - textWidth);
        p.setFont(bold);
        p.setPen(kSafeText);
        p.drawText(QRectF(at, 2, textWidth, line), Qt::AlignRight | Qt::AlignVCenter, name);
        p.setFont(font());
    }

    // Best: a solid line under a downward triangle, named on the second line.
    if (summary.best) {
        const qreal x = slotOf(*summary.best).centre();
        p.fillRect(grid.box(x - 1, plot.top(), x + 1, plot.bottom()), kBest);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBest);
        const qreal tip = plot.top();
        p.drawPolygon(QPolygonF{QPointF(x - 6, tip - 8), QPointF(x + 6, tip - 8), QPointF(x, tip)});
        p.restore();
        const QString name = QString::fromStdString(summary.bestName);
        const qreal textWidth = boldMetrics.horizontalAdvance(name) + 4;
        const qreal at = std::clamp(x + 8, 0.0, width() - textWidth);
        p.setFont(bold);
        p.setPen(kBestText);
        p.drawText(QRectF(at, line + 2, textWidth, line), Qt::AlignLeft | Qt::AlignVCenter, name);
        p.setFont(font());
    }

    // The key on the last line.
    qreal x = plot.left();
    const qreal keyTop = height() - line - 4;
    const qreal mid = keyTop + line / 2;
    p.fillRect(grid.box(x, mid - 5, x + 10, mid + 5), kBar);
    x += 14;
    const QString counted = faces ? tr("throws counted") : tr("trials counted");
    p.setPen(kAxis);
    p.drawText(QRectF(x, keyTop, fm.horizontalAdvance(counted) + 2, line), Qt::AlignVCenter,
               counted);
    x += fm.horizontalAdvance(counted) + 18;
    if (exact != nullptr) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(x, mid), QPointF(x + 18, mid));
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 9, mid), 2.5, 2.5);
        p.restore();
        x += 22;
        const QString expected =
            trials > 0 ? tr("expected from the exact chances") : tr("shape of the exact chances");
        p.drawText(QRectF(x, keyTop, fm.horizontalAdvance(expected) + 2, line), Qt::AlignVCenter,
                   expected);
    }

    if (tally.total() == 0) {
        p.setPen(kMuted);
        p.drawText(QRectF(plot.left(), plot.top() + line, plot.width(), line), Qt::AlignCenter,
                   faces ? tr("No throws yet") : tr("No trials yet"));
    }
}
