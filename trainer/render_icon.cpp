// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// render_icon FILE SIZE: writes the trainer's icon as a SIZE x SIZE PNG, for the program files
// and the desktop's icon theme, so launchers show the same die the windows do.
#include "Icon.h"
#include "icon_writer.h"

#include <QPainter>

int main(int argc, char* argv[]) {
    return icons::writeIconFile(argc, argv, [](QPainter& painter, const QRect& square) {
        kubosIcon().paint(&painter, square);
    });
}
