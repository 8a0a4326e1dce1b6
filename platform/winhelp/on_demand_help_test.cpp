// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "on_demand_help.h"

#include "scripted_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Whether a library whose name starts with `name` is loaded into this process.
bool loaded(const QByteArray& name) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" + name);
}

QWidget* shownWindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

// The viewer comes in with the first call for help, and its messages, or the news that it
// cannot come, reach the program's boxes.
class OnDemandHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    dialogs::ScriptedDialogs boxes_;

  private slots:
    void initTestCase() { qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit()); }
    void init() { boxes_.shown.clear(); }

    void theViewerIsLoadedByTheFirstCall() {
        winhelp::OnDemandHelp help(boxes_);
        QVERIFY(!loaded("libQt6Help"));
        QVERIFY(!loaded("libQt6Sql"));
        QVERIFY(help.WinHelp(nullptr, QString(), winhelp::HELP_HELPONHELP, quint32{0}));
        QVERIFY(loaded("libQt6Help"));
        QTRY_VERIFY(shownWindowTitled("How to Use Help - How to Use Help"));
        QVERIFY(boxes_.shown.empty());

        QVERIFY(!help.WinHelp(nullptr, "NOWHERE.HLP", winhelp::HELP_CONTENTS, quint32{0}));
        QCOMPARE(boxes_.texts(), QStringList{"Cannot find the help file NOWHERE.HLP."});
        QCOMPARE(boxes_.shown.front().kind, dialogs::Kind::Error);
        qDeleteAll(QApplication::topLevelWidgets());
    }

    void aViewerThatCannotBeLoadedIsReported() {
        winhelp::OnDemandHelp help(boxes_, ":/winhelp/nowhere.so");
        QVERIFY(!help.WinHelp(nullptr, QString(), winhelp::HELP_HELPONHELP, quint32{0}));
        QCOMPARE(boxes_.texts(),
                 QStringList{"The help viewer cannot be loaded: its module :/winhelp/nowhere.so "
                             "is missing."});
        QCOMPARE(boxes_.shown.front().kind, dialogs::Kind::Error);
    }
};

QTEST_MAIN(OnDemandHelpTest)
#include "on_demand_help_test.moc"
