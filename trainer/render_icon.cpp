// render_icon FILE SIZE: writes the trainer's icon as a SIZE x SIZE PNG, for the program files
// and the desktop's icon theme, so launchers show the same die the windows do.
#include "Icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon FILE SIZE\n");
        return 2;
    }
    // Built and run on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || size < 16 || size > 1024) {
        std::fprintf(stderr, "render_icon: '%s' is no icon size\n", argv[2]);
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        kubosIcon().paint(&painter, image.rect());
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
