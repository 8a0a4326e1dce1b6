// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main_h.h"

#include "About.h"
#include "KeyboardStyle.h"
#include "accessible_names.h"
#include "context_help.h"
#include "dialogs.h"
#include "dice.h"
#include "first_show.h"
#include "gauge.h"
#include "i18n.h"
#include "main_form_testing.h"
#include "recording_help.h"
#include "scripted_dialogs.h"
#include "widgets/DiceTable.h"
#include "widgets/Panel.h"
#include "widgets/SpinButton.h"
#include "widgets/SpinEdit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

using dialogs::Kind;

namespace {

// Text colour a panel shows: black when enabled, grey when greyed.
bool looksEnabled(const TPanel* panel) {
    // Both halves count: a panel that is enabled but drawn in grey does not pass, nor does a
    // disabled one whose text is still black. A check of !looksEnabled(panel) therefore holds as
    // soon as either half fails.
    return panel->isEnabled() && panel->textColour() == QColor(Qt::black);
}

}  // namespace

// Drives the main window as a learner would, through clicks, keys and arrow steps, and reads the
// results back from its widgets. QtTest calls init() and cleanup() around each test and each data
// row, so no window carries over. Most tests call open(), then select() an exercise, then
// setEstimates(), which lets Start be pressed. Time advances by calling Timer1Timer() directly.
// Questions take their replies from boxes->answers and are listed in boxes->shown, and help
// requests collect in help->calls, so replies must be set before the action that asks.
class MainFormTest : public MainFormTestBase {
    Q_OBJECT

    // A started window whose learner has reached `level`, with tabs 0 to level.
    void open(int level = 6) {
        // RebuildTabs() selects the highest tab it makes, so after open() exercise 6 is the
        // current one, and after open(0) exercise 0. Tests that need another exercise must select
        // it themselves.
        startedForm();
        ui().RebuildTabs(level);
    }

