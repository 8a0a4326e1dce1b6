// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"

#include "HistoryFailure.h"
#include "LocalFigures.h"
#include "Phrases.h"
#include "ProgressChart.h"
#include "WindowPlace.h"
#include "context_help.h"
#include "dialogs.h"
#include "history/run_recorder.h"
#include "outcome_summary.h"
#include "statistics.h"
#include "system_error.h"

#include <QAbstractTableModel>
#include <QAccessibleWidget>
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The help topic "Progress".
constexpr int kHelpNumber = 41;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString percent(double share) {
    return localFigures(engine::PercentText(share, 0));
}

QString chance(double p) {
    return localFigures(engine::chancePercent(p));
}

// The fixed-point figures as the statistics panel showed them, without its leading blanks.
QString fixed3(double value) {
    return localFigures(engine::formatFixed3(value)).trimmed();
}

// The stored time is turned into local time for display. A text that does not parse as an ISO date
// is shown as it stands, so a damaged entry still has something in its cell.
QString shownDate(const std::string& iso) {
    const QDateTime when = QDateTime::fromString(qs(iso), Qt::ISODate);
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : qs(iso);
}

// A window of its own to a screen reader, as a dialog is, not a pane of the main window.
QAccessibleInterface* accessibleProgressWindow(const QString& key, QObject* object) {
    // Qt offers every object to the installed factories, once for each class name up its
    // inheritance. Returning null for all but this class leaves the others to their usual
    // interfaces.
    auto* window = qobject_cast<TProgress*>(object);
    if (window == nullptr || key != QLatin1String(TProgress::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

// The runs, newest first; the exact chances of an exercise once it is completed.
class TProgress::RunsModel final : public QAbstractTableModel {
  public:
    // The order is the order on screen. The constructor treats BestChance and every column after
    // it as a chance when it sets widths, so a column of another kind belongs before it.
    // ColumnCount has to stay last.
    enum Column {
        Date,
        Exercise,
        Best,
        BestRight,
        Safe,
        SafeRight,
        Trials,
        Mean,
        StdDev,
        BestChance,
        SafeChance,
        Likeliest,
        ColumnCount
    };

    // Keeps no copy of the runs but reads the window's own list, so the window has to call reset()
    // whenever it replaces that list. As the model's parent, the window also deletes it.
    RunsModel(TProgress* owner) : QAbstractTableModel(owner), owner_(owner) {}

    void reset() {
        beginResetModel();
        // Asked for once per reset and kept, so that painting cells does not ask again and all
        // rows agree on which exercises are completed.
        completed_ = owner_->sources_.completedLevel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // A table has no rows below a cell, so a valid parent gets 0, as Qt's model rules ask.
        return parent.isValid() ? 0 : static_cast<int>(owner_->runs_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        switch (section) {
            case Date:
                return TProgress::tr("Date");
            case Exercise:
                return TProgress::tr("Exercise");
            case Best:
                return TProgress::tr("Best");
            case BestRight:
                return TProgress::tr("Best right");
            case Safe:
                return TProgress::tr("Safe");
            case SafeRight:
                return TProgress::tr("Safe right");
            case Trials:
                return TProgress::tr("Trials");
            case Mean:
                return TProgress::tr("Mean");
            case StdDev:
                return TProgress::tr("Std. Dev.");
            case BestChance:
                return TProgress::tr("Chance of Best");
            case SafeChance:
                return TProgress::tr("Chance of Safe");
            case Likeliest:
                return TProgress::tr("Most likely outcome");
            default:
                return {};
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) {
            // No value for the date leaves it at the view's default alignment, while the figures
            // line up on the right.
            return index.column() == Date ? QVariant()
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        // The list runs from oldest to newest and the table the other way round: with 5 runs, row
        // 0 shows entry 4 and row 4 shows entry 0.
        const auto& runs = owner_->runs_;
        const history::RecordedRun& run =
            runs[runs.size() - 1 - static_cast<std::size_t>(index.row())];
        // Decided for each run by its own exercise, so one table can show chances in some rows and
        // blanks in others. The blank keeps the chances from a learner who has not completed that
        // exercise.
        const bool exact = engine::showsExactChances(run.exercise, completed_);
        switch (index.column()) {
            case Date:
                return shownDate(run.endedAt);
            case Exercise:
                return run.exercise;
            case Best:
                return run.best;
            case BestRight:
                return run.bestRight;
            case Safe:
                return run.safe;
            case SafeRight:
                return run.safeRight;
            case Trials:
                return run.trials;
            case Mean:
                return fixed3(run.mean);
            case StdDev:
                return fixed3(run.stdDev);
            case BestChance:
                return exact ? chance(run.bestChance) : QString();
            case SafeChance:
                return exact ? chance(run.safeChance) : QString();
            case Likeliest:
                return exact ? chance(run.likeliestChance) : QString();
            default:
                return {};
        }
    }

  private:
    TProgress* owner_;
    int completed_ = 0;
};

TProgress::TProgress(Sources sources, QWidget* parent)
    : QWidget(parent, Qt::Window), sources_(std::move(sources)), model_(new RunsModel(this)) {
    setWindowTitle(tr("Progress"));
    QAccessible::installFactory(accessibleProgressWindow);
    outside::setHelpContext(this, kHelpNumber);

    Pages = new QTabWidget(this);
    Pages->setAccessibleName(tr("Progress pages"));

    auto* runsPage = new QWidget(Pages);
    Runs = new QTableView(runsPage);
    Runs->setModel(model_);
    Runs->setAccessibleName(tr("Runs, newest first"));
    Runs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Runs->setSelectionBehavior(QAbstractItemView::SelectRows);
    Runs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves on to the next control instead of walking through the cells, so the keyboard
    // can leave the table.
    Runs->setTabKeyNavigation(false);
    Runs->verticalHeader()->hide();
    Runs->verticalHeader()->setDefaultSectionSize(Runs->fontMetrics().height() + 4);
    QHeaderView* columns = Runs->horizontalHeader();
    // Widths from the headings and the widest figures, fixed: fitting ten thousand rows would
    // measure them all.
    int tableWidth = 0;
    for (int c = 0; c < model_->columnCount({}); ++c) {
        const QString heading = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QString widest = heading;
        // Sample texts stand in for the real cells, with 8 as a wide digit. A column without a
        // sample is measured by its heading alone.
        if (c == RunsModel::Date) {
            widest = QStringLiteral("8888-88-88 88:88");
        } else if (c == RunsModel::Mean || c == RunsModel::StdDev) {
            widest = QStringLiteral("888.888");
        } else if (c >= RunsModel::BestChance) {
            widest = chance(1e-9);
        }
        // The heading and the cells may use different fonts, so each is measured in its own and
        // the larger counts. A heading of 70 pixels over figures of 90 gives a column of 108.
        const int width = std::max(columns->fontMetrics().horizontalAdvance(heading),
                                   Runs->fontMetrics().horizontalAdvance(widest)) +
                          18;
        Runs->setColumnWidth(c, width);
        tableWidth += width;
    }
    // The last column takes up whatever width is left when the window is wider than the table.
    columns->setStretchLastSection(true);
    Status = new QLabel(runsPage);
    Status->setWordWrap(true);
    Status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* runsLayout = new QVBoxLayout(runsPage);
    runsLayout->addWidget(Status);
    runsLayout->addWidget(Runs, 1);
    Pages->addTab(runsPage, tr("&Runs"));

    // The six pages are built once and kept for the life of the window, with arrays indexed by
    // exercise number from 1. They get no tab here: showExercises() puts in those that are needed.
    for (int e = 1; e <= 6; ++e) {
        auto* page = new QWidget(Pages);
        Charts[e] = new TProgressChart(page);
        Charts[e]->setAccessibleName(tr("Exercise %1 over the runs").arg(e));
        Verdicts[e] = new QLabel(page);
        Verdicts[e]->setWordWrap(true);
        // Its name is the verdict itself, which a screen reader reads out.
        Verdicts[e]->setAccessibleDescription(tr("Verdict on exercise %1").arg(e));
        // Reached with Tab and read by a screen reader as text.
        Verdicts[e]->setFocusPolicy(Qt::StrongFocus);
        Verdicts[e]->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                             Qt::TextSelectableByMouse);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(Charts[e], 1);
        layout->addWidget(Verdicts[e]);
        ExercisePages[e] = page;
        // Until it has a tab, the page is a plain child of the tab widget and would be shown on
        // top of it together with the window.
        page->hide();
    }

    classPage_ = new QWidget(Pages);
    ClassTable = new QTableWidget(0, 6, classPage_);
    ClassTable->setAccessibleName(tr("Class table"));
    // openClassFiles() fills its cells by position, so its list has to keep the order of these
    // headings.
    ClassTable->setHorizontalHeaderLabels({tr("Learner"), tr("Exercises completed"), tr("Runs"),
                                           tr("Trials"), tr("Safe held"),
                                           tr("Chance of the Safes chosen")});
    ClassTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ClassTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ClassTable->setTabKeyNavigation(false);
    ClassTable->verticalHeader()->hide();
    ClassTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* classNote = new QLabel(
        tr("Open the files that learners exported with \"Export...\" to see the class: a row "
           "per learner, with how often their Safe held and how often the Safes they chose "
           "hold by the exact chances."),
        classPage_);
    classNote->setWordWrap(true);
    auto* classLayout = new QVBoxLayout(classPage_);
    classLayout->addWidget(classNote);
    classLayout->addWidget(ClassTable, 1);
    // Added second, right after the runs. showExercises() puts the exercises in between, so this
    // tab's index changes and the page is found by its pointer.
    Pages->addTab(classPage_, tr("&Class"));

    ExportButton = new QPushButton(tr("&Export..."), this);
    ClassButton = new QPushButton(tr("&Open class files..."), this);
    auto* closeButton = new QPushButton(tr("Close"), this);
    connect(ExportButton, &QPushButton::clicked, this, &TProgress::exportClicked);
    connect(ClassButton, &QPushButton::clicked, this, &TProgress::classClicked);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ExportButton);
    buttons->addWidget(ClassButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);
    // Wide enough for every column of the runs.
    resize(std::max(760, tableWidth + 60), 520);

    // Esc closes the window as it closes a dialog.
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    // Works wherever the focus is inside this window, but not while another window is active.
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Focus given to the window itself goes on to the tabs, so the keyboard has somewhere to
    // start.
    setFocusProxy(Pages);
}

TProgress::~TProgress() = default;

// Safe to call after every run: while the window is hidden it only marks the contents as out of
// date, and showEvent() does the reading when the window is next opened.
void TProgress::refresh() {
    stale_ = true;
    if (!isVisible()) {
        return;
    }
    stale_ = false;
    std::vector<history::RecordedRun> runs;
    // A failure is told in the status line and not in a box. The steps below still run in each
    // case, so the table and the tabs match the list this call ended up with.
    if (const auto error = sources_.recorder.runs(runs)) {
        Status->setText(tr("The run history cannot be read: %1.").arg(historyFailureShown(*error)));
    } else if (runs.empty()) {
        Status->setText(
            tr("No runs yet: every run of exercises 1 to 6 is kept here once it "
               "is stopped."));
    } else {
        Status->setText(runs.size() == 1 ? tr("One run.")
                                         : tr("%1 runs, newest first.").arg(runs.size()));
    }
    // Has to come before the two calls below, as the model and the exercise pages both read runs_.
    runs_ = std::move(runs);
    model_->reset();
    showExercises();
}

void TProgress::showExercises() {
    // The exercise number in each verdict is used directly as an index into the pages, charts and
    // labels, so it has to lie from 1 to 6.
    const std::vector<history::ExerciseVerdict> verdicts = history::verdictsOf(runs_);
    const int completed = sources_.completedLevel();
    // Only the exercises run have a page. A tab is taken out rather than hidden: Ctrl+Tab
    // would still land on a hidden one.
    for (int e = 1; e <= 6; ++e) {
        if (const int at = Pages->indexOf(ExercisePages[e]); at >= 0) {
            // removeTab() does not delete the page, so its chart and label can be filled again and
            // put back. All are taken out before any goes in, which keeps the order right when a
            // new exercise joins.
            Pages->removeTab(at);
        }
    }
    // Index 0 is the table of runs, and each insertion pushes the class page to the right. With
    // runs of exercises 2 and 5 the tabs read Runs, Exercise 2, Exercise 5, Class.
    int at = 1;
    for (const history::ExerciseVerdict& v : verdicts) {
        const bool exact = engine::showsExactChances(v.exercise, completed);
        Charts[v.exercise]->setRuns(history::runsOfExercise(runs_, v.exercise), exact);
        const QString text = verdictText(v, exact);
        Verdicts[v.exercise]->setText(text);
        // A chart says nothing to a screen reader, so it carries the verdict's words as its
        // description.
        Charts[v.exercise]->setAccessibleDescription(text);
        // The ampersand stands before the number, so the digit becomes the tab's access key.
        Pages->insertTab(at++, ExercisePages[v.exercise], tr("Exercise &%1").arg(v.exercise));
    }
}

// Puts the verdict together from sentences: how often the Safe held, then the aim by the exact
// chances, the change between the first and the last runs, and how Best did. Each part brings its
// own leading space or semicolon, so a part can be left out without a gap.
QString TProgress::verdictText(const history::ExerciseVerdict& v, bool exactChances) {
    // arg() fills the lowest-numbered placeholder left, so the figures go in in order.
    QString text = v.runs == 1 ? tr("In your one run of exercise %1 your Safe held %2 of the time")
                                     .arg(v.exercise)
                                     .arg(percent(v.heldShare))
                               : tr("Over %1 runs of exercise %2 your Safe held %3 of the time")
                                     .arg(QString::number(v.runs), QString::number(v.exercise),
                                          percent(v.heldShare));
    // Ends here before the exercise is completed. Every figure further down comes from the exact
    // chances and would give away the answer the learner is still working on.
    if (!exactChances) {
        return text + tr("; your Best was right %1 of the time. The verdict by the exact "
                         "chances appears once you have completed exercise %2.")
                          .arg(percent(v.bestShare))
                          .arg(v.exercise);
    }
    text += tr("; a Safe of %1 holds 9 times in 10.").arg(v.safe90);
    const QString meant = chance(v.all.meant);
    // Judges the mean chance of the Safes chosen, not how often they held, so luck in the trials
    // does not sway it. Only the verdict for too high an aim also names a Safe that would be
    // enough.
    switch (v.all.aim) {
        case history::Aim::TooLow:
            text += QLatin1Char(' ') + tr("The Safes you chose hold %1 of the time by the exact "
                                          "chances: you aim too low.")
                                           .arg(meant);
            break;
        case history::Aim::OnTarget:
            text += QLatin1Char(' ') + tr("The Safes you chose hold %1 of the time by the exact "
                                          "chances: from 9 times in 10 to 19 in 20, as meant.")
                                           .arg(meant);
            break;
        case history::Aim::TooHigh:
            text += QLatin1Char(' ') + tr("The Safes you chose hold %1 of the time by the exact "
                                          "chances, more often than 19 times in 20: you aim too "
                                          "high; a Safe of %2 is enough.")
                                           .arg(meant)
                                           .arg(v.safe95);
            break;
    }
    // With no change to report, the comparison is left out altogether.
    if (v.change != history::Change::None) {
        const QString first = chance(v.first.meant);
        const QString last = chance(v.last.meant);
        // The two chances go in together, then the number of runs fills both places of %3. With 3
        // runs, 88% and 93% it reads "In your first 3 runs your Safes held 88% by the exact
        // chances, in your last 3 runs 93%". The sentence stays open for the ending chosen below.
        text += QLatin1Char(' ') +
                (v.first.runs == 1
                     ? tr("In your first run your Safe held %1 by the exact chances, in your last "
                          "run %2")
                           .arg(first, last)
                     : tr("In your first %3 runs your Safes held %1 by the exact chances, in your "
                          "last %3 runs %2")
                           .arg(first, last)
                           .arg(v.first.runs));
        switch (v.change) {
            case history::Change::Closer:
                text += tr(": closer to the mark.");
                break;
            case history::Change::Further:
                text += tr(": further from the mark.");
                break;
            default:
                text += tr(": as far from the mark as before.");
                break;
        }
    }
    text += QLatin1Char(' ') +
            tr("Your Best was right %1 of the time; the Bests you chose come "
               "up %2 of the time, the most likely outcome %3.")
                .arg(percent(v.bestShare), chance(v.bestMeant), chance(v.likeliestChance));
    return text;
}

// With the other window's corner at (100, 80) this one aims for (124, 104), and moveInsideScreen
// has the last word on the place.
void TProgress::placeBeside(const QWidget* other) {
    // Over the main window, a little down and in, so both are seen at once.
    moveInsideScreen(*this, *other, other->frameGeometry().topLeft() + QPoint(24, 24));
}

void TProgress::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The widget already counts as visible when this event arrives, so refresh() does not turn
    // back at its own check. Showing the window again with nothing new reads nothing.
    if (stale_) {
        refresh();
    }
}

// Writes the runs the window last read, without asking the recorder again. It reports a failure to
// the user itself, so a caller needs the result only to know whether the file was written.
bool TProgress::exportTo(const QString& file) {
    const std::string csv = history::historyCsv(sources_.learnerName().toStdString(), runs_);
    QSaveFile out(file);
    // The conditions run in this order and stop at the first failure. QSaveFile writes to a
    // temporary file, and only commit() puts it in the place of the old one, so a full disk leaves
    // an earlier export as it was. Comparing the byte count catches a write that was cut short.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
        !out.commit()) {
        sources_.dialogs.MessageDlg(dialogs::Kind::Error,
                                    tr("The history could not be exported to %1: %2")
                                        .arg(file, i18n::systemErrorTextOf(out.errorString())),
                                    dialogs::mbOK);
        return false;
    }
    return true;
}

void TProgress::exportClicked() {
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export the run history"), tr("kubos-runs.csv"), tr("CSV files (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty()) {
        exportTo(file);
    }
}

// Reads all the files first and makes one table from all their runs together. A file that cannot
// be used is set aside with its reason and does not stop the others.
void TProgress::openClassFiles(const QStringList& files) {
    std::vector<history::LearnerRun> all;
    QStringList refused;
    for (const QString& name : files) {
        QFile file(name);
        std::string why;
        // Stays empty both when the file cannot be opened and when its text is refused, so the one
        // check below handles both, with the reason in why.
        std::optional<std::vector<history::LearnerRun>> read;
        if (!file.open(QIODevice::ReadOnly)) {
            why = i18n::systemErrorTextOf(file.errorString()).toStdString();
        } else {
            const QByteArray text = file.readAll();
            read = history::parseHistoryCsv(std::string_view(text.constData(), text.size()), why);
        }
        if (!read) {
            // Name and reason go in together, so a "%2" in a file name is not taken for a place.
            // The parser's reason is translated here, while a system text that fits no known
            // message passes through unchanged.
            refused << tr("%1: %2").arg(name, shownMessage(why));
            continue;
        }
        all.insert(all.end(), read->begin(), read->end());
    }
    const std::vector<history::ClassRow> rows = history::classTable(all);
    // The table shows this selection only: rows from files opened earlier are overwritten or cut
    // off, not added to. If every file was refused, it ends up with whatever rows an empty list
    // gives.
    ClassTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const history::ClassRow& row = rows[static_cast<std::size_t>(r)];
        const QStringList cells{qs(row.learner),           QString::number(row.completed),
                                QString::number(row.runs), QString::number(row.trials),
                                percent(row.held),         chance(row.meant)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            ClassTable->setItem(r, c, item);
        }
    }
    // Comes before the warning, so the learners who could be read are already on view behind the
    // box.
    Pages->setCurrentWidget(classPage_);
    if (!refused.isEmpty()) {
        sources_.dialogs.MessageDlg(
            dialogs::Kind::Warning,
            tr("These files are not run histories exported by Kubos and were left out:\n%1")
                .arg(refused.join(QLatin1Char('\n'))),
            dialogs::mbOK);
    }
}

void TProgress::classClicked() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Open the class's exported histories"), QString(), tr("CSV files (*.csv)"));
    // Cancelling gives an empty list, and the table then stays as it was instead of being cleared.
    if (!files.isEmpty()) {
        openClassFiles(files);
    }
}
