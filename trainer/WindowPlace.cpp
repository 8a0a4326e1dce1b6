// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

// Clamps the wanted point to the available area of the other widget's screen; with no screen the
// point is used unchanged.
void moveInsideScreen(QWidget& window, const QWidget& other, QPoint at) {
    if (const QScreen* screen = other.screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        // The left edge is applied last, so it wins when the frame is wider than the area.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - frame.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - frame.height())));
    }
    window.move(at);
}
