// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// render_icon FILE SIZE: writes setup's icon, the installation disk, as a SIZE x SIZE PNG for
// the program file, so the group's Un-Install item does not look like the trainer.
#include "icon_writer.h"

#include <QPainter>

namespace {

void drawDisk(QPainter& p, qreal s) {
    const QRectF body(s * 0.1, s * 0.1, s * 0.8, s * 0.8);
    p.setPen(QPen(QColor(10, 20, 60), s / 40.0));
    p.setBrush(QColor(30, 60, 140));
    p.drawRoundedRect(body, s * 0.05, s * 0.05);
    // The metal shutter at the top, with its window onto the disk.
    const QRectF shutter(s * 0.3, body.top(), s * 0.42, s * 0.26);
    p.setPen(QPen(QColor(90, 90, 90), s / 64.0));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(shutter);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 140));
    p.drawRect(QRectF(s * 0.56, body.top() + s * 0.04, s * 0.09, s * 0.17));
    // The label, with a die on it: the product's own disk.
    const QRectF label(s * 0.2, s * 0.46, s * 0.6, s * 0.4);
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(label, s * 0.03, s * 0.03);
    const qreal d = s * 0.24;
    const QRectF die(label.center().x() - d / 2, label.center().y() - d / 2, d, d);
    p.setPen(QPen(QColor(0, 98, 0), s / 48.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(die, d * 0.18, d * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 98, 0));
    const qreal r = d * 0.1;
    const qreal o = d * 0.27;
    for (const QPointF& at :
         {die.center(), die.center() + QPointF(-o, -o), die.center() + QPointF(o, o)}) {
        p.drawEllipse(at, r, r);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    return icons::writeIconFile(argc, argv, [](QPainter& painter, const QRect& square) {
        drawDisk(painter, square.width());
    });
}
