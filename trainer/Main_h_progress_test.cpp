// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's learner handlers with the real log-in and new-user dialogs: the
// activation step given a learner file, and Save.
#include "Main_h.h"

#include "Dialog.h"
#include "Login.h"
#include "Progress.h"
#include "history/run_recorder.h"
#include "main_form_testing.h"
#include "recording_help.h"
#include "scripted_dialogs.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// "Ann", PIN 4711, level 3, dated `day` (a day number).
QByteArray learnerFile(double day) {
    learners::UserRecord r;
    learners::setUserName(r, U"Ann");
    r.Pin = 4711;
    r.LastCompleted = 3;
    r.RecordDate = day;
    const learners::RecordBytes bytes = learners::serialiseUserRecord(r);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Does `action` once `dialog` runs its modal loop; nothing if it never opens.
void whenOpen(QWidget* dialog, const std::function<void()>& action) {
    QTimer::singleShot(0, dialog, [dialog, action] {
        if (dialog->isVisible()) {
            action();
        }
    });
}

// Types a PIN; '$' is the 4 key with Shift held (the X server's key code 13), which passes
// the key filter.
void typePin(QWidget* edit, const QString& pin) {
    for (const QChar c : pin) {
        if (c == '$') {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_Dollar, Qt::ShiftModifier, 13, 0, 0, QString(c));
                QApplication::sendEvent(edit, &key);
            }
        } else {
            QTest::keyClicks(edit, QString(c));
        }
    }
}

}  // namespace

class MainFormLearnerTest : public MainFormTestBase {
    Q_OBJECT

    std::unique_ptr<TPasswordDlg> login;
    std::unique_ptr<TNew_user> newUser;

    void writeFile(const QByteArray& bytes) {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window as the program makes it, dated 1 June 2024.
    void open() {
        newForm();
        login = std::make_unique<TPasswordDlg>(*boxes, *help, form.get());
        login->setToday([] { return learners::Date{2024, 6, 1}; });
        newUser = std::make_unique<TNew_user>(*boxes, *help, form.get());
        form->setDialogs({[this] { return login.get(); }, [this] { return newUser.get(); }, {}});
        form->startUp();
    }

  private slots:
    void init() { freshServices(); }
    void cleanup() {
        newUser.reset();
        login.reset();
        form.reset();
    }

    // The log-in dialog holds up the main window alone: another window of the program, as a
    // help window opened from the dialog is, still takes clicks, and when the window system
    // hands the main window the focus (a click on it), the dialog takes it back.
    void logInHoldsUpOnlyTheMainWindow() {
        writeFile(learnerFile(learners::dayNumberOf({2024, 1, 2})));
        open();
        form->show();
        QPushButton other(QStringLiteral("Glossary"));
        other.show();
        QSignalSpy otherClicks(&other, &QPushButton::clicked);
        QSignalSpy startClicks(ui().BitBtn1, &QPushButton::clicked);
        // Through the windows, where a window held up by a dialog is told apart.
        const auto click = [](QWidget* widget) {
            QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                              widget->mapTo(widget->window(), widget->rect().center()));
        };
        bool focusBack = false;
        whenOpen(login.get(), [&] {
            click(&other);
            click(ui().BitBtn1);
            other.activateWindow();
            if (QTest::qWaitForWindowActive(&other)) {
                QEvent activated(QEvent::WindowActivate);
                QApplication::sendEvent(form.get(), &activated);
                focusBack = QTest::qWaitForWindowActive(login.get());
            }
            login->close();
        });
        form->FormActivate();
        QCOMPARE(otherClicks.count(), 1);
        QCOMPARE(startClicks.count(), 0);
        QVERIFY(focusBack);
    }

