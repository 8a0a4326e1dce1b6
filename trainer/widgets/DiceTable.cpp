#include "DiceTable.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kTableGreen(192, 220, 192);
const QColor kRimGreen(0, 98, 0);
const QColor kOlive(128, 128, 0);

// The old shapes draw their outline inside their bounds.
QRectF inside(const QRectF& r, qreal penWidth) {
    const qreal half = penWidth / 2;
    return r.adjusted(half, half, -half, -half);
}

}  // namespace

TDiceTable::TDiceTable(QWidget* parent) : TPanel(parent, Bevel::Lowered, Bevel::Raised) {
    setBackground(QColor(192, 192, 192));
}

void TDiceTable::paintEvent(QPaintEvent* event) {
    TPanel::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect().adjusted(bevelWidth(), bevelWidth(), -bevelWidth(), -bevelWidth()));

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

    // ShapeRim
    p.setPen(QPen(kRimGreen, 4));
    p.setBrush(kTableGreen);
    p.drawEllipse(inside(QRectF(-11, 32, 280, 119), 4));

    // Shapetop
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-11, 28, 280, 119));
}
