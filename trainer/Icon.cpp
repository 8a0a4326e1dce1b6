// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icon.h"

#include "painted_icon.h"

#include <QPainter>

#include <algorithm>

QIcon kubosIcon(QList<QSize> sizes) {
    return paintedIcon(
        [](QPainter& p, const QRect& rect, bool) {
            // All measures are shares of the shorter side. At 48 pixels the outline is 2 wide, the
            // margin 3.84 and the face 40.32.
            const qreal s = std::min(rect.width(), rect.height());
            const QRectF face(rect.x() + s * 0.08, rect.y() + s * 0.08, s * 0.84, s * 0.84);
            p.setPen(QPen(QColor(0, 98, 0), s / 24.0));
            p.setBrush(QColor(250, 250, 245));
            p.drawRoundedRect(face, s * 0.16, s * 0.16);
            // Without this the pips would get the face's outline too and grow by half its width.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 98, 0));
            const qreal r = s * 0.075;
            const QPointF c = face.center();
            // The outer pips reach about 0.3 of the side from the centre, within the face's 0.42.
            const qreal d = face.width() * 0.27;
            for (const QPointF& at : {c, c + QPointF(-d, -d), c + QPointF(d, d), c + QPointF(d, -d),
                                      c + QPointF(-d, d)}) {
                p.drawEllipse(at, r, r);
            }
        },
        std::move(sizes));
}
