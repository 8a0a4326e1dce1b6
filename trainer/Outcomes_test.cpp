// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Outcomes window against the main window it watches: runs driven tick by tick, the
// figures compared with the statistics panel, the exact chances only after completion,
// the table a screen reader reads, and the menu bar around the new command.
#include "Outcomes.h"
#include "main_form_testing.h"

#include "KeyboardStyle.h"
#include "accessible_names.h"
#include "context_help.h"
#include "cumulative_share.h"
#include "recording_help.h"
#include "scripted_dialogs.h"
#include "trainer_engine.h"
#include "widgets/ChartPaint.h"
#include "widgets/FocusMark.h"
#include "widgets/HitRateChart.h"
#include "widgets/OutcomeChart.h"
#include "widgets/SpinEdit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

class OutcomesTest : public MainFormTestBase {
    Q_OBJECT

    // A started window whose learner has completed `level`, with tabs up to the next one.
    void open(int level) {
        startedForm();
        ui().UserRecord.LastCompleted = static_cast<std::int16_t>(level);
        ui().CompletedLevel = static_cast<std::int8_t>(level);
        ui().RebuildTabs(std::min(level + 1, 6));
    }

    TOutcomes* outcomes() {
        ui().Outcomes->trigger();
        return ui().OutcomesWindow;
    }