    void activationWithALearnerFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("lastTab");  // -1: the program ended
        QTest::addColumn<QString>("box");
        const double old = learners::dayNumberOf({2024, 1, 2});
        QTest::newRow("right PIN") << learnerFile(old) << "4711" << 3 << "";
        QTest::newRow("New User") << learnerFile(old) << "new user" << 0 << "";
        QTest::newRow("closed") << learnerFile(old) << "close" << -1
                                << "PIN not recognised, terminating KUBOS";
        QTest::newRow("short file")
            << learnerFile(old).left(20) << "" << -1 << "Read beyond end of file";
        QTest::newRow("level 9") << learnerFile(old).replace(35, 1, "\x09") << "" << -1
                                 << "kubos.cfg was not written by Kubos: its last exercise "
                                    "completed is 9, not one of 0 to 6.";
    }

    void activationWithALearnerFile() {
        QFETCH(QByteArray, file);
        QFETCH(QString, answer);
        QFETCH(int, lastTab);
        QFETCH(QString, box);
        writeFile(file);
        open();
        bool loginShown = false;
        whenOpen(login.get(), [&] {
            loginShown = login->isVisible();
            // A log-in that should not have come is closed too, so the test goes on.
            if (answer == "close" || answer.isEmpty()) {
                login->close();
            } else if (answer == "new user") {
                login->BitBtn2->click();
            } else {
                QTest::keyClicks(login->Edit1, answer);
                login->OKBtn->click();
            }
        });
        form->FormActivate();
        QCOMPARE(loginShown, !answer.isEmpty());
        QCOMPARE(form->ended(), lastTab < 0);
        if (box.isEmpty()) {
            QVERIFY(boxes->shown.empty());
        } else {
            QCOMPARE(boxes->texts(), QStringList{box});
            QCOMPARE(boxes->shown.back().kind, dialogs::Kind::Error);
        }
        if (lastTab >= 0) {
            QCOMPARE(ui().TabSet1->count(), lastTab + 1);
            QCOMPARE(form->currentExercise(), lastTab);
        }
        if (answer == "new user") {
            QCOMPARE(learners::UserNameText(ui().UserRecord), std::u32string());
            QCOMPARE(ui().UserRecord.LastCompleted, 0);
        }
        // Nothing is written or deleted at log-in.
        QCOMPARE(readFile(), file);
    }

    // Save writes only after an OK with a readable PIN; a refusal or a failed write keeps
    // the program open and what was typed for the retry.
    void save_data() {
        QTest::addColumn<QString>("pin");  // "cancel": the dialog is cancelled
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("box");
        QTest::newRow("saved") << "2468" << false << "";
        QTest::newRow("cancelled") << "cancel" << false
                                   << "Any exercises completed this "
                                      "session will be ignored";
        QTest::newRow("PIN with a shifted digit")
            << "24$8" << false << "'24$8' is not a valid integer value";
        QTest::newRow("write fails") << "2468" << true << "File access denied";
    }

    void save() {
        QFETCH(QString, pin);
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, box);
        open();
        form->FormActivate();
        if (folderInTheWay) {
            QVERIFY(QDir(dir->path()).mkdir("kubos.cfg"));
        }
        const bool saved = box.isEmpty();
        whenOpen(newUser.get(), [&] {
            QTest::keyClicks(newUser->Edit1, "bea lee");
            if (pin == "cancel") {
                boxes->answers = {dialogs::mrOk};
                newUser->CancelBtn->click();
                return;
            }
            typePin(newUser->Edit2, pin);
            newUser->Edit3->setFocus();
            typePin(newUser->Edit3, pin);
            if (!newUser->OKBtn->isEnabled()) {
                newUser->close();
                QFAIL("OK stays disabled");
            }
            newUser->OKBtn->click();
        });
        ui().Logout1->trigger();
        QCOMPARE(form->ended(), saved);
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (saved) {
            const QByteArray written = readFile();
            QCOMPARE(written.size(), 47);
            QCOMPARE(written.mid(0, 8), QByteArray("\x07"
                                                   "Bea Lee"));
            QCOMPARE(quint8(written[33]) | quint8(written[34]) << 8, 2468);
            return;
        }
        QVERIFY(readFile().isEmpty());
        if (pin == "cancel") {
            QCOMPARE(ui().ProgressValid, 0);
            return;
        }
        // The retry shows what was typed, to be put right.
        QString shownName;
        QString shownPin;
        QString repeat;
        whenOpen(newUser.get(), [&] {
            shownName = newUser->Edit1->text();
            shownPin = newUser->Edit2->text();
            repeat = newUser->Edit3->text();
            newUser->close();
        });
        ui().Logout1->trigger();
        QCOMPARE(shownName, QString("Bea Lee"));
        QCOMPARE(repeat, pin);
        // A PIN that was read is stored in memory and asked for again; one that was not stays.
        QCOMPARE(shownPin, folderInTheWay ? QString() : pin);
    }

    // A New User's runs are theirs: the stored learner's stay in the history, unseen, until
    // the new learner saves and their record replaces the old one.
    void aNewUserHasAHistoryOfTheirOwn() {
        writeFile(learnerFile(learners::dayNumberOf({2024, 1, 2})));
        const std::filesystem::path file = history::historyPathBeside(filePath().toStdString());
        {
            engine::TrialStatistics s;
            s.Trials = 12;
            history::RunRecorder stored(file, 0);
            QVERIFY(!stored.recordRunEnd(2, 40, 45, s, 1));
        }
        open();
        whenOpen(login.get(), [&] { login->BitBtn2->click(); });
        form->FormActivate();
        const std::uint32_t newLearner = ui().RunHistory->learner();
        QVERIFY(newLearner != 0);
        ui().ExerciseClick();
        ui().SpinEdit1->stepBy(2);
        ui().BitBtn1->click();
        for (int guard = 0; guard < 1000 && ui().Edit_r1->text() != "3"; ++guard) {
            ui().Timer1Timer();
        }
        boxes->answers = {dialogs::mrNo};
        ui().BitBtn1->click();
        ui().Progress->trigger();
        QCOMPARE(ui().ProgressWindow->runs().size(), std::size_t{1});
        QCOMPARE(ui().ProgressWindow->runs()[0].exercise, 1);
        const auto runsOf = [&](std::uint32_t learner) {
            history::RunHistory read(file);
            std::vector<history::RecordedRun> runs;
            [&] { QVERIFY(!read.load(learner, runs)); }();
            return runs.size();
        };
        QCOMPARE(runsOf(0), std::size_t{1});

        whenOpen(newUser.get(), [&] {
            QTest::keyClicks(newUser->Edit1, "bea lee");
            typePin(newUser->Edit2, "2468");
            newUser->Edit3->setFocus();
            typePin(newUser->Edit3, "2468");
            newUser->OKBtn->click();
        });
        ui().Logout1->trigger();
        QVERIFY(form->ended());
        QCOMPARE(runsOf(0), std::size_t{0});
        QCOMPARE(runsOf(newLearner), std::size_t{1});
    }
};

QTEST_MAIN(MainFormLearnerTest)
#include "Main_h_progress_test.moc"
