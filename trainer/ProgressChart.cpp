// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressChart.h"

#include "LocalFigures.h"
#include "widgets/ChartPaint.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// Paints one exercise's runs as two stacked panels that share the run number as their horizontal
// axis. Each repaint rebuilds everything from the stored runs: counts become shares, the shares
// settle how far each panel's scale reaches, and one routine then draws both panels. That routine
// knows nothing of runs or exercises; it gets series of shares, a scale and named levels, and
// draws the series in the order given, so a later one covers an earlier one. New runs arrive
// through the setter, which stores them and asks for a repaint.
struct Series {
    QColor colour;
    std::vector<double> values;
    bool dots = false;
};

// A panel of shares from 0 % to 100 % (or from `floor`) against the run number.
void drawPanel(QPainter& p, const QRectF& area, const QString& title, double floor, double ceiling,
               const std::vector<Series>& series,
               const std::vector<std::pair<double, QString>>& rules, std::size_t runs) {
    // One text line above the plot is kept for the title and one below it for the run count, which
    // is why two line heights come off the area.
    const QFontMetricsF metrics(p.font());
    const qreal labelWidth = metrics.horizontalAdvance(QStringLiteral("100 %")) + 6;
    const QRectF plot(area.left() + labelWidth, area.top() + metrics.height() + 4,
                      area.width() - labelWidth - 8, area.height() - metrics.height() * 2 - 8);
    p.setPen(chart::kAxis);
    p.drawText(QPointF(area.left(), area.top() + metrics.ascent()), title);
    // Screen y grows downwards, so the height is taken from the bottom: on a scale from 0.5 to 1,
    // a share of 0.75 lies halfway up. The ceiling must be above the floor, or this divides by
    // zero.
    const auto yOf = [&](double share) {
        return plot.bottom() -
               (std::clamp(share, floor, ceiling) - floor) / (ceiling - floor) * plot.height();
    };
    // With 5 runs, run 0 lies at the left edge, run 2 in the middle and run 4 at the right edge. A
    // single run goes to the centre, since runs - 1 would be a division by zero.
    const auto xOf = [&](std::size_t i) {
        return runs <= 1 ? plot.center().x()
                         : plot.left() + plot.width() * static_cast<double>(i) /
                                             static_cast<double>(runs - 1);
    };
    // A scale from 0.4 to 1 gets lines at 40 %, 70 % and 100 %.
    for (double tick : {floor, (floor + ceiling) / 2, ceiling}) {
        p.setPen(chart::kGrid);
        p.drawLine(QPointF(plot.left(), yOf(tick)), QPointF(plot.right(), yOf(tick)));
        p.setPen(chart::kMuted);
        p.drawText(
            QRectF(area.left(), yOf(tick) - metrics.height() / 2, labelWidth - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter,
            localFigures(QStringLiteral("%1 %").arg(tick * 100, 0, 'g', 3).toStdString()));
    }
    // The upper rule's name above it, the lower one's below, at the right end.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& [share, name] = rules[i];
        p.setPen(QPen(chart::kAxis, 1, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), yOf(share)), QPointF(plot.right(), yOf(share)));
        const qreal width = metrics.horizontalAdvance(name);
        const qreal y = i + 1 == rules.size() ? yOf(share) - 3 : yOf(share) + metrics.ascent() + 1;
        p.drawText(QPointF(plot.right() - width - 4, y), name);
    }
    for (const Series& s : series) {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(s.values.size()));
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            points << QPointF(xOf(i), yOf(s.values[i]));
        }
        // Many runs are drawn thin and square, so thousands still draw in a moment.
        const bool many = s.values.size() > 200;
        // Squares are filled directly, without pen or brush, while the round dots need the outline
        // switched off.
        if (s.dots) {
            const qreal r = many ? 1.5 : 2.5;
            for (const QPointF& at : points) {
                if (many) {
                    p.fillRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), s.colour);
                } else {
                    p.setPen(Qt::NoPen);
                    p.setBrush(s.colour);
                    p.drawEllipse(at, r, r);
                }
            }
        } else {
            // A pen of width 0 is drawn one pixel wide whatever the scale.
            p.setPen(QPen(s.colour, many ? 0 : 2));
            p.setBrush(Qt::NoBrush);
            // A polyline through one point would show nothing.
            if (points.size() == 1) {
                // One run: its chance as a short rule through its dot.
                const QPointF at = points.front();
                p.drawLine(at - QPointF(24, 0), at + QPointF(24, 0));
            } else {
                p.drawPolyline(points);
            }
        }
    }
    p.setPen(chart::kMuted);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
               Qt::AlignCenter,
               runs == 1 ? QObject::tr("one run")
                         : QObject::tr("%1 runs, oldest first").arg(static_cast<int>(runs)));
}

}  // namespace

