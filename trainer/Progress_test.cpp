// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"

#include "KeyboardStyle.h"
#include "context_help.h"
#include "history/run_recorder.h"
#include "main_form_testing.h"
#include "statistics.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

using dialogs::Kind;

// Plays the trainer through its main form and checks what reaches the history file, the Progress
// window, the exported CSV and the class table. Most tests start a form, enter an estimate, tick
// the timer by hand up to a number of trials and stop; the file is then read back through a
// history object of its own, apart from the form's. Answers to message boxes have to be set before
// the click that opens the box. Qt Test runs the set-up and the clean-up around each test slot, so
// a test begins with fresh services and no form left from the last one.
class ProgressTest : public MainFormTestBase {
    Q_OBJECT

    std::filesystem::path historyFile() const {
        return history::historyPathBeside(filePath().toStdString());
    }

    // Exercise 1 with Best 3 and Safe 5, started.
    void startExercise1() {
        // Best is set before Safe, and the steps count from whatever the boxes show at that
        // moment, so the two comparisons catch a changed starting value. A failed check leaves
        // only this helper, not the test that called it.
        ui().ExerciseClick();
        ui().SpinEdit1->stepBy(3);
        ui().SpinEdit2->stepBy(2);
        QCOMPARE(ui().SpinEdit1->shownText(), QString("3"));
        QCOMPARE(ui().SpinEdit2->shownText(), QString("5"));
        ui().BitBtn1->click();
        QVERIFY(form->running());
    }

    void runTrials(int trials) {
        // The number is the total shown in the panel, not how many to add: after 12 trials,
        // runTrials(15) makes 3 more. The timer's handler is called directly, so no real time
        // passes, and the guard turns a run that never gets there into a failed comparison instead
        // of an endless loop.
        for (int guard = 0; guard < 100000 && ui().Edit_r1->text() != QString::number(trials);
             ++guard) {
            ui().Timer1Timer();
        }
        QCOMPARE(ui().Edit_r1->text(), QString::number(trials));
    }

    // Stops the run and answers the new-estimate question.
    void stop(int answer) {
        // With No the estimate stays and the next start goes on with the same run; with Yes the
        // next start may begin a new one.
        boxes->answers = {answer};
        ui().BitBtn1->click();
        QVERIFY(!form->running());
    }

    std::vector<history::RecordedRun> recorded() {
        history::RunHistory file(historyFile());
        std::vector<history::RecordedRun> runs;
        // A failing QVERIFY returns without a value, which a function returning a vector cannot
        // do, hence the lambda around it. After a failure the caller still gets the vector, as far
        // as it was filled.
        [&] { QVERIFY(!file.load(0, runs)); }();
        return runs;
    }

