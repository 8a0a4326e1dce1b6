// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialog.h"

#include "context_help.h"
#include "learner_dialogs_testing.h"
#include "recording_help.h"
#include "scripted_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// Drives a real TNew_user with synthetic keys and clicks, while scripted boxes and a recording
// help stand in for what it calls. Most cases begin with open(), which resets the shared fixture
// and shows a new dialog, then read the public widgets directly. Cases that need the modal result
// go through ask(), which acts while Ask is running. Clearing a field on focus and dropping its
// selection are queued in the dialog, so tests of these must let the event loop run before they
// check.
class NewUserTest : public QObject {
    Q_OBJECT

    dialogs::ScriptedDialogs boxes;
    winhelp::RecordingHelp help;
    learners::UserRecord record;
    std::unique_ptr<TNew_user> dlg;

    // The dialog for a learner with `name` (empty: a new learner) and `pin`, shown.
    void open(const std::u32string& name = U"", std::uint16_t pin = 0) {
        // One test object serves all the cases, so boxes and help calls left by the one before
        // must go first.
        boxes = {};
        help.calls.clear();
        record = {};
        learners::setUserName(record, name);
        record.Pin = pin;
        dlg = std::make_unique<TNew_user>(boxes, help);
        dlg->setLearner(record);
        dlg->show();
        // Xvfb has no window manager to give the window the focus.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

    // The dialog asked, doing `whileOpen` while it is open.
    NewUserResult ask(const std::function<void()>& whileOpen) {
        return RunModal(*dlg, whileOpen, [this] { return dlg->Ask(learners::Date{2024, 6, 1}); });
    }

    // isVisible() is also false while the window itself is hidden, so this tells something about
    // the row only once the dialog is shown.
    bool reEnterRowShown() const { return dlg->Edit3->isVisible() && dlg->Label3->isVisible(); }

  private slots:
    void laidOutAsDesigned() {
        open();
        QCOMPARE(dlg->windowTitle(), QString("New User"));
        QCOMPARE(dlg->size(), QSize(317, 105));
        QCOMPARE(dlg->Edit1->geometry(), QRect(16, 8, 97, 20));
        QCOMPARE(dlg->Edit2->geometry(), QRect(16, 40, 97, 20));
        QCOMPARE(dlg->Edit3->geometry(), QRect(16, 72, 97, 20));
        QCOMPARE(dlg->Label1->pos(), QPoint(120, 8));
        QCOMPARE(dlg->Label2->pos(), QPoint(120, 40));
        QCOMPARE(dlg->Label3->pos(), QPoint(120, 72));
        QCOMPARE(dlg->Label1->text(), QString("User Name"));
        QCOMPARE(dlg->Label2->text(), QString("User PIN"));
        QCOMPARE(dlg->Label3->text(), QString("Re-enter PIN"));
        QCOMPARE(dlg->OKBtn->geometry(), QRect(220, 8, 77, 27));
        QCOMPARE(dlg->CancelBtn->geometry(), QRect(220, 40, 77, 27));
        QCOMPARE(dlg->BitBtn1->geometry(), QRect(220, 72, 77, 27));
        QVERIFY(dlg->OKBtn->isDefault());
        QCOMPARE(dlg->Edit2->toolTip(), QString("Four digits exactly"));
        QCOMPARE(dlg->Edit1->maxLength(), 255);
        QCOMPARE(dlg->Edit3->maxLength(), 4);
        QCOMPARE(dlg->Edit3->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg->font().pixelSize(), 11);
        // 18 is the context of the window, the edits, OK and Cancel; the click on Help below must
        // open 20 instead.
        QCOMPARE(outside::helpContext(dlg.get()), 18);
        for (QWidget* w : std::initializer_list<QWidget*>{dlg->Edit1, dlg->Edit2, dlg->Edit3,
                                                          dlg->OKBtn, dlg->CancelBtn}) {
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QCOMPARE(outside::helpContext(w), 18);
        }
        QCOMPARE(dlg->Edit3->accessibleName(), QString("Re-enter PIN"));
        QCOMPARE(dlg->BitBtn1->accessibleName(), QString("Help"));
        QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
        QCOMPARE(help.calls.size(), size_t(1));
        QCOMPARE(std::get<quint32>(help.calls[0].data), 20u);
    }

    void aNewLearnerTypesTheNameAndItIsCapitalised() {
        open();
        QCOMPARE(QApplication::focusWidget(), dlg->Edit1);
        QVERIFY(!reEnterRowShown());
        QVERIFY(!dlg->OKBtn->isEnabled());
        // The two leading spaces are dropped, so the caret ends at 10, the length of "John Smith",
        // and not at 12.
        QTest::keyClicks(dlg->Edit1, "  jOHN smith");
        QCOMPARE(dlg->Edit1->text(), QString("John Smith"));
        QCOMPARE(dlg->Edit1->cursorPosition(), 10);
        // The caret stays where it was when a letter is typed inside the name.
        dlg->Edit1->setCursorPosition(2);
        // Shift types a capital X at position 2; the key release lowers it within the word and
        // must leave the caret behind it, at 3.
        QTest::keyClick(dlg->Edit1, Qt::Key_X, Qt::ShiftModifier);
        QCOMPARE(dlg->Edit1->text(), QString("Joxhn Smith"));
        QCOMPARE(dlg->Edit1->cursorPosition(), 3);
    }

    // Capitalising after each key keeps a selection made from the keyboard.
    void aKeyboardSelectionSurvivesTheKeyRelease() {
        open();
        QTest::keyClicks(dlg->Edit1, "ann lee");
        QTest::keyClick(dlg->Edit1, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(dlg->Edit1->selectedText(), QString("Ann Lee"));
        QTest::keyClick(dlg->Edit1, Qt::Key_End);
        QTest::keyClick(dlg->Edit1, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(dlg->Edit1, Qt::Key_Left, Qt::ShiftModifier);
        // The caret went from 7 back to 5. These releases find nothing to capitalise, so
        // Edit1KeyUp returns before it touches the selection.
        QCOMPARE(dlg->Edit1->selectedText(), QString("ee"));
        QTest::keyClick(dlg->Edit1, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(dlg->Edit1->selectedText(), QString("Ann Lee"));
        // Typing over the selection replaces it, and the new text is capitalised.
        QTest::keyClicks(dlg->Edit1, "bo");
        QCOMPARE(dlg->Edit1->text(), QString("Bo"));
        // A selection across a change of capitals moves with the text.
        dlg->Edit1->setText("bo");
        // Selects backwards: the anchor is at 2 and the caret at 0, the case where the selection
        // starts at the caret. setText alone left "bo" in small letters, since capitalising waits
        // for a key release.
        dlg->Edit1->setSelection(2, -2);
        // Shift changes no text itself; its release is enough to run Edit1KeyUp.
        QTest::keyClick(dlg->Edit1, Qt::Key_Shift);
        QCOMPARE(dlg->Edit1->text(), QString("Bo"));
        QCOMPARE(dlg->Edit1->selectedText(), QString("Bo"));
        QCOMPARE(dlg->Edit1->cursorPosition(), 0);
    }

    void theReEnterRowFollowsTheFourthPinCharacter() {
        open();
        QTest::keyClicks(dlg->Edit1, "ann");
        QTest::keyClicks(dlg->Edit2, "123");
        QVERIFY(!reEnterRowShown());
        QTest::keyClicks(dlg->Edit2, "4");
        QVERIFY(reEnterRowShown());
        // Keys are sent straight to the widget without moving the focus, so Edit3Enter does not
        // run and clear the repeat.
        QTest::keyClicks(dlg->Edit3, "1234");
        QVERIFY(dlg->OKBtn->isEnabled());
        // Three characters are left, which hides the row and, with the PINs now unequal, turns OK
        // off.
        QTest::keyClick(dlg->Edit2, Qt::Key_Backspace);
        QVERIFY(!reEnterRowShown());
        QVERIFY(!dlg->OKBtn->isEnabled());
        // The repeat is kept while hidden.
        QCOMPARE(dlg->Edit3->text(), QString("1234"));
        // Emptying the name after OK was on turns it off.
        QTest::keyClick(dlg->Edit2, Qt::Key_4);
        QVERIFY(dlg->OKBtn->isEnabled());
        dlg->Edit1->clear();
        QVERIFY(!dlg->OKBtn->isEnabled());
    }

    void aReturningLearnerTypesTheStoredPinOnce() {
        // The record holds the PIN as a number, 815; it must come back as the four characters
        // "0815" or the typed PIN would never match.
        open(U"Ann Lee", 815);
        QCOMPARE(dlg->Edit1->text(), QString("Ann Lee"));
        QCOMPARE(QApplication::focusWidget(), dlg->Edit2);
        QVERIFY(!dlg->OKBtn->isEnabled());
        const NewUserResult result = ask([this] {
            QTest::keyClicks(dlg->Edit2, "0815");
            QVERIFY(reEnterRowShown());
            QCOMPARE(dlg->Edit3->text(), QString("0815"));
            QVERIFY(dlg->OKBtn->isEnabled());
            // The edit leaves Return to the dialog, which presses its default button, OK.
            QTest::keyClick(dlg->Edit2, Qt::Key_Return);
        });
        QCOMPARE(result.modalResult, 1);
        QCOMPARE(dlg->UserNameText(), QString("Ann Lee"));
        QCOMPARE(dlg->PinText(), QString("0815"));
    }

    void pinsShowStarsAndEnteringAnEditSelectsNothing() {
        open(U"Ann Lee", 4711);
        QTest::keyClicks(dlg->Edit2, "12");
        QCOMPARE(dlg->Edit2->displayText(), QString("**"));
        QTest::keyClick(dlg->Edit2, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dlg->Edit1);
        // Lets the queued deselect run; before that a selection made by the focus change could
        // still be there.
        QCoreApplication::processEvents();
        QVERIFY(!dlg->Edit1->hasSelectedText());
        QCOMPARE(dlg->Edit1->text(), QString("Ann Lee"));
    }

    void aReturningLearnerChoosesANewPin() {
        open(U"Ann Lee", 4711);
        QTest::keyClicks(dlg->Edit2, "1234");
        QVERIFY(reEnterRowShown());
        // The repeat still holds the stored 4711, which differs from the new 1234, so OK stays off
        // until it is typed anew.
        QCOMPARE(dlg->Edit3->text(), QString("4711"));
        QVERIFY(!dlg->OKBtn->isEnabled());
        dlg->Edit3->setFocus();
        // Entering the field clears it through a queued call, so the check has to wait for it.
        QTRY_COMPARE(dlg->Edit3->text(), QString());
        QTest::keyClicks(dlg->Edit3, "1234");
        QVERIFY(dlg->OKBtn->isEnabled());
    }

    void aLetterInTheRepeatBeepsAndLeavesIt() {
        open();
        QSignalSpy beeps(dlg.get(), &TLearnerDialog::beeped);
        QTest::keyClicks(dlg->Edit2, "1234");
        dlg->Edit3->setFocus();
        // The queued clear has to be over before typing starts, or it could wipe the digits typed
        // below.
        QCoreApplication::processEvents();
        QTest::keyClicks(dlg->Edit3, "12");
        QTest::keyClick(dlg->Edit3, Qt::Key_Q);
        QCOMPARE(dlg->Edit3->text(), QString("12"));
        QCOMPARE(dlg->Edit3->cursorPosition(), 2);
        QCOMPARE(beeps.size(), 1);
        // Makes room first: a full PIN edit takes no fifth character, so the minus would change
        // nothing and there would be no refusal to beep for. The Backspace itself passes, leaving
        // "123".
        QTest::keyClick(dlg->Edit2, Qt::Key_Backspace);
        QTest::keyClick(dlg->Edit2, Qt::Key_Minus);
        QCOMPARE(dlg->Edit2->text(), QString("123"));
        QCOMPARE(beeps.size(), 2);
    }

    void aNameCharacterTheFileCannotHoldIsRefused() {
        open();
        QTest::keyClicks(dlg->Edit1, "ann");
        // insert() changes the text without a key, as pasting does, so the refusal has to come
        // from Edit1Change.
        dlg->Edit1->insert(QStringLiteral("Ł"));
        QCOMPARE(dlg->Edit1->text(), QString("Ann"));
        QCOMPARE(boxes.shown.size(), size_t(1));
        QVERIFY(boxes.texts().at(0).contains(QStringLiteral("Ł")));
        QCOMPARE(int(boxes.shown.at(0).kind), int(dialogs::Kind::Error));
        // This character is in the Windows character set, so it is kept, which also shows the
        // caret was put back at the end of "Ann".
        dlg->Edit1->insert(QStringLiteral("é"));
        QCOMPARE(dlg->Edit1->text(), QString("Anné"));
    }

    void cancelWarnsAndClosesWithTwo_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byEscape");
        // 0 stands for a session that is ignored and 1 for one that still counts; the last check
        // turns this into the expected sessionIgnored.
        QTest::addColumn<int>("progressAfter");
        QTest::newRow("ok") << int(dialogs::mrOk) << false << 0;
        // Abort declines the warning, yet the dialog closes with 2 all the same; only the
        // session's exercises are kept.
        QTest::newRow("abort") << int(dialogs::mrAbort) << false << 1;
        QTest::newRow("escape, ok") << int(dialogs::mrOk) << true << 0;
    }

    void cancelWarnsAndClosesWithTwo() {
        QFETCH(int, answer);
        QFETCH(bool, byEscape);
        QFETCH(int, progressAfter);
        open(U"Ann", 1234);
        // Set after open(), which empties the boxes and would discard the scripted answer.
        boxes.answers = {answer};
        const NewUserResult result = ask([this, byEscape] {
            if (byEscape) {
                QTest::keyClick(dlg->Edit2, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
            }
        });
        QCOMPARE(result.modalResult, 2);
        QCOMPARE(boxes.texts(),
                 QStringList{"Any exercises completed this session will be ignored"});
        QCOMPARE(boxes.shown.at(0).buttons, dialogs::Buttons(dialogs::mbOK | dialogs::mbAbort));
        QCOMPARE(int(boxes.shown.at(0).kind), int(dialogs::Kind::Warning));
        QCOMPARE(result.sessionIgnored, progressAfter == 0);
    }

    void closingFromTheSystemMenuGivesTwoWithoutWarning() {
        open();
        // Closing the window does not pass through CancelBtnClick, so no box appears and the
        // session still counts.
        const NewUserResult result = ask([this] { dlg->close(); });
        QCOMPARE(result.modalResult, 2);
        QVERIFY(boxes.shown.empty());
        QVERIFY(!result.sessionIgnored);
    }

    void enterDoesNothingWhileOkIsOff() {
        open(U"Ann", 1234);
        const NewUserResult result = ask([this] {
            QTest::keyClicks(dlg->Edit2, "12");
            QTest::keyClick(dlg->Edit2, Qt::Key_Return);
        });
        // Neither OK's 1 nor Cancel's 2: with a two-character PIN the default button is disabled,
        // and Return ends the dialog in neither way.
        QCOMPARE(result.modalResult, -1);
    }

    void eachShowingStartsAfresh() {
        open();
        QTest::keyClicks(dlg->Edit1, "zoe");
        QTest::keyClicks(dlg->Edit2, "1234");
        QVERIFY(reEnterRowShown());
        // Hiding and showing runs FormActivate again. No save was refused, so the entries are not
        // kept: the name comes from the empty record, and clearing the PIN hides the row.
        dlg->hide();
        dlg->show();
        QCOMPARE(dlg->Edit1->text(), QString());
        QCOMPARE(dlg->Edit2->text(), QString());
        QVERIFY(!reEnterRowShown());
        QVERIFY(!dlg->OKBtn->isEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as test
// cases.
QTEST_MAIN(NewUserTest)
#include "Dialog_test.moc"
