// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation with a live Program Manager is tested in progman_bus_test. This test runs
// on an X server of its own (a bus daemon could be autolaunched there) with no bus address.
#include "dde.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Top-level windows on the X server; autolaunching a bus daemon leaves one there.
int windowsOnDisplay() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!xwininfo.waitForFinished(10000)) {
        return -1;
    }
    const auto out = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    if (out.contains(QLatin1String("0 children"))) {
        return 0;
    }
    return out.contains(QLatin1String("child")) ? 1 : -1;
}

}  // namespace

class DdeTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
        QVERIFY(runtime_.isValid());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        QCOMPARE(windowsOnDisplay(), 0);
    }

    void busNames() {
        QCOMPARE(dde::busNameOf(QStringLiteral("ProgMan")), QStringLiteral("org.kubos.progman"));
        QCOMPARE(dde::busNameOf(QStringLiteral("PROGMAN")), QStringLiteral("org.kubos.progman"));
        QCOMPARE(dde::busNameOf(QStringLiteral("My.Server-1")),
                 QStringLiteral("org.kubos.my_server_1"));
        QCOMPARE(dde::busNameOf(QStringLiteral("3d")), QStringLiteral("org.kubos._3d"));
    }

    // No bus is Program Manager not running, and never a reason to start a bus daemon that
    // would outlive the program.
    void noBusMeansNoConversation() {
        QVERIFY(!dde::sessionBus());
        dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
        QVERIFY(!conv.isConnected());
        QVERIFY(conv.DdeService().isEmpty());
        QVERIFY(conv.DdeTopic().isEmpty());
        QVERIFY(!conv.OpenLink());
        QVERIFY(!conv.ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n"), true));
        conv.CloseLink();
        QCOMPARE(windowsOnDisplay(), 0);
    }

    // Without an address, the user's bus is the socket in the runtime folder.
    void userBusInRuntimeFolder() {
        const QString socket = runtime_.filePath(QStringLiteral("bus"));
        QProcess daemon;
        daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"),
             QStringLiteral("--address=unix:path=") + socket, QStringLiteral("--print-address")});
        QVERIFY(daemon.waitForReadyRead(10000));
        const auto bus = dde::sessionBus();
        QVERIFY(bus);
        QVERIFY(bus->isConnected());
        QVERIFY(!bus->baseService().isEmpty());
        daemon.kill();
        daemon.waitForFinished();
    }

    // What a program sets before its application object: the user's bus where there is one,
    // else an address the toolkit's own bus use cannot autolaunch a daemon from.
    void programsNeverAutolaunchABus() {
        QFile::remove(runtime_.filePath(QStringLiteral("bus")));
        dde::neverAutolaunchABus();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(dde::kNoBusAddress));
        QVERIFY(!QDBusConnection::sessionBus().isConnected());
        QCOMPARE(windowsOnDisplay(), 0);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");

        QFile socket(runtime_.filePath(QStringLiteral("bus")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        dde::neverAutolaunchABus();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                 "unix:path=" + QFile::encodeName(socket.fileName()));
        dde::neverAutolaunchABus();  // a set address stays
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                 "unix:path=" + QFile::encodeName(socket.fileName()));
        socket.remove();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

  private:
    QTemporaryDir runtime_;
};

QTEST_GUILESS_MAIN(DdeTest)
#include "dde_test.moc"