TProgressChart::TProgressChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TProgressChart::setRuns(std::vector<history::RecordedRun> runs, bool exactChances) {
    runs_ = std::move(runs);
    exact_ = exactChances;
    // Only schedules the repaint; several calls in a row may end in one.
    update();
}

void TProgressChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The same limit of 200 runs as in drawPanel: smoothing stops where the dots turn into
    // squares.
    p.setRenderHint(QPainter::Antialiasing, runs_.size() <= 200);
    Series held{chart::kSafe, {}, true};
    Series safeChance{chart::kSafeText, {}, false};
    Series right{chart::kBest, {}, true};
    Series bestChance{chart::kBestText, {}, false};
    Series likeliest{chart::kMuted, {}, false};
    for (const history::RecordedRun& run : runs_) {
        held.values.push_back(static_cast<double>(run.safeRight) / run.trials);
        right.values.push_back(static_cast<double>(run.bestRight) / run.trials);
        safeChance.values.push_back(run.safeChance);
        bestChance.values.push_back(run.bestChance);
        likeliest.values.push_back(run.likeliestChance);
    }
    const QRectF all = QRectF(rect()).adjusted(6, 4, -4, -4);
    const QRectF top(all.left(), all.top(), all.width(), all.height() * 0.58);
    const QRectF bottom(all.left(), top.bottom() + 6, all.width(), all.bottom() - top.bottom() - 6);
    std::vector<Series> safe{held};
    std::vector<Series> best{right};
    std::vector<std::pair<double, QString>> levels;
    // The chance lines go in front of the dots in the list, so the dots are painted over them.
    // Left out here, the chances also have no say in the scales worked out below.
    if (exact_) {
        safe.insert(safe.begin(), safeChance);
        best.insert(best.begin(), likeliest);
        best.insert(best.begin(), bestChance);
        levels = {{0.9, tr("9 in 10")}, {0.95, tr("19 in 20")}};
    }
    // Down to 50 %, or lower where a run held less often.
    double floor = 0.5;
    // A run that held 43 % of the time brings the floor to 0.4, while one at 85 % leaves it at
    // 0.5.
    for (const Series& series : safe) {
        for (double v : series.values) {
            floor = std::min(floor, std::floor(v * 10) / 10);
        }
    }
    // Best's chances are small: up to the next tenth above the highest share.
    double ceiling = 0.1;
    // A highest share of 0.11 gives a ceiling of 0.2. Starting at 0.1 keeps the scale above zero
    // height when Best was never right.
    for (const Series& series : best) {
        for (double v : series.values) {
            ceiling = std::max(ceiling, std::min(1.0, std::ceil(v * 10) / 10));
        }
    }
    drawPanel(p, top,
              exact_ ? tr("Safe held (dots) and the exact chance of the Safe chosen (line)")
                     : tr("Safe held (dots)"),
              floor, 1.0, safe, levels, runs_.size());
    drawPanel(p, bottom,
              exact_ ? tr("Best right (dots), its exact chance (line) and the most likely "
                          "outcome's (grey)")
                     : tr("Best right (dots)"),
              0, ceiling, best, {}, runs_.size());
}