    // The window's picture as it stands on the screen once the updates it asked for are
    // painted, only where something changed, against one drawn from scratch.
    static bool pictureIsCurrent(TOutcomes* window) {
        if (!QTest::qWaitForWindowExposed(window)) {
            return false;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        const QPoint at = window->Chart->mapTo(window, QPoint(0, 0));
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(),
                                              window->Chart->width(), window->Chart->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        TOutcomeChart fresh;
        fresh.resize(window->Chart->size());
        fresh.setView(window->Chart->view());
        fresh.setPicture(&window->engine().outcomes(), &window->summary());
        if (shown.isNull() ||
            shown != fresh.grab().toImage().convertToFormat(QImage::Format_RGB32)) {
            return false;
        }
        // The hit rates as well, which repaint only their lines' ends.
        const QPoint ratesAt = window->HitRates->mapTo(window, QPoint(0, 0));
        const QImage rates = window->screen()
                                 ->grabWindow(window->winId(), ratesAt.x(), ratesAt.y(),
                                              window->HitRates->width(), window->HitRates->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        THitRateChart freshRates;
        freshRates.resize(window->HitRates->size());
        freshRates.setPicture(&window->engine().outcomes(), &window->summary());
        return !window->HitRates->isVisible() ||
               rates == freshRates.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Best and Safe by their arrows; the first press lands on the lowest value.
    void setEstimates(int bestPresses, int safePresses) {
        for (int i = 0; i < bestPresses; ++i) {
            ui().SpinEdit1->stepBy(1);
        }
        for (int i = 0; i < safePresses; ++i) {
            ui().SpinEdit2->stepBy(1);
        }
    }

    // Start, then ticks until `trials` more trials are counted; Stop answers the
    // new-estimate question with `answer`. With `watched` its picture is compared after
    // every trial.
    void run(int trials, int answer = dialogs::mrNo, TOutcomes* watched = nullptr) {
        const int until = ui().Edit_r1->text().toInt() + trials;
        ui().BitBtn1->click();
        for (int guard = 0; guard < 200000 && ui().Edit_r1->text().toInt() < until; ++guard) {
            const QString before = ui().Edit_r1->text();
            ui().Timer1Timer();
            if (watched != nullptr && ui().Edit_r1->text() != before) {
                QVERIFY2(pictureIsCurrent(watched),
                         qPrintable("after trial " + ui().Edit_r1->text()));
            }
        }
        QCOMPARE(ui().Edit_r1->text().toInt(), until);
        boxes->answers = {answer};
        ui().BitBtn1->click();
    }

    // The cell's text as a screen reader gets it from the table.
    static QString cell(QTableView* table, int row, int column) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        QAccessibleTableInterface* grid = view != nullptr ? view->tableInterface() : nullptr;
        if (grid == nullptr || row >= grid->rowCount() || column >= grid->columnCount()) {
            return QStringLiteral("(none)");
        }
        return grid->cellAt(row, column)->text(QAccessible::Name);
    }

    static int columns(QTableView* table) {
        return QAccessible::queryAccessibleInterface(table)->tableInterface()->columnCount();
    }

    // `trials` more trials of the engine alone, then stopped.
    static void runEngine(engine::TrainerEngine& run, int trials) {
        run.StartRun();
        const auto until = run.outcomes().total() + static_cast<unsigned>(trials);
        for (int guard = 0; guard < 1000000 && run.outcomes().total() < until; ++guard) {
            run.Tick();
        }
        run.StopRun();
    }

    // A colour that text of `ink` anti-aliased on white can give: white moved the same part
    // of the way towards the ink in every channel.
    static bool inkOnWhite(QRgb pixel, const QColor& ink) {
        double low = 1;
        double high = 0;
        for (auto [have, want] : {std::pair{qRed(pixel), ink.red()},
                                  {qGreen(pixel), ink.green()},
                                  {qBlue(pixel), ink.blue()}}) {
            const double part = (255.0 - have) / (255.0 - want);
            low = std::min(low, part);
            high = std::max(high, part);
        }
        return high - low < 0.15 && high <= 1.05;
    }

    static bool near(QRgb pixel, const QColor& colour, int by) {
        return std::abs(qRed(pixel) - colour.red()) <= by &&
               std::abs(qGreen(pixel) - colour.green()) <= by &&
               std::abs(qBlue(pixel) - colour.blue()) <= by;
    }

  private slots:
    // The share at Safe and the levels stand on a white ground of their own under the axis,
    // so that no line, area, hatching or reading runs through their text, in every exercise
    // at the usual size and the smallest.
    void atOrBelowNoteStandsOnItsOwnGround() {
        using Box = engine::Estimates::Box;
        for (int exercise = 1; exercise <= 6; ++exercise) {
            engine::TrainerEngine run;
            run.SelectExercise(exercise);
            const engine::Distribution& d = engine::exactDistributionOf(exercise);
            int mode = d.lowest;
            for (int v = d.lowest; v <= d.highest(); ++v) {
                if (d.count(v) > d.count(mode)) {
                    mode = v;
                }
            }
            run.estimates().set(Box::Best, mode);
            run.estimates().set(Box::Safe, engine::levelExceededOneIn(d, 10));
            runEngine(run, 300);
            run.SelectExercise(exercise);  // a new estimate: the last run stays in view
            const int best = mode + 1;
            const int safe = engine::levelExceededOneIn(d, 20);
            run.estimates().set(Box::Best, best);
            run.estimates().set(Box::Safe, safe);
            runEngine(run, 40);
            const engine::OutcomeSummary summary = engine::summariseOutcomes(
                run.outcomes(), run.statistics().values(), best, safe, 6, 1);
            for (QSize size : {QSize(480, 320), QSize(260, 180)}) {
                const QString where = QString("exercise %1 at %2x%3")
                                          .arg(exercise)
                                          .arg(size.width())
                                          .arg(size.height());
                TOutcomeChart chart;
                chart.resize(size);
                chart.setView(TOutcomeChart::View::AtOrBelow);
                chart.setPicture(&run.outcomes(), &summary);
                const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QRect note = chart.note().toAlignedRect();
                QVERIFY2(!note.isEmpty() && QRect(QPoint(0, 0), size).contains(note),
                         qPrintable(where));
                // Its rim, where no letter reaches, is white; inside, only the ink of its text.
                for (int y = note.top(); y <= note.bottom(); ++y) {
                    for (int x = note.left(); x <= note.right(); ++x) {
                        const QRgb pixel = picture.pixel(x, y);
                        const bool rim = x < note.left() + 3 || x > note.right() - 3 ||
                                         y < note.top() + 2 || y > note.bottom() - 2;
                        QVERIFY2(rim ? pixel == qRgb(255, 255, 255)
                                     : inkOnWhite(pixel, chart::kSafeText) ||
                                           inkOnWhite(pixel, chart::kAxis),
                                 qPrintable(QString("%1: (%2, %3) is #%4")
                                                .arg(where)
                                                .arg(x)
                                                .arg(y)
                                                .arg(pixel & 0xffffff, 6, 16, QChar('0'))));
                    }
                }
            }
        }
    }

    // A new exercise with the exact chances, before its first trial and its estimates.
    static engine::OutcomeSummary noTrials(engine::TrainerEngine& run, int exercise) {
        run.SelectExercise(exercise);
        return engine::summariseOutcomes(run.outcomes(), run.statistics().values(), 0, 0, 6, 1);
    }

    // Exercise 5 with the exact chances after `trials` trials of Best and Safe.
    static engine::OutcomeSummary runFive(engine::TrainerEngine& run, int best, int safe,
                                          int trials) {
        run.SelectExercise(5);
        run.estimates().set(engine::Estimates::Box::Best, best);
        run.estimates().set(engine::Estimates::Box::Safe, safe);
        runEngine(run, trials);
        return engine::summariseOutcomes(run.outcomes(), run.statistics().values(), best, safe, 6,
                                         1);
    }

    // Where outcomes share a bar, a bar ends at Safe, so that a bar in the hatched region was
    // right for Safe as a whole; each bar says which outcomes it holds and how many trials.
    void groupedBarsEndAtSafeAndSayWhatTheyHold() {
        for (int safe : {188, 190, 191}) {
            engine::TrainerEngine run;
            const engine::OutcomeSummary summary = runFive(run, 144, safe, 200);
            TOutcomeChart chart;
            chart.resize(480, 320);
            chart.setPicture(&run.outcomes(), &summary);
            chart.grab();
            const engine::OutcomeBins& bins = chart.bins();
            QCOMPARE(bins.width, 5);
            QCOMPARE(bins.highOf(bins.barOf(safe)), safe);
            // The bar's own words, as its tooltip gives them.
            const QString head = QString("Outcomes %1 to %2: ").arg(safe - 4).arg(safe);
            QString said;
            for (int x = 0; x < chart.width() && said.isEmpty(); ++x) {
                if (chart.textAt(x).startsWith(head)) {
                    said = chart.textAt(x);
                }
            }
            engine::OutcomeTally::Counter trials = 0;
            for (int v = safe - 4; v <= safe; ++v) {
                trials += run.outcomes().count(v);
            }
            QVERIFY2(said.startsWith(head + QString("%1 trial").arg(trials)), qPrintable(said));
            QVERIFY2(said.contains(" expected"), qPrintable(said));
            QCOMPARE(chart.textAt(2), QString());  // left of the plot
            // A screen reader finds the same words on the bar, a child of the picture.
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&chart);
            QCOMPARE(picture->role(), QAccessible::Chart);
            QCOMPARE(picture->childCount(), bins.bars());
            QString named;
            for (int i = 0; i < picture->childCount(); ++i) {
                const QString name = picture->child(i)->text(QAccessible::Name);
                if (name.startsWith(head)) {
                    named = name;
                    QCOMPARE(picture->indexOfChild(picture->child(i)), i);
                    QCOMPARE(picture->child(i)->parent(), picture);
                }
            }
            QCOMPARE(named, said);
        }
    }

    // The at-or-below view gives the levels the top of its scale, says what they mean and
    // counts no bars; the levels' dotted lines are far enough apart to be told apart.
    void atOrBelowGivesTheLevelsRoomAndWords() {
        engine::TrainerEngine run;
        const engine::OutcomeSummary empty = noTrials(run, 5);
        TOutcomeChart chart;
        chart.resize(480, 320);
        chart.setView(TOutcomeChart::View::AtOrBelow);
        chart.setPicture(&run.outcomes(), &empty);
        const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(chart.noteLines(),
                 QStringList({QString("Safe %1 holds 9 times in 10, Safe %2 19 times in 20")
                                  .arg(empty.safe90)
                                  .arg(empty.safe95)}));
        // Down the plot's left edge, inside it: the 100 % rule, the levels' dots, the axis.
        const QFontMetricsF fm(chart.font());
        const int x = qRound(fm.horizontalAdvance(QStringLiteral("00000")) + 8) + 1;
        std::vector<int> dots;
        int top = -1;
        for (int y = 0; y < picture.height(); ++y) {
            if (top < 0 && picture.pixel(x, y) == chart::kGrid.rgb()) {
                top = y;
            }
            if (picture.pixel(x, y) == chart::kAxis.rgb()) {
                dots.push_back(y);
            }
        }
        QVERIFY2(dots.size() >= 3 && top >= 0, qPrintable(QString::number(dots.size())));
        const int height = dots.back() - top;  // from 100 % to the axis
        QVERIFY2(dots[1] - dots[0] >= height / 8,
                 qPrintable(QString("%1 and %2 of %3").arg(dots[0]).arg(dots[1]).arg(height)));
        // The view draws a step per outcome: its axis counts no bars.
        engine::TrainerEngine ran;
        const engine::OutcomeSummary summary = runFive(ran, 144, empty.safe90, 100);
        chart.setPicture(&ran.outcomes(), &summary);
        chart.grab();
        QCOMPARE(chart.noteLines().size(), 2);
        QVERIFY2(chart.noteLines().front().endsWith(" at or below Safe"),
                 qPrintable(chart.noteLines().front()));
    }

    // After a long run a short new one spans the small plot's axis, so that it can be read;
    // the last run's lines, in the last run's colour and named in the key, stop at that
    // axis's end.
    void hitRatesSpanTheRunBeingMade() {
        using Box = engine::Estimates::Box;
        engine::TrainerEngine run;
        run.SelectExercise(1);
        run.estimates().set(Box::Best, 2);
        run.estimates().set(Box::Safe, 4);
        runEngine(run, 200);
        run.SelectExercise(1);
        run.estimates().set(Box::Best, 2);
        run.estimates().set(Box::Safe, 4);
        runEngine(run, 7);
        QCOMPARE(run.outcomes().hits().size(), 7u);
        QCOMPARE(run.outcomes().previous()->hits.size(), 200u);
        const engine::OutcomeSummary summary =
            engine::summariseOutcomes(run.outcomes(), run.statistics().values(), 2, 4, 0, 1);
        THitRateChart rates;
        rates.resize(480, 170);
        rates.setPicture(&run.outcomes(), &summary);
        const QImage picture = rates.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QFontMetricsF fm(rates.font());
        const int left = qRound(fm.horizontalAdvance(QStringLiteral("100 %")) + 10);
        const int right = rates.width() - 40;
        int end = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = left; x <= right; ++x) {
                if (near(picture.pixel(x, y), chart::kSafe, 30)) {
                    end = std::max(end, x);
                }
            }
        }
        // 7 trials on an axis of 10.
        const double at = static_cast<double>(end - left) / (right - left);
        QVERIFY2(at > 0.6 && at < 0.8, qPrintable(QString::number(at)));
        // The last run in its one colour: in both plots, in the key on the title's line,
        // never beyond the axis's end.
        const QColor last =
            QColor::fromRgbF(1 - chart::kPrevious.alphaF() * (1 - chart::kPrevious.redF()),
                             1 - chart::kPrevious.alphaF() * (1 - chart::kPrevious.greenF()),
                             1 - chart::kPrevious.alphaF() * (1 - chart::kPrevious.blueF()));
        int inKey = 0;
        int above = 0;
        int below = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (near(picture.pixel(x, y), last, 12)) {
                    (y < fm.height() + 4 ? inKey : y < picture.height() / 2 ? above : below)++;
                }
            }
            for (int x = right + 2; x < right + 4; ++x) {  // between the plot and the names
                QVERIFY2(!near(picture.pixel(x, y), last, 12),
                         qPrintable(QString("last run at (%1, %2)").arg(x).arg(y)));
            }
        }
        QVERIFY2(inKey > 0 && above > 0 && below > 0,
                 qPrintable(QString("%1 %2 %3").arg(inKey).arg(above).arg(below)));
    }

    // The trial axis grows in steps of a fifth to a half, so a run fills two thirds of it at
    // least; Best's scale is its own, a few times its chance, so that a rare Best is seen
    // settling.
    void hitRateScalesFitTheRun() {
        for (int trials = 1; trials <= 20000; ++trials) {
            const int end = THitRateChart::scaleEndFor(trials);
            QVERIFY2(end >= trials && (trials < 10 ? end == 10 : 3 * trials >= 2 * end),
                     qPrintable(QString("%1 on %2").arg(trials).arg(end)));
        }
        QCOMPARE(THitRateChart::scaleEndFor(501), 600);
        engine::TrainerEngine run;
        const engine::OutcomeSummary summary = runFive(run, 144, 188, 300);
        THitRateChart rates;
        rates.resize(480, 170);
        rates.setPicture(&run.outcomes(), &summary);
        const double chance = summary.exact->probability(144);
        QVERIFY2(rates.bestTop() >= 2 * chance && rates.bestTop() <= 0.05,
                 qPrintable(QString::number(rates.bestTop())));
        // Best's own plot, the lower one, has its dashed chance line well up from its foot.
        const QImage picture = rates.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int lowestBest = -1;
        int highestBest = picture.height();
        for (int y = picture.height() / 2; y < picture.height(); ++y) {
            for (int x = 60; x < rates.width() - 40; ++x) {
                if (near(picture.pixel(x, y), chart::kBest, 40)) {
                    lowestBest = std::max(lowestBest, y);
                    highestBest = std::min(highestBest, y);
                }
            }
        }
        QVERIFY2(lowestBest - highestBest >= 10,
                 qPrintable(QString("%1 to %2").arg(highestBest).arg(lowestBest)));
    }

    void init() { freshServices(); }
    void cleanup() { form.reset(); }

    void countsAndRightCountsAreThoseOfTheStatisticsPanel_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("bestPresses");
        QTest::addColumn<int>("safePresses");
        QTest::newRow("1: one die") << 1 << 3 << 2;               // Best 3, Safe 5
        QTest::newRow("4: a product") << 4 << 6 << 7;             // Best 6, Safe 13
        QTest::newRow("5: 421 outcomes") << 5 << 136 << 20;       // Best 147, Safe 167
        QTest::newRow("3: tails off the axis") << 3 << 70 << 90;  // Best 147, Safe 167
    }
    void countsAndRightCountsAreThoseOfTheStatisticsPanel() {
        QFETCH(int, exercise);
        QFETCH(int, bestPresses);
        QFETCH(int, safePresses);
        open(6);
        ui().TabSet1->setCurrentIndex(exercise);
        setEstimates(bestPresses, safePresses);
        TOutcomes* window = outcomes();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Outcomes"));
        const int best = ui().SpinEdit1->text().toInt();
        const int safe = ui().SpinEdit2->text().toInt();
        QCOMPARE(window->BestName->text(), QString("Best %1").arg(best));
        QCOMPARE(window->SafeRight->text(), QString("Safe right: no trials yet"));

        run(exercise == 5 ? 40 : 60, dialogs::mrNo, window);
        run(20);  // a second run without a new estimate goes on counting
        const int lowest = ui().Engine.estimates().best().minValue();
        const int rows = ui().Engine.estimates().best().maxValue() - lowest + 1;
        int total = 0;
        int atBest = 0;
        int upToSafe = 0;
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(cell(window->Table, row, 0), QString::number(lowest + row));
            const int count = cell(window->Table, row, 1).toInt();
            total += count;
            atBest += lowest + row == best ? count : 0;
            upToSafe += lowest + row <= safe ? count : 0;
        }
        QCOMPARE(QString::number(total), ui().Edit_r1->text());
        // Where outcomes share a bar, the table and the picture's description say which.
        if (exercise == 5) {
            QCOMPARE(columns(window->Table), 4);
            QCOMPARE(cell(window->Table, safe - lowest, 3),
                     QString("outcomes %1 to %2").arg(safe - 4).arg(safe));
            QVERIFY2(window->Chart->accessibleDescription().contains("5 outcomes to a bar"),
                     qPrintable(window->Chart->accessibleDescription()));
        }
        if (exercise == 3) {
            QCOMPARE(columns(window->Table), 4);
        }
        // Every row names the bar that counts it truly, as shown and as said; the edge bars,
        // which also count the outcomes beyond the axis, by their open end.
        if (columns(window->Table) == 4) {
            const engine::OutcomeBins& bins = window->Chart->bins();
            for (int row = 0; row < rows; ++row) {
                const int value = lowest + row;
                const int bar = bins.barOf(value);
                const QString said =
                    bar == 0 && lowest < bins.from
                        ? QString("outcomes %1 or below").arg(bins.highOf(bar))
                    : bar == bins.bars() - 1 && bins.to < lowest + rows - 1
                        ? QString("outcomes %1 or above").arg(bins.lowOf(bar))
                        : QString("outcomes %1 to %2").arg(bins.lowOf(bar)).arg(bins.highOf(bar));
                QCOMPARE(cell(window->Table, row, 3), said);
                const QString shown = window->Table->model()->index(row, 3).data().toString();
                QCOMPARE(shown, QString(said).remove("outcomes ").replace(" to ", "–"));
                const QStringList ends = shown.split(QRegularExpression("[– ]"));
                QVERIFY2(shown.endsWith("or below") ? value <= ends[0].toInt()
                         : shown.endsWith("or above")
                             ? value >= ends[0].toInt()
                             : ends[0].toInt() <= value && value <= ends[1].toInt(),
                         qPrintable(QString("%1: %2").arg(value).arg(shown)));
            }
            if (exercise == 3) {
                QVERIFY2(cell(window->Table, 0, 3).endsWith("or below"),
                         qPrintable(cell(window->Table, 0, 3)));
                // The picture's first bar says so too.
                const QString first = QAccessible::queryAccessibleInterface(window->Chart)
                                          ->child(0)
                                          ->text(QAccessible::Name);
                QVERIFY2(first.startsWith(QString("Outcomes %1 or below: ").arg(bins.highOf(0))),
                         qPrintable(first));
            }
        }
        QCOMPARE(QString::number(atBest), ui().edit_r2->text());
        QCOMPARE(QString::number(upToSafe), ui().Edit_r3->text());
        // "Best right: 3 of 20 (15 %)": the share as shown, to its last digit.
        const auto rightText = [total](QLabel* label, const QString& estimate, int n) {
            const QString text = label->text();
            const QString head = QString("%1 right: %2 of %3 (").arg(estimate).arg(n).arg(total);
            QVERIFY2(text.startsWith(head) && text.endsWith(" %)"), qPrintable(text));
            const QString number = text.mid(head.size(), text.size() - head.size() - 3);
            const qsizetype dot = number.indexOf('.');
            const int decimals = dot < 0 ? 0 : int(number.size() - dot - 1);
            QVERIFY2(std::abs(number.toDouble() - 100.0 * n / total) <=
                         0.5 * std::pow(10.0, -decimals) + 1e-9,
                     qPrintable(text));
            // Two figures at least below 10 %, so a rare Best's share compares with its chance.
            if (100.0 * n / total < 10 && n > 0) {
                QVERIFY2(decimals >= 1, qPrintable(text));
            }
        };
        rightText(window->BestRight, "Best", atBest);
        rightText(window->SafeRight, "Safe", upToSafe);
        QVERIFY(window->SafeRight->isVisible());
        QVERIFY2(unnamedControls(window).isEmpty(), qPrintable(unnamedControls(window).join(",")));

        // A new estimate clears the statistics, and the window with them.
        ui().BitBtn1->click();
        ui().Timer1Timer();
        boxes->answers = {dialogs::mrYes};
        ui().BitBtn1->click();
        QCOMPARE(ui().Edit_r1->text(), QString());
        QCOMPARE(window->Heading->text(), QString("Exercise %1: 0 trials").arg(exercise));
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(cell(window->Table, row, 1), QString("0"));
        }
        QCOMPARE(window->BestName->text(), QString("Best not set"));
    }

    void exactChancesOnlyOnceTheExerciseIsCompleted() {
        open(3);
        ui().TabSet1->setCurrentIndex(4);
        setEstimates(12, 8);  // Best 12, Safe 20
        TOutcomes* window = outcomes();
        QCOMPARE(window->ExactNote->text(),
                 QString("The exact chances appear once you have completed exercise 4."));
        QVERIFY(window->ExactNote->isVisible());
        QVERIFY(window->BestChance->isHidden());
        QCOMPARE(columns(window->Table), 2);
        QCOMPARE(window->summary().exact, nullptr);

        QVERIFY(pictureIsCurrent(window));

        // Twelve trials complete the exercise at the stop; the chances appear with it.
        run(12);
        QVERIFY(pictureIsCurrent(window));
        QCOMPARE(ui().CompletedLevel, 4);
        QVERIFY(window->ExactNote->isHidden());
        QCOMPARE(window->BestChance->text(), QString("could be right 11.1 % (1 in 9) of the time"));
        QCOMPARE(window->SafeChance->text(), QString("could be right 83.3 % of the time"));
        QCOMPARE(columns(window->Table), 3);
        QCOMPARE(cell(window->Table, 11, 0), QString("12"));
        QCOMPARE(cell(window->Table, 11, 2), QString("11.1 % (1 in 9)"));
        QCOMPARE(cell(window->Table, 6, 2), QString("impossible"));  // no two faces make 7

        // A new Best moves its line and its name.
        ui().BitBtn1->click();
        boxes->answers = {dialogs::mrYes};
        ui().BitBtn1->click();
        QVERIFY(pictureIsCurrent(window));
        setEstimates(6, 0);
        QVERIFY(pictureIsCurrent(window));
        ui().SpinEdit1->stepBy(-1);  // Safe stays at 6
        QCOMPARE(window->BestName->text(), QString("Best 5"));
        QVERIFY(pictureIsCurrent(window));

        // An exercise completed earlier shows them from the start.
        ui().TabSet1->setCurrentIndex(1);
        QVERIFY(window->ExactNote->isHidden());
        QCOMPARE(columns(window->Table), 3);
        QCOMPARE(cell(window->Table, 0, 2), QString("16.7 % (1 in 6)"));
    }

    // After a new estimate the last run stays in view with its estimates and hit rates, in
    // both views, until another exercise is chosen.
    void lastRunStaysInViewUntilTheExerciseChanges() {
        open(6);
        ui().TabSet1->setCurrentIndex(4);
        setEstimates(6, 7);  // Best 6, Safe 13
        TOutcomes* window = outcomes();
        run(20);
        const QString rightBest = ui().edit_r2->text();
        const QString rightSafe = ui().Edit_r3->text();
        QVERIFY(window->Previous->isHidden());
        ui().BitBtn1->click();
        boxes->answers = {dialogs::mrYes};
        ui().BitBtn1->click();
        QCOMPARE(ui().Edit_r1->text(), QString());
        const QString last = window->Previous->text();
        QVERIFY2(last.startsWith(QString("Last run: Best 6 right: %1 of 20 (").arg(rightBest)),
                 qPrintable(last));
        QVERIFY2(last.contains(QString(", Safe 13 right: %1 of 20 (").arg(rightSafe)),
                 qPrintable(last));
        QVERIFY(window->Previous->isVisible());
        QVERIFY(pictureIsCurrent(window));

        setEstimates(8, 8);  // Best 8, Safe 16
        run(6, dialogs::mrNo, window);
        window->Views->setCurrentIndex(1);
        QCOMPARE(window->Chart->view(), TOutcomeChart::View::AtOrBelow);
        QVERIFY(window->Chart->accessibleDescription().contains(
            "at or below Safe: " + ui().Edit_r3->text() + " of 6"));
        run(4, dialogs::mrNo, window);
        QCOMPARE(window->Previous->text(), last);

        ui().TabSet1->setCurrentIndex(1);
        QVERIFY(window->Previous->isHidden());
        QCOMPARE(window->engine().outcomes().previous(), nullptr);
        QVERIFY(pictureIsCurrent(window));
    }

    // No pair of dice makes 7 or 11: the counts the exact chances lead one to expect leave a
    // gap there instead of claiming a count, while they stand at 5 and 9.
    void expectedCurveIsNotDrawnAcrossImpossibleOutcomes() {
        engine::TrainerEngine run;
        const engine::OutcomeSummary summary = noTrials(run, 4);
        TOutcomeChart chart;
        chart.resize(480, 320);
        chart.setPicture(&run.outcomes(), &summary);
        const QImage picture = chart.grab().toImage();
        // Where the picture puts its outcomes: 1 to 36, one to a bar, from the scale's edge.
        const QFontMetricsF fm(chart.font());
        const qreal left = fm.horizontalAdvance(QStringLiteral("00000")) + 8;
        const qreal unit = (chart.width() - 12 - left) / 36;
        const auto blackIn = [&](int outcome) {
            const int x = qRound(left + (outcome - 0.5) * unit);
            int black = 0;
            for (int y = 3 * qRound(fm.height()); y < chart.height() - 3 * qRound(fm.height()) - 20;
                 ++y) {
                black += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
            }
            return black;
        };
        QVERIFY(blackIn(5) > 0);
        QVERIFY(blackIn(9) > 0);
        QCOMPARE(blackIn(7), 0);
        QCOMPARE(blackIn(11), 0);
        // A dot per outcome, no line between them that could pass for a count: nothing
        // black where 5 meets 6, or 6 the impossible 7.
        const auto blackAt = [&](qreal at) {
            int black = 0;
            for (int y = 3 * qRound(fm.height()); y < chart.height() - 3 * qRound(fm.height()) - 20;
                 ++y) {
                black += qGray(picture.pixel(qRound(at), y)) < 128 ? 1 : 0;
            }
            return black;
        };
        QCOMPARE(blackAt(left + 5 * unit), 0);
        QCOMPARE(blackAt(left + 6 * unit), 0);
    }

    void exerciseZeroShowsTheFacesOfEachDie() {
        open(0);
        ui().TabSet1->setCurrentIndex(0);
        ui().RadioButton2->click();
        TOutcomes* window = outcomes();
        ui().BitBtn1->click();
        for (int throws = 0; throws < 30;) {
            const auto before = ui().Engine.outcomes().total();
            ui().Timer1Timer();
            throws += static_cast<int>(ui().Engine.outcomes().total() - before);
        }
        ui().BitBtn1->click();
        QCOMPARE(window->Heading->text(), QString("Exercise 0: 30 throws of two dice"));
        QCOMPARE(columns(window->Table), 3);
        const engine::DicePair last = ui().Engine.cycle().dice();
        QVERIFY(cell(window->Table, last.die1 - 1, 1).toInt() >= 1);
        QVERIFY(cell(window->Table, last.die2 - 1, 2).toInt() >= 1);
        int first = 0;
        int second = 0;
        for (int face = 1; face <= 6; ++face) {
            QCOMPARE(cell(window->Table, face - 1, 0), QString::number(face));
            first += cell(window->Table, face - 1, 1).toInt();
            second += cell(window->Table, face - 1, 2).toInt();
        }
        QCOMPARE(first, 30);
        QCOMPARE(second, 30);
        for (QLabel* estimate : {window->BestName, window->SafeRight, window->ExactNote}) {
            QVERIFY(estimate->isHidden());
        }
        QVERIFY(window->Views->isHidden());
        // The heading and the faces follow the dice chosen at once.
        ui().RadioButton1->click();
        QCOMPARE(window->Heading->text(), QString("Exercise 0: 0 throws of one die"));
        QCOMPARE(columns(window->Table), 2);
        QVERIFY(pictureIsCurrent(window));
    }

    void menuBarKeepsItsCommandsAndHelpNumbers() {
        open(6);
        QStringList texts;
        QList<int> numbers;
        for (QAction* top : form->menuBar()->actions()) {
            texts << top->text();
            numbers << outside::helpContext(top);
        }
        QCOMPARE(texts, QStringList({"&Exit", "Exercise", "Learning point", "&Outcomes",
                                     "&Progress", "&Help"}));
        QCOMPARE(numbers, QList<int>({32, 32, 32, 40, 41, 5}));
        QCOMPARE(outside::helpContext(ui().Logout1), 20);
        QCOMPARE(outside::helpContext(ui().Exit1), 47);
        QCOMPARE(outside::helpContext(ui().Instructions1), 10);
        QCOMPARE(outside::helpContext(ui().HelpHowToUseItem), 5);

        // Opening the window during a run changes nothing of it; a second use brings the
        // same window back.
        ui().TabSet1->setCurrentIndex(0);
        ui().BitBtn1->click();
        QVERIFY(ui().Outcomes->isEnabled());
        TOutcomes* window = outcomes();
        QVERIFY(form->running());
        window->close();
        QCOMPARE(outcomes(), window);
        QVERIFY(window->isVisible());
    }

    // The keyboard alone: Alt+O opens the window, F1 there opens its topic, Esc closes it.
    // Tab walks the pictures and summary lines, and a sighted learner sees which has the
    // focus: the mark surrounds it, wherever the window's layout put it.
    void tabShowsWhereTheFocusIs() {
        open(2);
        form->show();
        ui().TabSet1->setCurrentIndex(2);
        setEstimates(31, 34);
        TOutcomes* window = outcomes();
        run(12);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->Table->setFocus(Qt::TabFocusReason);
        const auto* mark = window->findChild<const TFocusMark*>();
        QVERIFY(mark != nullptr);
        QStringList reached;
        for (int stop = 0; stop < 20; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == window->Table) {
                break;
            }
            auto* line = qobject_cast<QLabel*>(QApplication::focusWidget());
            if (line == nullptr) {
                continue;
            }
            reached << line->text();
            const QRect around(mark->mapTo(window, QPoint(0, 0)), mark->size());
            const QRect control(line->mapTo(window, QPoint(0, 0)), line->size());
            QVERIFY2(mark->isVisible() && mark->around() == line, qPrintable(line->text()));
            QVERIFY2(around.contains(control) && around.width() <= control.width() + 4,
                     qPrintable(line->text()));
        }
        QVERIFY2(reached.contains(window->SafeRight->text()), qPrintable(reached.join(" | ")));
        // Back on the table, which draws its own focus, the mark goes.
        window->Table->setFocus(Qt::TabFocusReason);
        QVERIFY(!mark->isVisible());
    }

    void keyboardOpensAsksForHelpAndCloses() {
        QApplication::setStyle(keyboardStyle());
        outside::ContextHelp contextHelp(*help, QStringLiteral("KUBOS~SU.HLP"));
        qApp->installEventFilter(&contextHelp);
        open(2);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        TOutcomes* window = ui().OutcomesWindow;
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), window->Table);
        help->calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(help->calls.size(), std::size_t(1));
        QCOMPARE(help->calls.back().command, unsigned(winhelp::HELP_CONTEXT));
        QCOMPARE(std::get<quint32>(help->calls.back().data), quint32(40));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        qApp->removeEventFilter(&contextHelp);
    }
};

QTEST_MAIN(OutcomesTest)
#include "Outcomes_test.moc"
