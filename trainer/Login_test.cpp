// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Login.h"

#include "context_help.h"
#include "learner_dialogs_testing.h"
#include "learners/day_number.h"
#include "recording_help.h"
#include "scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every record age in these tests is counted from this fixed day, and setToday hands the same day
// to the dialog, so results do not depend on the machine's clock.
constexpr learners::Date kToday{2023, 5, 10};

// The age is turned into a date by subtracting it from today's day number: 10 gives a record ten
// days old, 0 one dated today and -1 one dated tomorrow. The stored level of 3 is what a
// successful log-in must report back.
learners::UserRecord storedLearner(std::uint16_t pin, int daysOld) {
    learners::UserRecord record;
    learners::setUserName(record, U"John Smith");
    record.Pin = pin;
    record.LastCompleted = 3;
    record.RecordDate = learners::dayNumberOf(kToday) - daysOld;
    return record;
}

}  // namespace

// Drives the log-in dialog through real key and mouse events, with scripted message boxes and a
// recording help service in place of the real ones. Most tests call open() first and check the
// controls directly; those that need the final result go on to logIn(). Qt Test runs all the
// private slots on one object, calling a slot once per row where a matching _data slot exists, so
// nothing may be carried over from one test to the next.
class LoginTest : public QObject {
    Q_OBJECT

    dialogs::ScriptedDialogs boxes;
    // Members are destroyed in reverse order, so dlg goes before the record, help recorder and
    // boxes it was given.
    winhelp::RecordingHelp help;
    learners::UserRecord record;
    std::unique_ptr<TPasswordDlg> dlg;

    // A dialog for the stored learner, shown and active.
    void open(std::uint16_t pin = 4711, int daysOld = 10) {
        // Boxes and help calls left by an earlier test or data row would upset the exact counts
        // checked later.
        boxes = {};
        help.calls.clear();
        record = storedLearner(pin, daysOld);
        dlg = std::make_unique<TPasswordDlg>(boxes, help);
        dlg->setLearner(record);
        dlg->setToday([] { return kToday; });
        dlg->show();
        // Xvfb has no window manager to give the window the focus.
        dlg->activateWindow();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

    // The log-in, doing `whileOpen` while the dialog is open.
    LoginResult logIn(const std::function<void()>& whileOpen) {
        return RunModal(*dlg, whileOpen, [this] { return dlg->LogIn(); });
    }

  private slots:
    void aLongNameShowsFromItsStart() {
        // open() always stores the short name, so this test sets up its dialog by hand.
        learners::UserRecord stored = storedLearner(4711, 10);
        learners::setUserName(stored, U"Maximiliane Hohenzollern-Sigma");
        record = stored;
        dlg = std::make_unique<TPasswordDlg>(boxes, help);
        dlg->setLearner(record);
        dlg->setToday([] { return kToday; });
        dlg->show();
        QCOMPARE(dlg->Edit2->text().size(), 30);
        // QLineEdit::setText leaves the cursor at the end, which would scroll a name wider than
        // the field to its tail.
        QCOMPARE(dlg->Edit2->cursorPosition(), 0);
        // The first characters are the ones on show.
        const QRect shown = dlg->Edit2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(shown.left() < 10);
    }

    void laidOutAsDesigned() {
        open();
        QCOMPARE(dlg->windowTitle(), QString("Log In"));
        QCOMPARE(dlg->size(), QSize(218, 113));
        QCOMPARE(dlg->Edit1->geometry(), QRect(7, 8, 37, 20));
        QCOMPARE(dlg->Edit2->geometry(), QRect(8, 40, 165, 20));
        QCOMPARE(dlg->OKBtn->geometry(), QRect(5, 78, 67, 27));
        QCOMPARE(dlg->BitBtn2->geometry(), QRect(76, 78, 67, 27));
        QCOMPARE(dlg->BitBtn1->geometry(), QRect(146, 78, 67, 27));
        QCOMPARE(dlg->Label2->pos(), QPoint(51, 8));
        QCOMPARE(dlg->Label2->text(), QString("Enter PIN"));
        QCOMPARE(dlg->BitBtn2->text(), QString("New User"));
        QCOMPARE(dlg->BitBtn1->text(), QString("&Help"));
        QCOMPARE(dlg->Edit1->toolTip(), QString("Four digits exactly"));
        QCOMPARE(dlg->Edit1->maxLength(), 4);
        QCOMPARE(dlg->Edit1->echoMode(), QLineEdit::Password);
        QVERIFY(dlg->font().bold());
        QCOMPARE(dlg->font().pixelSize(), 11);
        for (QWidget* w : std::initializer_list<QWidget*>{dlg->Edit1, dlg->Edit2, dlg->OKBtn,
                                                          dlg->BitBtn2, dlg->BitBtn1}) {
            // The message names the control that failed, which the loop would otherwise hide.
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QCOMPARE(outside::helpContext(w), 19);
        }
        // The topic number sits on the five controls, not on the window itself.
        QCOMPARE(outside::helpContext(dlg.get()), 0);
    }

    void showsTheNameAndWaitsForThePin() {
        open();
        QCOMPARE(dlg->Edit2->text(), QString("John Smith"));
        QVERIFY(!dlg->Edit2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), dlg->Edit1);
        QVERIFY(!dlg->OKBtn->isEnabled());
    }

