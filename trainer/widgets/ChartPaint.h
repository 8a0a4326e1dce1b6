// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <cmath>

// What the Outcomes window's pictures share: their colours and edges on whole device pixels.
namespace chart {

// Okabe and Ito's colours, told apart by every kind of colour vision; text in darker
// shades of them so that it stays readable on white.
inline const QColor kBar(112, 112, 112);
inline const QColor kBest(213, 94, 0);
inline const QColor kBestText(163, 63, 0);
inline const QColor kSafe(0, 114, 178);
inline const QColor kSafeText(0, 90, 140);
inline const QColor kSafeFill(86, 180, 233, 56);
inline const QColor kSafeHatch(0, 114, 178, 90);
inline const QColor kPrevious(204, 121, 167, 170);  // the last run, wherever it is drawn
inline const QColor kBand(0, 0, 0, 28);
inline const QColor kGrid(226, 226, 226);
inline const QColor kAxis(64, 64, 64);
inline const QColor kMuted(96, 96, 96);
// This run's share at or below, in the bars' grey, see-through over the hatching.
inline const QColor kShareArea = [] {
    QColor c = kBar;
    c.setAlpha(150);
    return c;
}();

// Between a scale's numbers and its plot, and the ticks along an axis.
inline constexpr qreal kScaleGap = 6;
inline constexpr qreal kTickLength = 4;

// A whole-number step from 1, 2, 5, 10, 20, ... so that about `steps` of them cover `span`.
inline int roundStep(double span, int steps) {
    const double raw = span / steps;
    if (raw <= 1) {
        return 1;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * unit >= raw) {
            return static_cast<int>(m * unit);
        }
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

// Makes `backdrop` a white picture of the widget's size at its device-pixel ratio, kept
// rather than made anew while that size stays.
inline void whiteBackdrop(QPixmap& backdrop, const QWidget& widget) {
    const qreal dpr = widget.devicePixelRatioF();
    const QSize pixels = (QSizeF(widget.size()) * dpr).toSize();
    if (backdrop.size() != pixels || backdrop.devicePixelRatio() != dpr) {
        backdrop = QPixmap(pixels);
        backdrop.setDevicePixelRatio(dpr);
    }
    backdrop.fill(Qt::white);
}

// A note centred on `centre`, on its own white ground so that no mark runs through it.
inline void paintNote(QPainter& p, const QFontMetricsF& fm, QPointF centre, const QString& note) {
    constexpr qreal kNoteMargin = 6;   // beside the text, on each side
    constexpr qreal kNoteLeading = 3;  // above and below it
    const qreal width = fm.horizontalAdvance(note) + 2 * kNoteMargin;
    const qreal height = fm.height() + 2 * kNoteLeading;
    const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
    p.fillRect(box, Qt::white);
    p.setPen(kMuted);
    p.drawText(box, Qt::AlignCenter, note);
}

}  // namespace chart
