// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_writer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace icons {

// Runs an icon program from its arguments to its exit status: checks them, sets up Qt, lets draw
// paint into an in-memory image and saves that as PNG. The argument count is checked first, so
// argv[1] and argv[2] exist in all that follows.
int writeIconFile(int argc, char* argv[],
                  const std::function<void(QPainter&, const QRect&)>& draw) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE SIZE\n", argc > 0 ? argv[0] : "render_icon");
        return 2;
    }
    // Built and run on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must come before QGuiApplication, whose constructor picks the platform; a value already
        // set is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: '%s' is no icon size\n", argv[0], argv[2]);
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter, so painting is complete before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, image.rect());
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

}  // namespace icons