    void aLetterBeepsAndLeavesTheEntry() {
        open();
        QSignalSpy beeps(dlg.get(), &TLearnerDialog::beeped);
        QTest::keyClicks(dlg->Edit1, "12");
        // This puts the cursor between 1 and 2, so a refused key that moved it or replaced text
        // would show. The keypad 5 later goes in at the same place and gives 152.
        QTest::keyClick(dlg->Edit1, Qt::Key_Left);
        QTest::keyClick(dlg->Edit1, Qt::Key_A);
        QCOMPARE(dlg->Edit1->text(), QString("12"));
        QCOMPARE(dlg->Edit1->cursorPosition(), 1);
        QCOMPARE(dlg->Edit1->displayText(), QString("**"));
        QCOMPARE(beeps.size(), 1);
        QCOMPARE(beeps.at(0).at(0).toUInt(), 48u);
        // Keypad digits are PIN keys too.
        QTest::keyClick(dlg->Edit1, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(dlg->Edit1->text(), QString("152"));
        QCOMPARE(beeps.size(), 1);
    }

    // The filter looks at the key, not at the character it types: a digit key with Shift held
    // and a paste with Shift+Insert get through; a letter does not.
    void theKeyCountsNotTheCharacter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");  // the X server's code for the key
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        // The key code is already the shifted symbol, so only the scan code still tells that the 4
        // key was pressed.
        QTest::newRow("Shift+4") << int(Qt::Key_Dollar) << int(Qt::ShiftModifier) << 13u << "$"
                                 << "12$";
        QTest::newRow("Shift+0") << int(Qt::Key_ParenRight) << int(Qt::ShiftModifier) << 19u << ")"
                                 << "12)";
        // The clipboard text ab joins the 12 already typed, which makes four characters without a
        // letter key being pressed.
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << 118u << ""
                                      << "12ab";
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 38u << "a"
                                << "12";
        QTest::newRow("Shift+letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 38u << "A"
                                      << "12";
    }

    void theKeyCountsNotTheCharacter() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        open();
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        QTest::keyClicks(dlg->Edit1, "12");
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // The events are built by hand because QTest::keyClick does not let a test choose the scan
        // code. Qt sends ShortcutOverride ahead of KeyPress, and the same order is kept here.
        for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
            QKeyEvent event(type, key, mods, scanCode, 0, 0, typed);
            QApplication::sendEvent(dlg->Edit1, &event);
        }
        QCOMPARE(dlg->Edit1->text(), entry);
        // OK goes by length alone: 12ab turns it on, 12$ does not.
        QCOMPARE(dlg->OKBtn->isEnabled(), entry.size() == 4);
    }

    void okNeedsExactlyFourCharacters() {
        open();
        QTest::keyClicks(dlg->Edit1, "471");
        QVERIFY(!dlg->OKBtn->isEnabled());
        QTest::keyClick(dlg->Edit1, Qt::Key_1);
        QVERIFY(dlg->OKBtn->isEnabled());
        QTest::keyClick(dlg->Edit1, Qt::Key_Backspace);
        QVERIFY(!dlg->OKBtn->isEnabled());
        // A letter typed into an empty entry leaves it empty and OK off.
        dlg->Edit1->clear();
        QTest::keyClick(dlg->Edit1, Qt::Key_X);
        QCOMPARE(dlg->Edit1->text(), QString());
        QVERIFY(!dlg->OKBtn->isEnabled());
    }

    void aWrongPinIsAnsweredAndTheDialogStaysOpen() {
        open(4711);
        const LoginResult result = logIn([this] {
            QTest::keyClicks(dlg->Edit1, "4712");
            QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
            QCOMPARE(dlg->Edit1->text(), QString());
            QVERIFY(!dlg->OKBtn->isEnabled());
            // The dialog's own focusWidget() is its focus within the window, whichever window is
            // active.
            QCOMPARE(dlg->focusWidget(), dlg->Edit1);
        });
        // None of the dialog's own endings gives -1: OK gives 1, New User 6 and closing 2.
        QCOMPARE(result.modalResult, -1);
        QCOMPARE(boxes.texts(), QStringList{"PIN not recognised"});
        QCOMPARE(int(boxes.shown.at(0).kind), int(dialogs::Kind::Information));
        QCOMPARE(boxes.shown.at(0).buttons, dialogs::Buttons(dialogs::mbOK));
        QCOMPARE(result.completedLevel, 0);
    }

    void theRightPinLogsInAtTheStoredLevel_data() {
        QTest::addColumn<int>("pin");
        QTest::addColumn<QString>("typed");
        QTest::newRow("four digits") << 4711 << "4711";
        // The PIN is stored as a number, so 123 has to match the four characters 0123.
        QTest::newRow("leading zero") << 123 << "0123";
        // Zero is a PIN like the others, not a sign that none is set.
        QTest::newRow("all zero") << 0 << "0000";
    }

    void theRightPinLogsInAtTheStoredLevel() {
        QFETCH(int, pin);
        QFETCH(QString, typed);
        open(static_cast<std::uint16_t>(pin));
        const LoginResult result = logIn([this, typed] {
            QTest::keyClicks(dlg->Edit1, typed);
            QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        });
        QCOMPARE(result.modalResult, 1);
        QCOMPARE(result.completedLevel, 3);
        QVERIFY(boxes.shown.empty());
    }

    void newUserNeedsARecordMoreThanThreeDaysOld_data() {
        QTest::addColumn<int>("daysOld");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("today") << 0 << false;
        QTest::newRow("three days") << 3 << false;
        QTest::newRow("four days") << 4 << true;
        QTest::newRow("a year") << 365 << true;
        // A future date also enables the button, so the rule is not simply an age above three: -1
        // would fail that.
        QTest::newRow("dated tomorrow") << -1 << true;
    }

    void newUserNeedsARecordMoreThanThreeDaysOld() {
        QFETCH(int, daysOld);
        QFETCH(bool, enabled);
        open(4711, daysOld);
        QCOMPARE(dlg->BitBtn2->isEnabled(), enabled);
    }

    void newUserEndsWithSix() {
        // The record must be old enough to enable New User, since a click on a disabled button
        // does nothing.
        open(4711, 30);
        const LoginResult result =
            logIn([this] { QTest::mouseClick(dlg->BitBtn2, Qt::LeftButton); });
        QCOMPARE(result.modalResult, 6);
        QCOMPARE(result.completedLevel, 0);
    }

    void enterAndEscapeDoNothingButCloseGivesTwo() {
        open();
        bool stillOpen = false;
        const LoginResult result = logIn([this, &stillOpen] {
            // With the right PIN entered OK is enabled, so an Enter key that reached it would log
            // in and end with 1 instead of 2.
            QTest::keyClicks(dlg->Edit1, "4711");
            QTest::keyClick(dlg->Edit1, Qt::Key_Return);
            QTest::keyClick(dlg->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(dlg->Edit1, Qt::Key_Escape);
            QTest::keyClick(dlg->OKBtn, Qt::Key_Return);
            // Visibility is noted before close(), as the dialog is gone once logIn returns.
            stillOpen = dlg->isVisible();
            dlg->close();
        });
        QVERIFY(stillOpen);
        QCOMPARE(result.modalResult, 2);
        QCOMPARE(result.completedLevel, 0);
    }

    void helpOpensTopicNineteen() {
        open();
        QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
        // The count is checked first because a failed QCOMPARE leaves the test before calls[0] is
        // read.
        QCOMPARE(help.calls.size(), size_t(1));
        QCOMPARE(help.calls[0].file, QString("KUBOS~SU.HLP"));
        QCOMPARE(help.calls[0].command, unsigned(winhelp::HELP_CONTEXT));
        // std::get throws if the data holds another type, so this checks the type as well as the
        // number.
        QCOMPARE(std::get<quint32>(help.calls[0].data), 19u);
    }
};

QTEST_MAIN(LoginTest)
#include "Login_test.moc"
