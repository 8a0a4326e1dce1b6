// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A control failure while the program runs shows its box and ends only that event.
#include "Application.h"

#include "dice.h"
#include "scripted_dialogs.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
dialogs::ScriptedDialogs boxes;
}

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void aRefusedPropertyShowsItsBoxAndTheLoopGoesOn() {
        boxes = {};
        QWidget table;
        TMhDice die(&table);
        bool after = false;
        // A face the die cannot show, set from inside a timer event.
        QTimer::singleShot(0, &table, [&] {
            die.setValue(9);
            after = true;
        });
        QTimer::singleShot(0, &table, [&] { die.setValue(4); });
        QTRY_COMPARE(die.Value(), 4);
        QVERIFY(!after);
        QCOMPARE(boxes.texts(), QStringList{"Error setting property at index #16"});
        QCOMPARE(boxes.shown.back().kind, dialogs::Kind::Error);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv, boxes);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Application_test.moc"
