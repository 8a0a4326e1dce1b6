// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DiceTable.h"

#include <QPainter>

namespace {

const QColor kTableGreen(192, 220, 192);
const QColor kRimGreen(0, 98, 0);
const QColor kOlive(128, 128, 0);

// The old shapes draw their outline inside their bounds.
QRectF inside(const QRectF& r, qreal penWidth) {
    // Moves each edge in by half the pen. The rim, 280 by 119 at (-11, 32) with a pen of 4,
    // becomes 276 by 115 at (-9, 34).
    const qreal half = penWidth / 2;
    return r.adjusted(half, half, -half, -half);
}

// The shapes, over the panel's bevels, clipped to the inside of them.
void paintShapes(QPainter& p, QRect inner) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(inner);

    // ShapeShadow
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(inside(QRectF(-16, 131, 270, 119), 1));

    // ShapeLeg1, ShapeLeg3, Shapeleg4, ShapeLeg2
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kOlive);
    const QRectF legs[] = {
        {19, 88, 8, 105}, {157, 136, 9, 105}, {249, 88, 9, 105}, {125, 60, 9, 105}};
    for (const QRectF& leg : legs) {
        p.drawRoundedRect(inside(leg, 1), 3, 3);
    }

    // ShapeRim, a 4-pixel green outline around the table's green. The top covers all of it but
    // the band below the top's edge, so a filled ellipse draws the same at a third of the cost
    // of stroking the outline.
    p.setPen(Qt::NoPen);
    p.setBrush(kRimGreen);
    p.drawEllipse(QRectF(-11, 32, 280, 119));

    // Shapetop
    p.setBrush(kTableGreen);
    p.drawEllipse(QRectF(-11, 28, 280, 119));
}

}  // namespace

TDiceTable::TDiceTable(QWidget* parent) : TPanel(parent, Bevel::Lowered, Bevel::Raised) {
    setBackground(QColor(192, 192, 192));
}

QImage TDiceTable::drawTable(const Look& look) {
    // The image has device pixels; the ratio set next lets the painting below use logical
    // coordinates.
    QImage image(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.pixelRatio);
    image.fill(look.background);
    QPainter p(&image);
    const QRect whole(QPoint(0, 0), look.size);
    paintBevels(p, whole, look.outer, look.inner);
    const int bevel = bevelWidth(look.outer, look.inner);
    paintShapes(p, whole.adjusted(bevel, bevel, -bevel, -bevel));
    return image;
}

TDiceTable::Look TDiceTable::look() const {
    return {size(), outerBevel(), innerBevel(), palette().color(QPalette::Window),
            devicePixelRatioF()};
}

const QImage& TDiceTable::picture() {
    if (const Look now = look(); picture_.isNull() || now != drawn_) {
        picture_ = drawTable(now);
        drawn_ = now;
    }
    return picture_;
}

void TDiceTable::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(QPoint(0, 0), picture());
}
