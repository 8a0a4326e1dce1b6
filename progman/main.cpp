// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// progman: Program Manager's DDE service on the session bus, started by bus activation.
#include "dde.h"
#include "progman_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>

// Sets up the Program Manager service on the session bus and runs until that bus goes away. The
// steps are ordered: the menu folders and the connection are checked first, then the service
// object is registered, and the bus name is claimed last, so a client that sees the name finds the
// object behind it. Failure at any of these steps prints a reason and exits with 1, which includes
// a second instance finding the name taken. A timer then checks the connection every two seconds
// and ends the program with 0 once it is lost.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const auto folders = progman::MenuFolders::fromEnvironment();
    if (!folders) {
        std::fprintf(stderr,
                     "progman: HOME is not set (nor XDG_DATA_HOME and XDG_CONFIG_HOME), so the "
                     "desktop menu has no folder to keep groups in\n");
        return 1;
    }
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "progman: no session bus\n");
        return 1;
    }
    const auto viewer = QCoreApplication::applicationDirPath() + QStringLiteral("/winhelp");
    ProgManService service(bus, *folders, viewer.toStdString());
    if (!bus.registerObject(QString::fromLatin1(dde::kObjectPath), &service,
                            QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "progman: cannot register %s\n", dde::kObjectPath);
        return 1;
    }
    const QString name = dde::busNameOf(QStringLiteral("ProgMan"));
    if (!bus.registerService(name)) {
        std::fprintf(stderr, "progman: %s is taken\n", qPrintable(name));
        return 1;
    }
    // A session that ends takes its Program Manager with it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&bus] {
        if (!bus.isConnected()) {
            QCoreApplication::exit(0);
        }
    });
    watch.start(2000);
    return app.exec();
}
