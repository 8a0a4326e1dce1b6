// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixed_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// Asks each window for a state as a frame's button does: on its QWindow, not the widget.
class FixedWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this slot once before the others. The guard watches for show events through the
    // application, so it has to be in place before a test shows its window.
    void initTestCase() { frames::keepFixedWindowsNormal(*qApp); }

    void statesAsked_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<Qt::WindowStates>("asked");
        QTest::addColumn<Qt::WindowStates>("kept");
        QTest::newRow("fixed, maximised")
            << true << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("fixed, full screen") << true << Qt::WindowStates(Qt::WindowFullScreen)
                                            << Qt::WindowStates(Qt::WindowNoState);
        // Just the maximised and full screen bits are masked out: minimised with maximised leaves
        // minimised, not the normal state.
        QTest::newRow("fixed, minimised and maximised")
            << true << (Qt::WindowMinimized | Qt::WindowMaximized)
            << Qt::WindowStates(Qt::WindowMinimized);
        QTest::newRow("fixed, minimised") << true << Qt::WindowStates(Qt::WindowMinimized)
                                          << Qt::WindowStates(Qt::WindowMinimized);
        // The counterpart: a window whose limits differ keeps what it was asked for.
        QTest::newRow("sizeable, maximised") << false << Qt::WindowStates(Qt::WindowMaximized)
                                             << Qt::WindowStates(Qt::WindowMaximized);
    }

    void statesAsked() {
        QFETCH(bool, fixed);
        QFETCH(Qt::WindowStates, asked);
        QFETCH(Qt::WindowStates, kept);
        QWidget window;
        if (fixed) {
            // setFixedSize makes the minimum and maximum size equal, which is what the guard
            // compares; resize below leaves them apart.
            window.setFixedSize(200, 100);
        } else {
            window.resize(200, 100);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.windowHandle()->setWindowStates(asked);
        // Compared without waiting, because the undo runs inside the state change signal when the
        // platform isn't Wayland.
        QCOMPARE(window.windowHandle()->windowStates(), kept);
        if (fixed) {
            QCOMPARE(window.size(), QSize(200, 100));
        }
    }

    // A message box fixes its size only as it is shown.
    void messageBox() {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                        QStringLiteral("Installation successful"));
        // Starts as the wrong answer, so the comparison at the end fails if the timer below has
        // not run.
        Qt::WindowStates kept = Qt::WindowMaximized;
        // exec blocks until the box closes, so the request is queued beforehand. It fires inside
        // exec's own loop, when the box has been shown and has a window handle, and accept then
        // lets exec return.
        QTimer::singleShot(0, &box, [&] {
            box.windowHandle()->setWindowStates(Qt::WindowMaximized);
            kept = box.windowHandle()->windowStates();
            box.accept();
        });
        box.exec();
        QCOMPARE(kept, Qt::WindowStates(Qt::WindowNoState));
    }
};

QTEST_MAIN(FixedWindowsTest)
#include "fixed_windows_test.moc"
