// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <bit>

using namespace dialogs;

// Opens real QMessageBox windows through QtDialogs and checks what they show, where they stand,
// which number they return and what they log. MessageDlg blocks in a modal event loop, so a test
// that opens a box first queues a zero-delay timer; its lambda runs inside that loop, inspects the
// active modal widget and presses a button. What pressWhenShown sees goes into the fixture's
// fields, which the test compares once MessageDlg has returned. The log tests set the environment
// variable around their calls and unset it afterwards.
class DialogsTest : public QObject {
    Q_OBJECT

    // Presses `which` on the next message box that opens and records what it showed.
    void pressWhenShown(QMessageBox::StandardButton which) {
        // Must be queued before MessageDlg is called: the timer fires once an event loop runs, and
        // by then the caller is blocked in the box's own loop. `which` is captured by value
        // because the lambda runs after this function has returned.
        QTimer::singleShot(0, this, [this, which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            icon = box->icon();
            // The lists are appended to, and one fixture object serves all tests and data rows, so
            // leftovers of an earlier box would show up here.
            iconNames.clear();
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                // The box's text labels carry no pixmap; only its pictures pass.
                if (!label->pixmap().isNull()) {
                    iconNames << QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                                     ->text(QAccessible::Name);
                }
            }
            offered.clear();
            for (QAbstractButton* b : box->buttons()) {
                offered << box->standardButton(b);
            }
            // Read before the click, which ends the modal loop.
            placed = box->pos();
            QTest::mouseClick(box->button(which), Qt::LeftButton);
        });
    }

    // These fields describe the last box handled by pressWhenShown and mean nothing before
    // MessageDlg has returned.
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList iconNames;  // what a screen reader calls the box's pictures
    QList<QMessageBox::StandardButton> offered;
    QPoint placed;

  private slots:
    // Plain numbers instead of the mr names, so that renumbering Result fails here too.
    void captionsAndResults() {
        QCOMPARE(caption(Kind::Warning), QString("Warning"));
        QCOMPARE(caption(Kind::Error), QString("Error"));
        QCOMPARE(caption(Kind::Information), QString("Information"));
        QCOMPARE(caption(Kind::Confirmation), QString("Confirm"));
        QCOMPARE(resultOf(mbOK), 1);
        QCOMPARE(resultOf(mbCancel), 2);
        QCOMPARE(resultOf(mbAbort), 3);
        QCOMPARE(resultOf(mbYes), 6);
        QCOMPARE(resultOf(mbNo), 7);
    }

    // Enums travel through the table as int or unsigned and are cast back by the test.
    void realBoxReportsThePressedButton_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("expectedIcon");
        QTest::newRow("confirm yes") << int(Kind::Confirmation) << unsigned(mbYes | mbNo)
                                     << int(QMessageBox::Yes) << 6 << int(QMessageBox::Question);
        QTest::newRow("confirm no") << int(Kind::Confirmation) << unsigned(mbYes | mbNo)
                                    << int(QMessageBox::No) << 7 << int(QMessageBox::Question);
        QTest::newRow("error ok") << int(Kind::Error) << unsigned(mbOK) << int(QMessageBox::Ok) << 1
                                  << int(QMessageBox::Critical);
        QTest::newRow("warning cancel")
            << int(Kind::Warning) << unsigned(mbOK | mbCancel) << int(QMessageBox::Cancel) << 2
            << int(QMessageBox::Warning);
        // Abort and Cancel are 16 | 2 = 18: two bits set, so two buttons must be offered.
        QTest::newRow("information abort")
            << int(Kind::Information) << unsigned(mbAbort | mbCancel) << int(QMessageBox::Abort)
            << 3 << int(QMessageBox::Information);
    }

    void realBoxReportsThePressedButton() {
        QFETCH(int, kind);
        QFETCH(unsigned, buttons);
        QFETCH(int, press);
        QFETCH(int, expected);
        QFETCH(int, expectedIcon);
        QtDialogs real;
        pressWhenShown(QMessageBox::StandardButton(press));
        const int result = real.MessageDlg(Kind(kind), "Text", buttons);
        QCOMPARE(result, expected);
        QCOMPARE(title, caption(Kind(kind)));
        QCOMPARE(int(icon), expectedIcon);
        // One name in the list also proves that the box shows exactly one picture.
        QCOMPARE(iconNames, QStringList{caption(Kind(kind))});
        // Each button is one bit: mbYes | mbNo is 4 | 8 = 12, popcount 2.
        QCOMPARE(offered.size(), std::popcount(buttons));
    }

    // Esc and a close request answer only where the answer is plain: Cancel where the box
    // offers it, the only button of a one-button box. A Yes/No box waits for a button.
    void escapeAnswersOnlyCancelOrTheOnlyButton_data() {
        // An expected value of 0 is no answer; it marks a box that must survive both Esc and a
        // close request.
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<int>("expected");
        QTest::newRow("yes no") << unsigned(mbYes | mbNo) << 0;
        QTest::newRow("yes no cancel") << unsigned(mbYes | mbNo | mbCancel) << int(mrCancel);
        QTest::newRow("ok cancel") << unsigned(mbOK | mbCancel) << int(mrCancel);
        QTest::newRow("ok") << unsigned(mbOK) << int(mrOk);
    }

    void escapeAnswersOnlyCancelOrTheOnlyButton() {
        QFETCH(unsigned, buttons);
        QFETCH(int, expected);
        QtDialogs real;
        // Captured by reference: the lambda runs while MessageDlg below is still blocking, so
        // these locals are alive.
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // The key goes where a typed one would go, or to the box itself when nothing has the
            // focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                            Qt::Key_Escape);
            QCoreApplication::processEvents();
            // Esc has answered the box, so it must not be touched again; stayed remains false.
            if (QApplication::activeModalWidget() != box) {
                return;
            }
            // Second attempt, by the window's close request. A box without an escape button
            // ignores it and stays visible.
            box->close();
            QCoreApplication::processEvents();
            stayed = box->isVisible();
            // Only a button can end the modal loop now, and Yes gives a result that neither Esc
            // nor closing would produce.
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        const int result = real.MessageDlg(Kind::Confirmation, "Overwrite?", buttons);
        if (expected == 0) {
            QVERIFY(stayed);
            QCOMPARE(result, int(mrYes));
        } else {
            QCOMPARE(result, expected);
        }
    }

    void boxIsPlacedWhereAsked() {
        QtDialogs real;
        pressWhenShown(QMessageBox::No);
        real.MessageDlg(MessageBox{Kind::Confirmation, "Where?", mbYes | mbNo, 150, 222});
        QCOMPARE(placed, QPoint(150, 222));
    }

    // A driver outside the process reads what each box said and how it was answered.
    void closedBoxesAreLoggedWhenTheSettingNamesAFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath("boxes.log");
        QtDialogs real;

        // The test run itself may have the variable set.
        qunsetenv(kDialogLogVariable);
        pressWhenShown(QMessageBox::Ok);
        real.MessageDlg(Kind::Information, "Unlogged", mbOK);
        QVERIFY(!QFile::exists(log));

        // From here on boxes are logged; the file must hold these two and not the earlier one.
        qputenv(kDialogLogVariable, log.toLocal8Bit());
        pressWhenShown(QMessageBox::No);
        // Backslash, CR, LF and tab all occur in the text: unescaped they would break the one-line
        // record and its tab-separated columns.
        real.MessageDlg(Kind::Confirmation, "Remove directory c:\\kubos\r\n\r\nNow?\tYes",
                        mbYes | mbNo);
        pressWhenShown(QMessageBox::Abort);
        real.MessageDlg(Kind::Information, "Place disk", mbOK | mbAbort);
        qunsetenv(kDialogLogVariable);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("Confirm\tRemove directory c:\\\\kubos\\r\\n\\r\\nNow?\\tYes\t7\n"
                         "Information\tPlace disk\t3\n"));
    }

    void unwritableLogChangesNoResult() {
        // The folder does not exist, so the log cannot be opened; the answer must come back all
        // the same.
        qputenv(kDialogLogVariable, "/nonexistent-folder/boxes.log");
        QtDialogs real;
        pressWhenShown(QMessageBox::Yes);
        const int result = real.MessageDlg(Kind::Confirmation, "Still answered?", mbYes | mbNo);
        qunsetenv(kDialogLogVariable);
        QCOMPARE(result, int(mrYes));
    }
};

// Supplies main() with the application object widgets need. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
