// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "die_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace mhrun {
namespace {

// Proportions of the cube against its width: depth of the top face, height of the sides.
constexpr double topDepth = 0.30;
constexpr double sideHeight = 0.52;
// Room kept below the cube when it is sized. It counts towards the total height but moves no
// corner.
constexpr double shadowDepth = 0.07;

// Maps (0,0) to origin, (1,0) to xEnd and (0,1) to yEnd. The fourth corner follows as xEnd + yEnd
// - origin, so a face has to be a parallelogram.
QTransform unitSquareOnto(QPointF origin, QPointF xEnd, QPointF yEnd) {
    const QPointF x = xEnd - origin;
    const QPointF y = yEnd - origin;
    return QTransform(x.x(), x.y(), y.x(), y.y(), origin.x(), origin.y());
}

// A face as a rounded square within its own plane, a little inside its edges.
QPainterPath facePath(const QTransform& face) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0.035, 0.035, 0.93, 0.93), 0.14, 0.14);
    return face.map(path);
}

// Leaves the painter with no pen and the pip brush, so callers must set their own again. A value
// outside 1 to 6 gives a blank face.
void paintFace(QPainter& painter, const QTransform& face, const QBrush& brush, int value) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(facePath(face));
    painter.setBrush(pipColour());
    // A lone pip is drawn larger, at 1.45 times the usual radius.
    const double r = value == 1 ? pipRadius * 1.45 : pipRadius;
    for (const QPointF& centre : pipPositions(value)) {
        QPainterPath pip;
        pip.addEllipse(centre, r, r);
        painter.drawPath(face.map(pip));
    }
}

// The factors are QColor percentages: 100 keeps the colour, 118 divides its brightness by 1.18.
QLinearGradient shade(QPointF from, QPointF to, const QColor& colour, int darkerFrom,
                      int darkerTo) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, colour.darker(darkerFrom));
    gradient.setColorAt(1, colour.darker(darkerTo));
    return gradient;
}

}  // namespace

QTransform DieGeometry::topFace() const {
    return unitSquareOnto(back, right, left);
}
QTransform DieGeometry::leftFace() const {
    return unitSquareOnto(left, front, leftBottom);
}
QTransform DieGeometry::rightFace() const {
    return unitSquareOnto(front, right, frontBottom);
}

// The shorter side sets the size and the die is centred in the bounds. For a side of 100, the
// width is 94 / 1.19, about 79, the depth 23.7 and the side height 41.1, which with the shadow's
// room makes a total of 94 and leaves 3 free above and below.
DieGeometry dieGeometry(const QRectF& bounds) {
    const double side = std::min(bounds.width(), bounds.height());
    // Cube, rounded edge and shadow fit the square with a little air.
    const double width = side * 0.94 / (2 * topDepth + sideHeight + shadowDepth);
    const double w = std::min(width, side * 0.9);
    const double depth = w * topDepth;
    const double height = w * sideHeight;
    const double total = 2 * depth + height + w * shadowDepth;
    const QPointF origin(bounds.center().x(), bounds.center().y() - total / 2);

    DieGeometry g;
    g.back = origin;
    g.right = origin + QPointF(w / 2, depth);
    g.front = origin + QPointF(0, 2 * depth);
    g.left = origin + QPointF(-w / 2, depth);
    g.rightBottom = g.right + QPointF(0, height);
    g.frontBottom = g.front + QPointF(0, height);
    g.leftBottom = g.left + QPointF(0, height);
    // Starts a little left of the cube and ends further out on the right, by 0.06 and 0.10 of the
    // width, so the shadow leans to the right.
    g.shadow = QRectF(g.leftBottom.x() - w * 0.06, g.leftBottom.y() - w * 0.08, w * 1.16,
                      g.frontBottom.y() - g.leftBottom.y() + w * 0.16);
    return g;
}

// Centres are in unit face coordinates, with y growing towards the face's yEnd corner.
QList<QPointF> pipPositions(int value) {
    constexpr double lo = 0.25, mid = 0.5, hi = 0.75;
    switch (value) {
        case 1:
            return {{mid, mid}};
        case 2:
            return {{lo, lo}, {hi, hi}};
        case 3:
            return {{lo, lo}, {mid, mid}, {hi, hi}};
        case 4:
            return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
        case 5:
            return {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
        case 6:
            return {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
        default:
            return {};
    }
}

namespace {
// For each top face, two faces that meet it and each other at the front corner.
constexpr std::array<std::array<int, 2>, 7> sides{
    {{0, 0}, {2, 3}, {3, 1}, {1, 2}, {5, 1}, {4, 6}, {5, 4}}};
}  // namespace

// The range check comes before the table lookup. Other values return 0, which paints a side
// without pips; a top of 1 gives 2 here and 3 on the right.
int leftSideFace(int top) {
    return top >= 1 && top <= 6 ? sides[top][0] : 0;
}
int rightSideFace(int top) {
    return top >= 1 && top <= 6 ? sides[top][1] : 0;
}

QColor pipColour() {
    return QColor(28, 28, 32);
}

void paintDie(QPainter& painter, const QRectF& bounds, const DieLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const DieGeometry g = dieGeometry(bounds);
    // Recovers the cube's width from its outer corners, as the geometry doesn't carry it.
    const double w = g.right.x() - g.left.x();

    // Shadow on the surface the die lies on.
    QRadialGradient shadow(g.shadow.center(), g.shadow.width() / 2);
    QColor dark = look.fill.darker(170);
    shadow.setColorAt(0, dark);
    // Fades to the same colour at zero alpha, so the rim blends into the surface without a tint.
    dark.setAlpha(0);
    shadow.setColorAt(1, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(g.shadow);

    // The cube's outline, its corners rounded by a thick round-joined pen; this colour
    // also shows in the rounded edges between the faces.
    QPolygonF outline{{g.back, g.right, g.rightBottom, g.frontBottom, g.leftBottom, g.left}};
    // Half of this pen's width falls outside the corners, so the painted cube is slightly larger
    // than its geometry.
    QPen edge(look.left.darker(122), w * 0.05);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    painter.setBrush(look.left.darker(110));
    painter.drawPolygon(outline);

    QLinearGradient top(g.back, g.front);
    top.setColorAt(0, look.top.lighter(103));
    top.setColorAt(1, look.top);
    // The faces must follow the outline, whose fill would otherwise cover them. Each is inset by
    // 0.035 of its plane, which leaves the edge colour showing between them.
    paintFace(painter, g.topFace(), top, look.value);
    paintFace(painter, g.leftFace(), shade(g.left, g.leftBottom, look.left, 100, 118),
              leftSideFace(look.value));
    paintFace(painter, g.rightFace(), shade(g.front, g.frontBottom, look.right, 106, 122),
              rightSideFace(look.value));
    painter.restore();
}

}  // namespace mhrun