    // Needed before sending keys or looking at the focus: QApplication::focusWidget() is null
    // until one of the program's windows is active. Tests that only click buttons or call handlers
    // leave the window hidden.
    void showActive() {
        form->show();
        form->activateWindow();
        // A failing QVERIFY returns from this helper only. The test is then marked as failed, but
        // its remaining lines still run.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // QTabBar announces a change only when the index differs, so selecting the exercise that is
    // already current runs none of the window's selection code.
    void select(int exercise) { ui().TabSet1->setCurrentIndex(exercise); }

    // A cell of the worksheet by its row as the learner sees it: row 0 is the heading row.
    QTableWidgetItem* cell(int row, int column) const {
        // The heading is not part of the table's own rows, so everything below it shifts by one:
        // cell(1, 1) is item(0, 1), and cell(12, 0) is the number of the last item, item(11, 0).
        return row == 0 ? ui().Worksheet->horizontalHeaderItem(column)
                        : ui().Worksheet->item(row - 1, column);
    }

    void stepBest(int times) {
        for (int i = 0; i < times; ++i) {
            ui().SpinEdit1->stepBy(1);
        }
    }

    // Sets Best and Safe by their arrows: first press lands on the lowest value.
    void setEstimates(int bestPresses, int safePresses) {
        // Best goes first because Safe is pulled up along with it. In exercise 2, setEstimates(3,
        // 0) steps Best through 12, 13 and 14. With no Safe presses, Safe simply keeps the value
        // it was lifted to, which is enough to enable Start.
        stepBest(bestPresses);
        for (int i = 0; i < safePresses; ++i) {
            ui().SpinEdit2->stepBy(1);
        }
    }

    // Ticks until the trial count reaches `trials`.
    void runTrials(int trials) {
        // The guard ends the loop when the count never arrives, so the comparison below fails
        // instead of the test hanging. The count must still lie ahead: runTrials(12) after
        // runTrials(1) adds eleven trials, while a number already passed would use up every tick.
        for (int guard = 0; guard < 100000 && ui().Edit_r1->text() != QString::number(trials);
             ++guard) {
            ui().Timer1Timer();
        }
        QCOMPARE(ui().Edit_r1->text(), QString::number(trials));
    }

  private slots:
    // Runs before each test function and before each row of a _data function, so the scripted
    // answers and recorded help calls of one row are not seen by the next.
    void init() { freshServices(); }
    // The window works on the dialogs and help objects it was given by reference, so it is
    // destroyed here, before the next init() calls freshServices(). QtTest also calls this after a
    // failed test.
    void cleanup() { form.reset(); }

    void everyControlHasAnAccessibleName() {
        open();
        showActive();
        // Exercise 2 shows the estimate, worksheet and score panels together, so more controls are
        // on view than in exercise 0.
        select(2);
        const QStringList unnamed = unnamedControls(form.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // A die says its face.
        ui().MhDice1->setValue(3);
        // The name is asked for after setValue(3), so it has to follow the die's present face and
        // cannot be a fixed text.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(ui().MhDice1->widget())->text(QAccessible::Name),
            QString("Die showing 3"));
    }

    // The worksheet offers its twelve item rows under names that say what each column holds,
    // and its highlighted cell, or row, is the selection a screen reader announces.
    void theWorksheetTellsAScreenReaderWhatItHolds() {
        open();
        select(2);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(ui().Worksheet)->tableInterface();
        QVERIFY(table != nullptr);
        // The heading row is not counted among the twelve, so accessible row 0 is item 1.
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(table->columnCount(), 3);
        // Reads the headings afresh on each call, since they change with the exercise: the second
        // column is "Your entries" in exercise 2 and "First die" in exercise 5.
        const auto columnNames = [table] {
            QStringList names;
            for (int col = 0; col < table->columnCount(); ++col) {
                QAccessibleInterface* cell = table->cellAt(0, col);
                // Qt makes the header cells anew for each call and registers them nowhere:
                // handed to its cache, they can be deleted.
                for (QAccessibleInterface* header :
                     cell->tableCellInterface()->columnHeaderCells()) {
                    // The name must be taken first, because the next statement destroys the
                    // interface it is read from.
                    names << header->text(QAccessible::Name);
                    QAccessible::deleteAccessibleInterface(
                        QAccessible::registerAccessibleInterface(header));
                }
            }
            return names;
        };
        // Each point holds the column as x and the row as y, both counted from 0. QPoint(1, 0) is
        // thus the second column of item 1, the place that cell(1, 1) names.
        const auto selected = [table] {
            QList<QPoint> cells;
            for (QAccessibleInterface* cell : table->selectedCells()) {
                cells << QPoint(cell->tableCellInterface()->columnIndex(),
                                cell->tableCellInterface()->rowIndex());
            }
            return cells;
        };
        QCOMPARE(columnNames(), QStringList({"Item", "Your entries", "Dice thrown"}));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("1"));
        QCOMPARE(selected(), QList<QPoint>{QPoint(1, 0)});
        ui().Buttons[2]->click();  // 3 at item 1; item 2 is next
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString("3"));
        QCOMPARE(selected(), QList<QPoint>{QPoint(1, 1)});
        // Exercise 5 throws a pair of dice into the two columns, a row at a time.
        select(5);
        QCOMPARE(columnNames(), QStringList({"Item", "First die", "Second die"}));
        // Start stays disabled until the estimates are set. Their values play no part in this
        // test.
        setEstimates(1, 1);
        ui().BitBtn1->click();
        QCOMPARE(selected(), (QList<QPoint>{QPoint(1, 0), QPoint(2, 0)}));
        // Stops on the tick that fills the second die of item 2. By then the selection has moved
        // to item 3, which is accessible row 2, hence the points (1, 2) and (2, 2) below.
        for (int guard = 0; guard < 1000 && cell(2, 2)->text().isEmpty(); ++guard) {
            ui().Timer1Timer();
        }
        QCOMPARE(selected(), (QList<QPoint>{QPoint(1, 2), QPoint(2, 2)}));
    }

    // The result and statistics boxes read as text the program writes: not editable, and
    // available whenever their panel is. Tab reaches them without marking them: no text is
    // selected, as none is in the designed boxes.
    void resultBoxesReadAsAvailableText() {
        open();
        showActive();
        select(1);
        setEstimates(1, 1);
        ui().BitBtn1->click();
        // The run is left going on purpose. Before Start the score and result panels are grey, as
        // selection() shows, and a box on a disabled panel would report itself as disabled.
        runTrials(2);
        for (QLineEdit* box : {ui().EditCur, ui().EditLast, ui().Edit_r1, ui().edit_r2,
                               ui().Edit_r3, ui().Edit_m, ui().Edit_sd, ui().Edit_cv}) {
            QAccessibleInterface* described = QAccessible::queryAccessibleInterface(box);
            const QAccessible::State state = described->state();
            QVERIFY2(!state.editable && state.readOnly, qPrintable(box->accessibleName()));
            QVERIFY2(!state.disabled, qPrintable(box->accessibleName()));
            // The range 0 to -1 has to deliver the whole text of the box, whatever its length,
            // including the leading blanks of the padded fields.
            QCOMPARE(described->textInterface()->text(0, -1), box->text());
            // The reason matters: a plain QLineEdit selects all its text when the focus arrives by
            // Tab, and that is what the last check of this loop rules out.
            box->setFocus(Qt::TabFocusReason);
            QVERIFY2(box->hasFocus() && described->state().focused,
                     qPrintable(box->accessibleName()));
            QVERIFY2(!box->hasSelectedText(), qPrintable(box->accessibleName()));
        }
    }

    // In the learner's language the statistics fields keep their eight right-aligned places
    // and take the language's decimal mark; in English they are as the engine writes them.
    void statisticsWriteTheLanguagesDecimalMark() {
        // Translators belong to the application and outlive the window. The guard removes them and
        // goes back to the untranslated texts even when a comparison returns early, so later tests
        // still find the English words they compare with.
        const auto english = qScopeGuard([] {
            qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
            i18n::installTranslations(*QCoreApplication::instance(), QString());
        });
        for (const QString& language : {QString(), QString("de")}) {
            // The language is installed before open(), so the window is built and its numbers are
            // written with that language in force.
            QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), language));
            open();
            select(1);
            setEstimates(1, 1);
            ui().BitBtn1->click();
            runTrials(2);
            // The pattern fixes the decimal mark and three decimals, while the size check fixes
            // the width. A value of 2.5 has to read as three blanks and "2.500", or "2,500" in
            // German: eight characters either way.
            const QRegularExpression shape(language.isEmpty() ? " *\\d+\\.\\d{3}"
                                                              : " *\\d+,\\d{3}");
            for (QLineEdit* box : {ui().Edit_m, ui().Edit_sd, ui().Edit_cv}) {
                QCOMPARE(box->text().size(), 8);
                QVERIFY2(shape.match(box->text()).hasMatch(), qPrintable(box->text()));
            }
            form.reset();
        }
    }

    // Only the control that has the focus reports it; the selected exercise tab does so only
    // while the tab list has the focus.
    void onlyTheFocusedControlReportsTheFocus() {
        open();
        showActive();
        select(2);
        // Choosing an exercise with estimates moves the focus to Best. QTRY_COMPARE lets events
        // run until that has happened, where a plain comparison could come too early.
        QTRY_COMPARE(QApplication::focusWidget(), ui().SpinEdit1);
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(ui().TabSet1);
        // Seven children means the tabs 0 to 6 and nothing besides, so a child's index is also its
        // exercise number.
        QCOMPARE(tabs->childCount(), 7);
        QAccessibleInterface* tab = tabs->child(2);
        QCOMPARE(tab->text(QAccessible::Name), QString("Exercise 2"));
        // Selected and focused are separate states: exercise 2 stays selected while Best has the
        // keyboard. A tab reporting focus here would leave a screen reader with two focused
        // controls.
        QVERIFY(tab->state().selected);
        QVERIFY(!tab->state().focused);
        QVERIFY(QAccessible::queryAccessibleInterface(ui().SpinEdit1)->state().focused);
        ui().TabSet1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tab->state().focused);
        QCOMPARE(tabs->focusChild(), tab);
        QVERIFY(!tabs->child(1)->state().focused);
        // Presses the tab the way assistive software does, without mouse or keyboard. It has to
        // change the exercise just as a click would.
        tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->currentExercise(), 3);
    }

    // Every text of the About box shows whole, inside its panel's bevel.
    void aboutBoxTextsFitTheirPanel() {
        TAboutBox about;
        about.show();
        // Leaves two pixels on each side for the bevel. Label geometry counts from the label's
        // parent, so the comparison with this rectangle relies on the labels lying directly on
        // Panel1.
        const QRect inside = about.Panel1->rect().adjusted(2, 2, -2, -2);
        for (QLabel* label : {about.ProductName, about.Label1, about.Label3, about.Label2}) {
            const QString name = label->text();
            QVERIFY2(inside.contains(label->geometry()), qPrintable(name));
            // A wrapped label has its width given and may run out of height, so its height for
            // that width is tested. A single-line label can only be cut off sideways, so its
            // wanted width is tested instead.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
            } else {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            }
        }
    }

    void windowAsDesigned() {
        open();
        QCOMPARE(form->windowTitle(), QString("Kubos"));
        // Measures the area below the menu bar, so the height of the platform's menu and title bar
        // does not enter into it.
        QCOMPARE(form->centralWidget()->size(), QSize(509, 393));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(ui().BiGauge1->Value(), 50);
        QVERIFY(!ui().MhDice1->Visible());
        QVERIFY(!ui().Timer1->isActive());
        QCOMPARE(ui().Timer1->interval(), 100);
    }

    // The table is drawn when first shown and kept: a new size or colour draws it again.
    void diceTablePictureFollowsItsLook() {
        // Makes the reference picture from a new table that has never drawn anything else. The
        // reused table below must match it pixel for pixel after each change.
        const auto drawn = [](QSize size, QColor background = QColor(192, 192, 192)) {
            TDiceTable table(nullptr);
            table.resize(size);
            table.setBackground(background);
            return table.grab().toImage();
        };
        TDiceTable table(nullptr);
        table.resize(269, 267);
        // This first drawing is what gives the table a picture to keep. Without it the comparisons
        // below would only test a first drawing, not whether an outdated picture is replaced.
        QVERIFY(!table.grab().isNull());
        table.resize(200, 150);
        QCOMPARE(table.grab().toImage(), drawn(QSize(200, 150)));
        table.setBackground(Qt::white);
        QCOMPARE(table.grab().toImage(), drawn(QSize(200, 150), Qt::white));
    }

    void startUpHasAllTabsThenActivationKeepsTheLevel() {
        // Built by hand and not through open(), because open() rebuilds the tabs, and the tabs
        // before and after FormActivate() are the very thing compared here.
        form = std::make_unique<TMainForm>(
            MainFormServices{*boxes, *help, dir->filePath(QStringLiteral("kubos.cfg"))});
        form->startUp();
        QCOMPARE(ui().TabSet1->count(), 7);
        QCOMPARE(form->currentExercise(), 0);
        form->FormActivate();
        // No learner file: no log-in, a new learner at level 0.
        QVERIFY(boxes->shown.empty());
        QCOMPARE(ui().TabSet1->count(), 1);
        QCOMPARE(ui().TabSet1->tabText(0), QString("  0  "));
        QCOMPARE(ui().ProgressValid, 1);
        QCOMPARE(ui().PreviousExercise, -1);
    }

    // Shown as the program shows it, the window is drawn first with the learner's tabs, never
    // with the seven of the design, and its activation step does not wait for a focus that a
    // window manager may withhold.
    void activationRunsBeforeTheFirstDrawingWithoutFocus() {
        // Notes how many tabs the bar has at its first paint event. The value -1 means nothing has
        // been painted yet, and once it is set, later paints leave it alone. Returning false
        // passes the event on, so the bar still draws itself. The cast holds because the filter is
        // installed on TabSet1 only.
        struct FirstDrawing : QObject {
            int tabs = -1;
            bool eventFilter(QObject* watched, QEvent* e) override {
                if (e->type() == QEvent::Paint && tabs < 0) {
                    tabs = static_cast<QTabBar*>(watched)->count();
                }
                return false;
            }
        } firstDrawing;
        newForm();
        form->startUp();
        // The filter has to be in place before show(), or the first paint could go by unseen.
        ui().TabSet1->installEventFilter(&firstDrawing);
        form->setAttribute(Qt::WA_ShowWithoutActivating);
        frames::runOnFirstShow(*form, [this] { form->FormActivate(); });
        form->show();
        QTRY_COMPARE(ui().ProgressValid, 1);
        // Waits for a paint to have happened. Otherwise the next line could compare the starting
        // value -1 and fail for the wrong reason.
        QTRY_VERIFY(firstDrawing.tabs >= 0);
        QCOMPARE(firstDrawing.tabs, 1);
        QCOMPARE(ui().TabSet1->count(), 1);
    }

    void rebuildTabs() {
        open(0);
        // Starts from one tab and asks for level 3, which makes four tabs, 0 to 3, and moves the
        // selection to the newest. The estimates are unset again, shown as 0.
        ui().RebuildTabs(3);
        QCOMPARE(ui().TabSet1->count(), 4);
        QCOMPARE(ui().TabSet1->tabText(3), QString("  3  "));
        QCOMPARE(form->currentExercise(), 3);
        QCOMPARE(ui().PreviousExercise, -1);
        QCOMPARE(ui().SpinEdit1->shownText(), QString("0"));
        QVERIFY(looksEnabled(ui().PanelWork));
    }

    // One row per exercise, giving the state of the window before anything is entered. The column
    // dice is the number of dice enabled, and firstBest is the value that the first press of the
    // Best arrow must show.
    void selection_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("estimatesShown");
        QTest::addColumn<bool>("workShown");
        QTest::addColumn<bool>("workEnabled");
        QTest::addColumn<bool>("diceEnabled");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<int>("firstBest");
        QTest::addColumn<int>("dice");
        // The -1 is never compared, because exercise 0 shows no estimates.
        QTest::newRow("0 free throw") << 0 << false << false << false << true << true << -1 << 1;
        QTest::newRow("1 one die") << 1 << true << true << false << false << false << 1 << 1;
        QTest::newRow("2 twelve dice") << 2 << true << true << true << false << false << 12 << 1;
        // The lowest estimate is every throw showing 1. Here each throw is multiplied by its item
        // number, so twelve ones give 1 + 2 + ... + 12 = 78. Exercise 2 adds plain throws and
        // starts at 12, and exercise 5 adds twelve products of at least 1 x 1, also 12.
        QTest::newRow("3 weighted") << 3 << true << true << true << false << false << 78 << 1;
        QTest::newRow("4 product") << 4 << true << true << false << false << false << 1 << 2;
        QTest::newRow("5 twelve products")
            << 5 << true << true << true << false << false << 12 << 2;
        QTest::newRow("6 odd second die") << 6 << true << true << false << false << false << 1 << 2;
    }

    void selection() {
        QFETCH(int, exercise);
        QFETCH(bool, estimatesShown);
        QFETCH(bool, workShown);
        QFETCH(bool, workEnabled);
        QFETCH(bool, diceEnabled);
        QFETCH(bool, startEnabled);
        QFETCH(int, firstBest);
        QFETCH(int, dice);
        open();
        // The detour guarantees a real change of tab. open() leaves exercise 6 selected, so
        // without it the row for exercise 6 would select nothing and test only what RebuildTabs()
        // left behind.
        select(exercise == 0 ? 1 : 0);  // come from another exercise
        select(exercise);
        QCOMPARE(form->currentExercise(), exercise);
        // isVisibleTo() tells whether the panel would show once the window does, so the test need
        // not open the window.
        QCOMPARE(ui().PanelEst1->isVisibleTo(form.get()), estimatesShown);
        QCOMPARE(ui().PanelScore->isVisibleTo(form.get()), estimatesShown);
        QCOMPARE(ui().PanelWork->isVisibleTo(form.get()), workShown);
        if (workShown) {
            QCOMPARE(looksEnabled(ui().PanelWork), workEnabled);
            QCOMPARE(ui().Buttons[0]->isEnabled(), workEnabled);
        }
        QCOMPARE(looksEnabled(ui().PanelDice), diceEnabled);
        QVERIFY(!looksEnabled(ui().PanelScore));
        QVERIFY(!looksEnabled(ui().PanelRes));
        QCOMPARE(ui().BitBtn1->isEnabled(), startEnabled);
        QCOMPARE(ui().MhDice2->Enabled(), dice == 2);
        QCOMPARE(ui().RadioButton2->isChecked(), dice == 2);
        QVERIFY(!ui().MhDice1->Visible());
        QCOMPARE(ui().Edit_r1->text(), QString());
        QCOMPARE(ui().EditCur->text(), QString("0"));
        if (estimatesShown) {
            QCOMPARE(ui().SpinEdit1->shownText(), QString("0"));
            stepBest(1);
            QCOMPARE(ui().SpinEdit1->shownText(), QString::number(firstBest));
            // Safe has not been touched, yet it shows the same number: raising Best pulls Safe up
            // with it.
            QCOMPARE(ui().SpinEdit2->shownText(), QString::number(firstBest));
        }
    }

    // A stop in exercise 0 asks nothing and hands the dice choice back at once.
    void aStopInExerciseZeroFreesTheDice() {
        open();
        showActive();
        select(0);
        ui().BitBtn1->click();
        QVERIFY(form->running());
        QVERIFY(!looksEnabled(ui().PanelDice));
        ui().Timer1Timer();
        // The focus is moved off the Start button so that the check of the focus further down can
        // only pass if the stop itself brings it back.
        ui().SpinButton1->setFocus();  // the speed changed during the run
        QTest::keyClick(ui().SpinButton1, Qt::Key_Escape);
        QVERIFY(!form->running());
        // Compare exercise 1, where a stop asks about a new estimate. Here there is no estimate,
        // so no box may appear.
        QVERIFY(boxes->shown.empty());
        QVERIFY(looksEnabled(ui().PanelDice));
        QVERIFY(ui().RadioButton1->isEnabled());
        QVERIFY(ui().TabSet1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ui().BitBtn1);
        QCOMPARE(ui().BitBtn1->text(), QString("Start"));
    }

    void exerciseZeroKeepsTheDiceCountOfTheLastExercise() {
        open();
        select(5);
        select(0);
        QVERIFY(ui().RadioButton2->isChecked());
        // With two dice the first one stands at 50, leaving room for the second. Alone it moves to
        // 100, as checked below after option 1 is chosen.
        QCOMPARE(ui().MhDice1->Left(), 50);
        ui().RadioButton1->click();
        QVERIFY(!ui().MhDice2->Enabled());
        QCOMPARE(ui().MhDice1->Left(), 100);
    }

    void clickingTheSelectedTabChangesNothing() {
        open();
        select(2);
        setEstimates(3, 0);
        // The estimate is set first so that a reselection would show: choosing an exercise resets
        // Best to 0, while an ignored click leaves the 14 reached through 12, 13 and 14.
        const QRect tab = ui().TabSet1->tabRect(2);
        QTest::mouseClick(ui().TabSet1, Qt::LeftButton, {}, tab.center());
        QCOMPARE(ui().SpinEdit1->shownText(), QString("14"));
    }

    void safeNeverStaysBelowBest() {
        open();
        select(1);
        setEstimates(4, 0);  // Best 4, Safe follows to 4
        QCOMPARE(ui().SpinEdit2->shownText(), QString("4"));
        ui().SpinEdit2->stepBy(-1);  // Safe back below Best: the rule lifts it again
        QCOMPARE(ui().SpinEdit2->shownText(), QString("4"));
        QVERIFY(ui().BitBtn1->isEnabled());
    }

    void aRunOfExerciseOneCountsEveryThrow() {
        open();
        select(1);
        setEstimates(3, 3);  // Best 3, Safe 5
        QVERIFY(ui().BitBtn1->isEnabled());
        ui().BitBtn1->click();
        QVERIFY(form->running());
        QVERIFY(ui().Timer1->isActive());
        QVERIFY(ui().MhDice1->Visible());
        QCOMPARE(ui().BitBtn1->text(), QString("Stop"));
        QVERIFY(!ui().TabSet1->isEnabled());
        QVERIFY(!ui().Exercise->isEnabled());
        QVERIFY(!looksEnabled(ui().PanelEst1));
        QVERIFY(looksEnabled(ui().PanelScore));
        // Start throws the die at once, before any tick. The face is remembered because the first
        // trial must count exactly this throw, which the check of EditCur after runTrials(1)
        // confirms.
        const int firstFace = ui().MhDice1->Value();
        QCOMPARE(int(ui().Die1Value), firstFace);
        runTrials(1);
        QCOMPARE(ui().EditCur->text(), QString::number(firstFace));
        // The box for the preceding trial still reads 0, since after one trial there is no earlier
        // one to show.
        QCOMPARE(ui().EditLast->text(), QString("0"));
        runTrials(12);
        // The reply is laid ready before Escape is sent, because the question is asked while the
        // key is being handled.
        boxes->answers = {dialogs::mrNo};
        showActive();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->running());
        QCOMPARE(ui().BitBtn1->text(), QString("Start"));
        QCOMPARE(boxes->shown.back().text, QString("Do you want to make a new estimate?"));
        QCOMPARE(boxes->shown.back().kind, Kind::Confirmation);
        // A fifth of the way in and a third of the way down the window's frame.
        const QRect frame = form->frameGeometry();
        QCOMPARE(boxes->shown.back().left, std::optional(frame.left() + frame.width() / 5));
        QCOMPARE(boxes->shown.back().top, std::optional(frame.top() + frame.height() / 3));
        // No: the statistics stay and a new Start goes on counting.
        QCOMPARE(ui().Edit_r1->text(), QString("12"));
        QCOMPARE(ui().CompletedLevel, 1);
        ui().BitBtn1->click();
        // Reaching 13 shows that the count went on from 12. Had Start cleared it, the thirteenth
        // trial would still come, but only after the count had passed through 1 again; the kept
        // "12" above is what rules that out before the restart.
        runTrials(13);
        boxes->answers = {dialogs::mrYes};
        ui().BitBtn1->click();
        QCOMPARE(ui().Edit_r1->text(), QString());
        QCOMPARE(ui().SpinEdit1->shownText(), QString("0"));
        QVERIFY(!ui().BitBtn1->isEnabled());
    }

    // The new run's worksheet, row and result boxes show at once, before any throw counts.
    void startClearsThePreviousRunAtOnce_data() {
        QTest::addColumn<int>("exercise");
        // In exercise 2 the middle column holds the learner's own entries, which a new run must
        // not touch. In exercise 5 the same column receives the first die of each pair, so it
        // belongs to the run and is emptied.
        QTest::addColumn<bool>("learnerColumnKept");
        QTest::newRow("2: own entries stay beside the dice") << 2 << true;
        QTest::newRow("5: both columns emptied") << 5 << false;
    }

    void startClearsThePreviousRunAtOnce() {
        QFETCH(int, exercise);
        QFETCH(bool, learnerColumnKept);
        open();
        select(exercise);
        ui().Buttons[2]->click();  // an own entry of 3 at item 1 (exercise 5: a first factor)
        ui().Buttons[2]->click();
        setEstimates(40, 0);
        ui().BitBtn1->click();
        // Past the first trial and into the second one.
        runTrials(1);
        // When the item number reads 4, items 1 to 3 of the second trial have been thrown and the
        // highlight is on item 4. That leaves something in every place that the restart has to
        // clear.
        for (int guard = 0; guard < 1000 && ui().SpinEdit3->shownText() != "4"; ++guard) {
            ui().Timer1Timer();
        }
        // These two checks guard the test itself: if the boxes were still 0 here, finding 0 after
        // the restart would prove nothing.
        QVERIFY(ui().EditLast->text() != "0");
        QVERIFY(ui().EditCur->text() != "0");
        boxes->answers = {dialogs::mrNo};
        // The first click stops the run and gets No, which keeps the statistics. The second starts
        // again, and it alone must do the clearing, as no tick follows before the checks.
        ui().BitBtn1->click();
        ui().BitBtn1->click();
        QVERIFY(form->running());
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(cell(row, 2)->text(), QString());
        }
        QCOMPARE(cell(1, 1)->text().isEmpty(), !learnerColumnKept);
        QCOMPARE(cell(4, 1)->text(), QString());
        QCOMPARE(ui().SpinEdit3->shownText(), QString("1"));
        QCOMPARE(ui().EditCur->text(), QString("0"));
        QCOMPARE(ui().EditLast->text(), QString("0"));
        // The highlight is on row 1 and nowhere else.
        const QColor highlight = cell(1, 2)->background().color();
        // Item 4 carried the highlight when the run stopped. It must now differ from item 1 and
        // look the same as item 5, which shows that the old mark was taken away and not just a new
        // one added.
        QVERIFY(highlight != cell(4, 2)->background().color());
        QCOMPARE(cell(4, 2)->background().color(), cell(5, 2)->background().color());
    }

    void leavingAnEstimateBringsItIntoRange() {
        open();
        showActive();
        select(2);
        QCOMPARE(QApplication::focusWidget(), ui().SpinEdit1);
        QCOMPARE(ui().SpinEdit1->shownText(), QString("0"));
        // The 0 on show means no estimate yet. Tab leaves the box, which lifts Best to 12, the
        // lowest total of twelve throws; Safe follows, and with both in range Start is enabled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ui().SpinEdit1->shownText(), QString("12"));
        QCOMPARE(ui().SpinEdit2->shownText(), QString("12"));
        QVERIFY(ui().BitBtn1->isEnabled());
    }

    void enterStartsAndEscapeStops() {
        open();
        showActive();
        select(1);
        setEstimates(2, 2);
        ui().SpinEdit1->setFocus();
        // Meant for the question that Escape brings up when it stops the run. The Enter before it
        // asks nothing.
        boxes->answers = {dialogs::mrNo};
        QTest::keyClick(ui().SpinEdit1, Qt::Key_Return);
        QVERIFY(form->running());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->running());
    }

    // Enter presses Start from every control but a push button; it never ticks Transfer
    // or picks an option button.
    void enterPressesStartFromEveryControl_data() {
        QTest::addColumn<int>("exercise");
        // Controls are listed by name because QtTest calls this function before init(), when there
        // is no window whose widgets could be stored. The test turns the name into a widget once
        // the window exists.
        QTest::addColumn<QString>("control");
        QTest::newRow("Best") << 2 << "SpinEdit1";
        QTest::newRow("Safe") << 2 << "SpinEdit2";
        QTest::newRow("Item No.") << 2 << "SpinEdit3";
        QTest::newRow("Worksheet Total") << 2 << "EditEst";
        QTest::newRow("Transfer") << 2 << "CheckBox1";
        QTest::newRow("tabs") << 2 << "TabSet1";
        QTest::newRow("speed arrows") << 2 << "SpinButton1";
        // The option buttons are tried in exercise 0, the one exercise in which the dice panel is
        // enabled before a run.
        QTest::newRow("option 1") << 0 << "RadioButton1";
        QTest::newRow("option 2") << 0 << "RadioButton2";
    }

    void enterPressesStartFromEveryControl() {
        QFETCH(int, exercise);
        QFETCH(QString, control);
        open();
        showActive();
        select(exercise);
        // Transfer starts unticked so that a tick made by Enter would be noticed. It also keeps
        // the worksheet total away from Best while the test is being set up.
        ui().CheckBox1->setChecked(false);
        if (exercise != 0) {
            ui().Buttons[4]->click();  // worksheet total 5, not transferred
            // Twenty presses take Best from 12 to 31, far from the worksheet total of 5. Had Enter
            // ticked Transfer, Best would have dropped to 12, the total held to the lowest value,
            // and the comparison with the remembered text would fail.
            setEstimates(20, 0);
        }
        const QString best = ui().SpinEdit1->shownText();
        const bool oneDie = ui().RadioButton1->isChecked();
        const QHash<QString, QWidget*> controls{
            {"SpinEdit1", ui().SpinEdit1},      {"SpinEdit2", ui().SpinEdit2},
            {"SpinEdit3", ui().SpinEdit3},      {"EditEst", ui().EditEst},
            {"CheckBox1", ui().CheckBox1},      {"TabSet1", ui().TabSet1},
            {"SpinButton1", ui().SpinButton1},  {"RadioButton1", ui().RadioButton1},
            {"RadioButton2", ui().RadioButton2}};
        QWidget* target = controls.value(control);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(form->running());
        QVERIFY(!ui().CheckBox1->isChecked());
        QCOMPARE(ui().SpinEdit1->shownText(), best);
        QCOMPARE(ui().RadioButton1->isChecked(), oneDie);
    }

    void enterOnAnItemButtonPressesThatButton() {
        open();
        showActive();
        select(2);
        // A push button is the exception to Enter pressing Start: the fourth item button enters
        // its 4 at item 1, and no run begins. The estimates are unset here too, so only the entry
        // shows that the key arrived.
        ui().Buttons[3]->setFocus();
        QTest::keyClick(ui().Buttons[3], Qt::Key_Return);
        QVERIFY(!form->running());
        QCOMPARE(cell(1, 1)->text(), QString("4"));
    }

    // One arrow press is one step; Page Up and Page Down change no box.
    void onlyArrowKeysStepTheBoxes() {
        open();
        showActive();
        select(3);
        // Moves Best to 82, clear of the lower limit of 78, so that Page Down would have room to
        // change it if it did anything.
        setEstimates(5, 0);
        // The item number runs against the arrows: down goes from 1 to 2, up goes back to 1. It is
        // moved to 2 first so that the Up key below has somewhere to go.
        ui().SpinEdit3->stepBy(-1);
        for (TSpinEdit* box : {ui().SpinEdit1, ui().SpinEdit2, ui().SpinEdit3}) {
            box->setFocus();
            const QString before = box->shownText();
            QTest::keyClick(box, Qt::Key_PageUp);
            QTest::keyClick(box, Qt::Key_PageDown);
            QCOMPARE(box->shownText(), before);
            QTest::keyClick(box, Qt::Key_Up);
            QVERIFY(box->shownText() != before);
            // Only the size of the step is compared, because Up raises the estimates but lowers
            // the item number.
            QCOMPARE(std::abs(box->shownText().toInt() - before.toInt()), 1);
        }
    }

    void aRunOfExerciseTwoFillsTheWorksheet() {
        open();
        select(2);
        setEstimates(30, 20);
        ui().BitBtn1->click();
        // The loop ends on the very tick that fills item 3, which is why item 4 must still be
        // empty. Items are thrown in order from the top, and the box for the current trial carries
        // their sum so far.
        for (int guard = 0; guard < 1000 && cell(3, 2)->text().isEmpty(); ++guard) {
            ui().Timer1Timer();
        }
        QVERIFY(!cell(1, 2)->text().isEmpty());
        QVERIFY(cell(4, 2)->text().isEmpty());
        const int total =
            cell(1, 2)->text().toInt() + cell(2, 2)->text().toInt() + cell(3, 2)->text().toInt();
        QCOMPARE(ui().EditCur->text(), QString::number(total));
        QCOMPARE(cell(0, 0)->text(), QString("Item"));
        QCOMPARE(cell(12, 0)->text(), QString("12"));
    }

    void itemButtonsBuildTheBestEstimate() {
        open();
        select(3);
        ui().SpinEdit3->stepBy(-1);  // the down arrow moves to item 2
        QCOMPARE(ui().SpinEdit3->shownText(), QString("2"));
        ui().Buttons[3]->click();  // 4 at item 2
        // Exercise 3 multiplies the entry by its item number: 4 at item 2 makes 8. Entering it
        // also moves the item number on to 3.
        QCOMPARE(cell(2, 1)->text(), QString("8"));
        QCOMPARE(ui().EditEst->text(), QString("8"));
        QCOMPARE(ui().SpinEdit3->shownText(), QString("3"));
        // Transfer is ticked: Best takes the total, held within 78 to 468.
        QCOMPARE(ui().SpinEdit1->shownText(), QString("78"));
    }

    // Ticking Transfer copies the typed worksheet total to Best, held within the range;
    // unticking copies nothing.
    void transferCopiesTheTotalToBest() {
        open();
        select(5);
        ui().CheckBox1->click();
        QVERIFY(!ui().CheckBox1->isChecked());
        // The box already holds 0. Selecting it lets the typed digits replace it; otherwise they
        // would join it, as the "0x" in badWorksheetTotalIsRefused shows.
        ui().EditEst->selectAll();
        QTest::keyClicks(ui().EditEst, "500");
        QCOMPARE(ui().SpinEdit1->shownText(), QString("0"));
        ui().CheckBox1->click();
        // The top of the range is twelve products of 6 x 6, or 432, so the 500 is brought down to
        // it. Safe, still unset, is pulled up to the same value.
        QCOMPARE(ui().SpinEdit1->shownText(), QString("432"));
        QCOMPARE(ui().SpinEdit2->shownText(), QString("432"));
        QVERIFY(ui().BitBtn1->isEnabled());
    }

    void badWorksheetTotalIsRefused() {
        open();
        select(2);
        QTest::keyClicks(ui().EditEst, "x");
        // The typed text is not examined until an entry has to be added to it. The click then gets
        // the message in place of an entry, and the cell for item 1 stays empty.
        ui().Buttons[1]->click();
        QCOMPARE(boxes->texts().back(), QString("'0x' is not a valid integer value"));
        QCOMPARE(cell(1, 1)->text(), QString());
    }

    void speedArrowsMoveTheGauge() {
        open();
        // Twenty presses are more than enough to go from 50 to the bottom, and the gauge must stay
        // at 0 and not run below it. The climb is then measured from a known value: fourteen
        // presses up give 88.
        for (int i = 0; i < 20; ++i) {
            ui().SpinButton1DownClick();
        }
        QCOMPARE(ui().BiGauge1->Value(), 0);
        for (int i = 0; i < 14; ++i) {
            ui().SpinButton1UpClick();
        }
        QCOMPARE(ui().BiGauge1->Value(), 88);
    }

    void helpMenuCalls_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<unsigned>("command");
        // Left empty for the entries whose extra data is not compared. Only the Instructions entry
        // names a topic to jump to.
        QTest::addColumn<QString>("text");
        QTest::newRow("contents") << "&Contents" << unsigned(winhelp::HELP_CONTENTS) << "";
        QTest::newRow("search") << "&Search for Help On..." << unsigned(winhelp::HELP_PARTIALKEY)
                                << "";
        QTest::newRow("help on help")
            << "&How to Use Help" << unsigned(winhelp::HELP_HELPONHELP) << "";
        QTest::newRow("instructions") << "&Instructions" << unsigned(winhelp::HELP_COMMAND)
                                      << "JumpID(\"\",\"Cs_Introduction\")";
    }

    void helpMenuCalls() {
        QFETCH(QString, item);
        QFETCH(unsigned, command);
        QFETCH(QString, text);
        open();
        for (QAction* action : ui().HelpMenu->actions()) {
            if (action->text() == item) {
                action->trigger();
            }
        }
        // Also catches a menu text that matched no action: nothing would have been triggered, and
        // back() on an empty list must not be reached.
        QVERIFY(!help->calls.empty());
        const auto& call = help->calls.back();
        QCOMPARE(call.command, command);
        QCOMPARE(call.file, QString("KUBOS~SU.HLP"));
        if (!text.isEmpty()) {
            // Read only when a text is expected, since std::get throws if the data holds another
            // type, as the numbers of the F1 calls do.
            QCOMPARE(std::get<QString>(call.data), text);
        }
    }

    void f1OpensTheNumberOfTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<quint32>("number");
        QTest::newRow("Best") << "SpinEdit1" << quint32(30);
        QTest::newRow("speed arrows") << "SpinButton1" << quint32(30);
        QTest::newRow("nothing focused: the window") << "" << quint32(200);
    }

    void f1OpensTheNumberOfTheFocusedControl() {
        QFETCH(QString, control);
        QFETCH(quint32, number);
        open();
        // Watches the whole application for F1 while this test runs. It is taken off again before
        // the comparisons, which may leave the function early.
        outside::ContextHelp contextHelp(*help, QStringLiteral("KUBOS~SU.HLP"));
        qApp->installEventFilter(&contextHelp);
        showActive();
        select(1);
        // There is no branch for Best, because select(1) has already put the focus there.
        if (control == "SpinButton1") {
            ui().SpinButton1->setFocus();
        } else if (control.isEmpty()) {
            form->setFocus();
        }
        // Drops anything recorded while the window was being set up, so the count of one below
        // belongs to the F1 key alone.
        help->calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        qApp->removeEventFilter(&contextHelp);
        QCOMPARE(help->calls.size(), std::size_t(1));
        QCOMPARE(help->calls.back().command, unsigned(winhelp::HELP_CONTEXT));
        QCOMPARE(std::get<quint32>(help->calls.back().data), number);
    }

    // The number F1 opens on each menu item: its own, or its parent item's.
    void menuItemHelpNumbers_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("number");
        QTest::newRow("Exit") << "&Exit" << 32;
        QTest::newRow("Save") << "&Save" << 20;
        QTest::newRow("No save") << "&No save" << 47;
        QTest::newRow("Exercise") << "Exercise" << 32;
        QTest::newRow("Learning point") << "Learning point" << 32;
        QTest::newRow("Help") << "&Help" << 5;
        QTest::newRow("Contents") << "&Contents" << 5;
        QTest::newRow("Instructions") << "&Instructions" << 10;
        QTest::newRow("Search") << "&Search for Help On..." << 5;
        QTest::newRow("How to Use Help") << "&How to Use Help" << 5;
        QTest::newRow("About") << "&About..." << 5;
    }

    void menuItemHelpNumbers() {
        QFETCH(QString, item);
        QFETCH(int, number);
        open();
        // The bar itself comes first, since Exercise, Learning point and the headings of the two
        // drop-downs sit directly on it. The entries of both drop-downs are then added to the same
        // list.
        QList<QAction*> items = form->menuBar()->actions();
        for (QMenu* menu : {ui().User1, ui().HelpMenu}) {
            items += menu->actions();
        }
        const auto found =
            std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == item; });
        QVERIFY2(found != items.end(), qPrintable(item));
        QCOMPARE(outside::helpContextFor(*found), number);
    }

    void everyMenuItemCanBeReachedFromTheKeyboard_data() {
        QTest::addColumn<int>("opening");
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("Alt+E") << int(Qt::Key_E);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }

    void everyMenuItemCanBeReachedFromTheKeyboard() {
        // "&Exit" and "&Exercise" share a letter, which opens Exit; Alt alone, F10 or the
        // Exit drop-down, then the arrows, reach Exercise.
        QFETCH(int, opening);
        // Sets the style for the whole application, not just this window, and it stays in force
        // after the test ends.
        QApplication::setStyle(keyboardStyle());
        open(0);
        showActive();
        QWidget* focus = QApplication::focusWidget();
        if (opening == Qt::Key_E) {
            QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(ui().User1->isVisible());
        } else if (opening == Qt::Key_F10) {
            QTest::keyClick(focus, Qt::Key_F10);
        } else {
            // Alt counts as a key of its own only when it is pressed and released with nothing in
            // between.
            QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focus, Qt::Key_Alt);
        }
        QCOMPARE(form->menuBar()->activeAction(), ui().User1->menuAction());
        // QTest delivers a key to the widget it is given, so the target has to be the one a real
        // keyboard would reach: the drop-down if one is open, as after Alt+E, or else the widget
        // with the focus.
        const auto keys = [] {
            QWidget* popup = QApplication::activePopupWidget();
            return popup != nullptr ? popup : QApplication::focusWidget();
        };
        QTest::keyClick(keys(), Qt::Key_Right);
        QTRY_COMPARE(form->menuBar()->activeAction(), ui().Exercise);
        QTest::keyClick(keys(), Qt::Key_Return);
        // A second tab proves that Exercise was carried out and not merely highlighted: it takes
        // the learner from level 0 to level 1 and opens the topic compared below.
        QTRY_COMPARE(ui().TabSet1->count(), 2);
        QVERIFY(!form->running());
        QCOMPARE(std::get<QString>(help->calls.back().data),
                 QString("JumpID(\"\",\"Kubossu_cs11\")"));
    }

    // Alt+E opens the Exit drop-down every time, though "&Exercise" shares its letter: a
    // second Alt+E that ran Exercise would throw the learner's run away.
    void altEAlwaysOpensExit() {
        QApplication::setStyle(keyboardStyle());
        open(0);
        showActive();
        for (int time = 0; time < 3; ++time) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY2(ui().User1->isVisible(), qPrintable(QString::number(time)));
            // The first entry is already marked when the drop-down opens, so Enter or the arrows
            // work straight away.
            QCOMPARE(ui().User1->activeAction(), ui().Logout1);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!ui().User1->isVisible());
            // The first Escape closes the drop-down and this one leaves the menu bar, so that each
            // turn of the loop starts from the window and not from a menu still active.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        // Had any of the three presses run Exercise, there would be a second tab and a recorded
        // help call.
        QCOMPARE(ui().TabSet1->count(), 1);
        QVERIFY(help->calls.empty());
    }

    // Opening and closing a menu, by its letter or by Alt alone, leaves an unset estimate
    // unset: only a move to another control brings it into range.
    void aMenuLeavesTheEstimatesAlone() {
        QApplication::setStyle(keyboardStyle());
        open();
        showActive();
        select(2);
        QTRY_COMPARE(QApplication::focusWidget(), ui().SpinEdit1);
        // Start is part of the check because it becomes enabled as soon as the estimates are
        // brought into range, so it would betray a change too.
        const auto unchanged = [this] {
            return ui().SpinEdit1->shownText() == "0" && ui().SpinEdit2->shownText() == "0" &&
                   !ui().BitBtn1->isEnabled();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(ui().HelpMenu->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!ui().HelpMenu->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(unchanged());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt);
        QCOMPARE(form->menuBar()->activeAction(), ui().User1->menuAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Leaving the menu has to hand the focus back to Best, which may need a few events; only
        // then is it certain that the whole round trip left the estimates alone.
        QTRY_COMPARE(QApplication::focusWidget(), ui().SpinEdit1);
        QVERIFY(unchanged());
        // Moving on to Safe is leaving Best.
        ui().SpinEdit2->setFocus(Qt::TabFocusReason);
        QCOMPARE(ui().SpinEdit1->shownText(), QString("12"));
        QVERIFY(ui().BitBtn1->isEnabled());
    }

    void exerciseAndLearningPointOpenTheirTopics() {
        open(0);
        ui().Exercise->trigger();
        QCOMPARE(ui().TabSet1->count(), 2);
        QCOMPARE(std::get<QString>(help->calls.back().data),
                 QString("JumpID(\"\",\"Kubossu_cs11\")"));
        // Exercise 1 has been opened but not completed, so the request is refused with a message
        // and the window stays on exercise 1.
        ui().learningpoint->trigger();
        QCOMPARE(boxes->texts().back(),
                 QString("You must complete an exercise before reading the learning point"));
        QCOMPARE(form->currentExercise(), 1);
    }

    void noSaveAsksFirst() {
        open();
        // Written after open(), so the window started without a learner file. The test looks only
        // at whether the file exists, not at what it holds.
        QFile file(dir->filePath("kubos.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(47, '\0'));
        file.close();
        // Cancel must leave both the file and the window as they were. The same menu item is then
        // tried again with OK, which deletes the file and ends the form.
        boxes->answers = {dialogs::mrCancel};
        ui().Exit1->trigger();
        QVERIFY(file.exists());
        QVERIFY(!form->ended());
        boxes->answers = {dialogs::mrOk};
        ui().Exit1->trigger();
        QCOMPARE(boxes->shown.back().text, QString("All work will be lost"));
        QVERIFY(!file.exists());
        QVERIFY(form->ended());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "Main_h_test.moc"
