// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;

// The die picture of the MhDice control: a rounded cube seen from above and in front,
// its top showing the face, its left and right sides the two faces next to it.
namespace mhrun {

struct DieLook {
    int value = 1;  // 1 to 6, the face on top
    QColor back{192, 220, 192};
    QColor fill{192, 220, 192};  // the surface the die lies on; its shadow is a shade of it
    QColor top = Qt::white;
    QColor right = Qt::white;
    QColor left{192, 192, 192};
};

// Corners of the cube as drawn within `bounds`.
struct DieGeometry {
    // Top face: back, right, front and left corner.
    QPointF back, right, front, left;
    // Lower corners below right, front and left.
    QPointF rightBottom, frontBottom, leftBottom;
    QRectF shadow;
    // Each face's unit square mapped onto the picture: (0,0) to (1,1).
    QTransform topFace() const;
    QTransform leftFace() const;
    QTransform rightFace() const;
};

DieGeometry dieGeometry(const QRectF& bounds);

// Pip centres of a face in its unit square; empty outside 1 to 6.
QList<QPointF> pipPositions(int value);
constexpr double pipRadius = 0.085;

// The faces shown on the left and right side when `top` is on top; opposite faces add
// up to 7, so neither side shows `top` or 7 - `top`.
int leftSideFace(int top);
int rightSideFace(int top);

QColor pipColour();

void paintDie(QPainter& painter, const QRectF& bounds, const DieLook& look);

}  // namespace mhrun
