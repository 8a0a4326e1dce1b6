// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_show.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

// The step runs once, after the window is shown and before it is first drawn, without the
// window ever being given the focus.
class FirstShowTest : public QObject {
    Q_OBJECT

    struct Window : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    };

  private slots:
    void runsOnceBeforeTheFirstDrawingWithoutFocus() {
        Window window;
        window.resize(120, 80);
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        int steps = 0;
        int paintsBefore = -1;
        frames::runOnFirstShow(window, [&] {
            ++steps;
            paintsBefore = window.paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(steps, 0);
        window.show();
        QTRY_COMPARE(steps, 1);
        QCOMPARE(paintsBefore, 0);
        QTRY_VERIFY(window.paints > 0);
        // The offscreen platform fakes the focus; on X without a window manager none comes.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QVERIFY(!window.isActiveWindow());
        }

        window.hide();
        window.show();
        QTRY_VERIFY(window.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(steps, 1);
    }
};

QTEST_MAIN(FirstShowTest)
#include "first_show_test.moc"