    // Reads the text the table displays, so formatting such as "83.3 %" is checked too.
    QString cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }

  private slots:
    void init() { freshServices(); }
    void cleanup() { form.reset(); }

    // A run, stopped, is kept exactly as the statistics panel shows it; a second start
    // without a new estimate goes on in the same row; the next day the window shows it.
    void aStoppedRunIsKeptAsThePanelShowedIt() {
        startedForm();
        // Starting the trainer does not create the history; the first recorded run does.
        QVERIFY(!std::filesystem::exists(historyFile()));
        startExercise1();
        runTrials(12);
        stop(dialogs::mrNo);
        std::vector<history::RecordedRun> runs = recorded();
        QCOMPARE(runs.size(), std::size_t{1});
        QCOMPARE(QString::number(runs[0].trials), ui().Edit_r1->text());
        QCOMPARE(QString::number(runs[0].bestRight), ui().edit_r2->text());
        QCOMPARE(QString::number(runs[0].safeRight), ui().Edit_r3->text());
        // The file keeps full numbers and the panel shows rounded ones, so the stored mean goes
        // through a three-decimal format before the two are compared.
        QCOMPARE(QString::fromStdString(engine::formatFixed3(runs[0].mean)), ui().Edit_m->text());
        QCOMPARE(QString::fromStdString(engine::formatFixed3(runs[0].stdDev)),
                 ui().Edit_sd->text());
        QCOMPARE(runs[0].best, 3);
        QCOMPARE(runs[0].safe, 5);
        // A Safe of 5 has a chance of 5/6, which the window later shows as 83.3 %. Written as 5 /
        // 6 it would be an integer division and give 0.
        QCOMPARE(runs[0].safeChance, 5.0 / 6);

        ui().BitBtn1->click();
        runTrials(15);
        // Kept aside because the window is compared with them further down, when this form is
        // gone.
        const QString bestRight = ui().edit_r2->text();
        const QString mean = ui().Edit_m->text();
        stop(dialogs::mrYes);
        runs = recorded();
        QCOMPARE(runs.size(), std::size_t{1});
        QCOMPARE(runs[0].trials, 15);
        QCOMPARE(QString::number(runs[0].bestRight), bestRight);
        // A new estimate: a row of its own.
        ui().SpinEdit1->stepBy(1);
        // The estimate has changed, so these 2 trials must not be added to the row of 15.
        ui().BitBtn1->click();
        runTrials(2);
        stop(dialogs::mrNo);
        QCOMPARE(recorded().size(), std::size_t{2});

        // The next day: nothing is read before the window opens.
        form.reset();
        startedForm();
        QVERIFY(!ui().RunHistory->history().isOpen());
        ui().Progress->trigger();
        // The pointer is fetched after the action was triggered, as the window belongs to this new
        // form.
        TProgress* window = ui().ProgressWindow;
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->runs().size(), std::size_t{2});
        // Newest first: the run of 2 trials is in row 0 and the one of 15 in row 1.
        QCOMPARE(cell(window->Runs, 0, 6), QString("2"));
        QCOMPARE(cell(window->Runs, 1, 6), QString("15"));
        QCOMPARE(cell(window->Runs, 1, 3), bestRight);
        QCOMPARE(cell(window->Runs, 1, 7), mean.trimmed());
        // Level 0 again (nothing was saved): no exact chances yet, in the table or the verdict.
        QCOMPARE(cell(window->Runs, 1, 10), QString());
        QVERIFY2(window->Verdicts[1]->text().contains("appears once you have completed exercise 1"),
                 qPrintable(window->Verdicts[1]->text()));
        // An exercise without runs keeps its page object but has no tab, which indexOf reports as
        // -1.
        QCOMPARE(window->Pages->indexOf(window->ExercisePages[2]), -1);
        QCOMPARE(window->Pages->tabText(1), QString("Exercise &1"));
        // Changing the level does not tell the window anything; the refresh makes it ask for the
        // level again and fill in the chances.
        ui().CompletedLevel = 1;
        window->refresh();
        QCOMPARE(cell(window->Runs, 1, 10), QString("83.3 %"));
        QVERIFY2(
            window->Verdicts[1]->text().startsWith("Over 2 runs of exercise 1 your Safe held "),
            qPrintable(window->Verdicts[1]->text()));
    }

    void noSaveDeletesTheHistoryWithTheLearnerFile() {
        startedForm();
        startExercise1();
        runTrials(3);
        stop(dialogs::mrNo);
        // Without this check the test would also pass if nothing had ever been recorded.
        QVERIFY(std::filesystem::exists(historyFile()));
        boxes->answers = {dialogs::mrOk};
        ui().Exit1->trigger();
        QVERIFY(form->ended());
        // The history can consist of more than one file on disk, so the check goes through the
        // whole list.
        for (const auto& file : history::historyFiles(historyFile())) {
            QVERIFY2(!std::filesystem::exists(file), file.c_str());
        }
    }

    // Closing the window during a run keeps the run as it stands.
    void closingDuringARunKeepsIt() {
        startedForm();
        startExercise1();
        runTrials(4);
        // There is no stop before this, so the close itself has to write the row.
        form->close();
        QCOMPARE(recorded().size(), std::size_t{1});
        QCOMPARE(recorded()[0].trials, 4);
    }

    void anUnusableHistoryIsToldOnceAndTheTrainerGoesOn() {
        {
            // The inner block closes the file, and so writes it out, before the trainer starts.
            QFile damaged(QString::fromStdString(historyFile().string()));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(2048, 'k'));
        }
        startedForm();
        startExercise1();
        runTrials(2);
        stop(dialogs::mrNo);
        // The second stop runs into the same unreadable history; it must not bring a second
        // warning.
        ui().BitBtn1->click();
        runTrials(3);
        stop(dialogs::mrNo);
        QStringList warnings;
        // Other boxes, such as the question about a new estimate, are in this list as well, so
        // only the warnings are counted.
        for (const auto& box : boxes->shown) {
            if (box.kind == Kind::Warning) {
                warnings << box.text;
            }
        }
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(
            warnings[0].startsWith("Your runs cannot be recorded in the run history kubos.hst: "
                                   "it is damaged or not a Kubos run history"),
            qPrintable(warnings[0]));
        QCOMPARE(ui().Edit_r1->text(), QString("3"));
        QFile left(QString::fromStdString(historyFile().string()));
        QVERIFY(left.open(QIODevice::ReadOnly));
        // The damaged file must be left byte for byte as it was, neither replaced nor added to.
        QCOMPARE(left.readAll(), QByteArray(2048, 'k'));
        // The window says it cannot read it, instead of showing nothing.
        ui().Progress->trigger();
        QVERIFY2(ui().ProgressWindow->Status->text().startsWith("The run history cannot be read"),
                 qPrintable(ui().ProgressWindow->Status->text()));
    }

    // The worked example of the help topic, by the window's own words.
    void theVerdictSaysHowTheLearnerAims() {
        std::vector<history::RecordedRun> runs;
        // The chances match the product of two dice: 30 of the 36 throws give at most 20, 32 at
        // most 24 and 33 at most 25, which is 83.3 %, 88.9 % and 91.7 %. The five runs average
        // 87.8 %. A Safe of 24 stays just under 9 in 10, so 25 is the one named. Of five runs, the
        // middle one counts neither among the first 2 nor the last 2.
        for (int safe : {20, 20, 24, 25, 25}) {
            engine::TrialStatistics s;
            s.Trials = 20;
            s.CorrectSafe = 17;
            s.CorrectBest = 2;
            runs.push_back(history::runOf(4, 6, safe, s, 0));
        }
        const auto verdicts = history::verdictsOf(runs);
        QCOMPARE(
            TProgress::verdictText(verdicts.at(0), true),
            QString("Over 5 runs of exercise 4 your Safe held 85 % of the time; a Safe of 25 "
                    "holds 9 times in 10. The Safes you chose hold 87.8 % of the time by the "
                    "exact chances: you aim too low. In your first 2 runs your Safes held "
                    "83.3 % by the exact chances, in your last 2 runs 91.7 %: closer to the mark. "
                    "Your Best was right 10 % of the time; the Bests you chose come up 11.1 % "
                    "of the time, the most likely outcome 11.1 %."));
        // The chances are weighted by trials: 20 at 91.7 % and 10 at 100 % give 94.4 %, where a
        // plain average of the two runs would give 95.8 %.
        runs = {runs.back(), history::runOf(4, 6, 36, engine::TrialStatistics{0, 10, 10}, 0)};
        // Cuts out the second sentence; the split takes its full stop away, so the expected text
        // ends without one.
        QCOMPARE(TProgress::verdictText(history::verdictsOf(runs).at(0), true).section(". ", 1, 1),
                 QString("The Safes you chose hold 94.4 % of the time by the exact chances: from 9 "
                         "times in 10 to 19 in 20, as meant"));
    }

    void exportWritesTheColumnsAndTheClassTableReadsThem() {
        startedForm();
        learners::setUserName(ui().UserRecord, U"Ann Lee");
        startExercise1();
        runTrials(12);
        stop(dialogs::mrNo);
        ui().Progress->trigger();
        TProgress* window = ui().ProgressWindow;
        const QString csv = dir->filePath("ann.csv");
        QVERIFY(window->exportTo(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3);  // header, one run, and the end of the last line
        // The lines end in CR LF and were split at LF, so the CR is still there.
        QCOMPARE(lines[0], QByteArray("Learner,Date,Exercise,Best,Best right,Safe,Safe right,"
                                      "Trials,Mean,Std. Dev.,Chance of Best,Chance of Safe,"
                                      "Chance of the most likely outcome\r"));
        const QList<QByteArray> cells = lines[1].trimmed().split(',');
        QCOMPARE(cells.size(), 13);
        QCOMPARE(cells[0], QByteArray("Ann Lee"));
        QVERIFY2(QDateTime::fromString(QString(cells[1]), Qt::ISODate).isValid(), cells[1]);
        // Exercise 1, Best 3, Safe 5 and 12 trials, put together as one string.
        QCOMPARE(cells[2] + cells[3] + cells[5] + cells[7], QByteArray("13512"));
        QCOMPARE(cells[4], ui().edit_r2->text().toUtf8());

        QFile other(dir->filePath("notes.csv"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("a,b\n");
        other.close();
        // The same file given twice ends in one row for the learner but counts twice: 2 runs and 2
        // times 12 trials, 24. The file with other columns adds no row and is named in the
        // message.
        window->openClassFiles({csv, csv, other.fileName()});
        QCOMPARE(window->ClassTable->rowCount(), 1);
        QCOMPARE(window->ClassTable->item(0, 0)->text(), QString("Ann Lee"));
        QCOMPARE(window->ClassTable->item(0, 1)->text(), QString("1"));
        QCOMPARE(window->ClassTable->item(0, 2)->text(), QString("2"));
        QCOMPARE(window->ClassTable->item(0, 3)->text(), QString("24"));
        QVERIFY2(boxes->shown.back().text.contains("notes.csv"),
                 qPrintable(boxes->shown.back().text));

        // A teacher opens three learners' files: a row each, in the order given.
        QStringList files;
        for (const char* name : {"Ann Lee", "Ben Ash", "Cy Doe"}) {
            files << dir->filePath(QString("%1.csv").arg(name));
            QFile out(files.back());
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The three files hold the same run under different names, so each learner's row
            // should show 12 trials and a chance of 83.3 %.
            out.write(QByteArray::fromStdString(history::historyCsv(name, window->runs())));
        }
        window->openClassFiles(files);
        QCOMPARE(window->ClassTable->rowCount(), 3);
        QCOMPARE(window->ClassTable->item(2, 0)->text(), QString("Cy Doe"));
        QCOMPARE(window->ClassTable->item(2, 3)->text(), QString("12"));
        QCOMPARE(window->ClassTable->item(2, 5)->text(), QString("83.3 %"));

        // A folder it cannot write into: a message, nothing else.
        QVERIFY(!window->exportTo(dir->filePath("missing/ann.csv")));
        QVERIFY2(boxes->shown.back().text.startsWith("The history could not be exported"),
                 qPrintable(boxes->shown.back().text));
    }

    // The keyboard alone: Alt+P opens the window, F1 there opens its topic, Ctrl+Tab goes to
    // the next page, Esc closes it.
    void theKeyboardOpensAsksForHelpAndCloses() {
        QApplication::setStyle(keyboardStyle());
        outside::ContextHelp contextHelp(*help, QStringLiteral("KUBOS~SU.HLP"));
        // On the application the filter sees key presses for every window, the main form as well
        // as the Progress window.
        qApp->installEventFilter(&contextHelp);
        startedForm();
        form->show();
        form->activateWindow();
        // Until a window is active there may be no focus widget to send the keys to.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        TProgress* window = ui().ProgressWindow;
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus may move into the window a little after it becomes active, so this is tried
        // repeatedly.
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
        help->calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(help->calls.size(), std::size_t(1));
        QCOMPARE(help->calls.back().command, unsigned(winhelp::HELP_CONTEXT));
        QCOMPARE(std::get<quint32>(help->calls.back().data), quint32(41));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // Nothing was recorded in this test, so no exercise page stands between the runs and the
        // class table.
        QCOMPARE(window->Pages->currentWidget(), window->ClassTable->parentWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        qApp->removeEventFilter(&contextHelp);
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ProgressTest)
#include "Progress_test.moc"
