// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's exercise handlers: selection, estimates, worksheet, runs and help.
#include "Main_h.h"

#include "About.h"
#include "Fonts.h"
#include "LocalFigures.h"
#include "Main_h_accessible.h"
#include "Outcomes.h"
#include "Phrases.h"
#include "context_help.h"
#include "dialogs.h"
#include "dice.h"
#include "gauge.h"
#include "help_topics.h"
#include "history/run_recorder.h"
#include "looks.h"
#include "spoken_line.h"
#include "widgets/DiceTable.h"
#include "widgets/Panel.h"
#include "widgets/SpinButton.h"
#include "widgets/SpinEdit.h"
#include "winhelp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

using engine::Estimates;

namespace {

// Fixed colours, so these parts look the same whatever the system palette is. Other colours, such
// as the worksheet cells, are taken from the palette at run time.
const QColor kFormColour(239, 235, 236);
const QColor kGreyText(128, 128, 128);
const QColor kHighlight(0, 0, 128);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setWindowTitle(QStringLiteral("Kubos"));
    // Single fixed border: a system menu and a minimise button, no maximise.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(fonts::arialBold(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColour);
    setPalette(pal);

    auto* client = new QWidget(this);
    client->setFixedSize(509, 393);
    setCentralWidget(client);
    buildMenus();
    buildLeftColumn();
    buildRightColumn();
    orderResultStops();
    connectHandlers();
    setHelpNumbers();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(47, 105);
    setStartButtonKind(false);
}

TMainForm::~TMainForm() = default;

void TMainForm::setDialogs(MainFormDialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void TMainForm::connectHandlers() {
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
        TabSet1Change(shownTab_);
        shownTab_ = index;
        TabSet1Click();
    });
    connect(RadioButton1, &QRadioButton::clicked, this, &TMainForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMainForm::RadioButton2Click);

    connect(SpinEdit1, &TSpinEdit::stepped, this,
            [this](int direction) { stepEstimate(Estimates::Box::Best, direction); });
    connect(SpinEdit2, &TSpinEdit::stepped, this,
            [this](int direction) { stepEstimate(Estimates::Box::Safe, direction); });
    connect(SpinEdit1, &TSpinEdit::focusLeft, this,
            [this] { leaveEstimate(Estimates::Box::Best); });
    connect(SpinEdit2, &TSpinEdit::focusLeft, this,
            [this] { leaveEstimate(Estimates::Box::Safe); });

    connect(SpinEdit3, &TSpinEdit::stepped, this, [this](int direction) {
        Engine.worksheet().stepItemNumber(direction > 0);
        SpinEdit3Change();
    });
    connect(SpinEdit3, &TSpinEdit::textEdited, this, [this](const QString& text) {
        refused(Engine.worksheet().typeItemNumber(text.toStdString()).error);
        SpinEdit3Change();
    });
    connect(EditEst, &QLineEdit::textEdited, this, [this](const QString& text) {
        Engine.worksheet().typeWorksheetTotal(text.toStdString());
    });
    for (QPushButton* button : Buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { Button1Click(button->property("Tag").toInt()); });
    }
    connect(CheckBox1, &QCheckBox::clicked, this, &TMainForm::CheckBox1Click);

    connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(SpinButton1, &TSpinButton::upClick, this, &TMainForm::SpinButton1UpClick);
    connect(SpinButton1, &TSpinButton::downClick, this, &TMainForm::SpinButton1DownClick);

    // Esc presses Stop during a run; Enter presses Start (or the focused push button)
    // otherwise.
    escapeAction_ = new QAction(this);
    escapeAction_->setShortcut(Qt::Key_Escape);
    escapeAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(escapeAction_);
    connect(escapeAction_, &QAction::triggered, this, [this] {
        if (BitBtn1->isEnabled()) {
            BitBtn1->click();
        }
    });
    // T tells the running totals during a run and every result after it, through the
    // focused control, which keeps the focus.
    totalsAction_ = new QAction(this);
    totalsAction_->setShortcut(Qt::Key_T);
    totalsAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(totalsAction_);
    connect(totalsAction_, &QAction::triggered, this,
            [this] { announce(spokenThrough(), running() ? runningTotals() : resultsTold()); });
    enterAction_ = new QAction(this);
    enterAction_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enterAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(enterAction_);
    connect(enterAction_, &QAction::triggered, this, [this] {
        // A focused push button takes Enter itself; option buttons and the check box do
        // not, so Enter there presses Start.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focused != nullptr && focused != BitBtn1 && focused->window() == this) {
            focused->click();
        } else if (BitBtn1->isEnabled()) {
            BitBtn1->click();
        }
    });

    // F10 puts the menu bar in keyboard mode, as on the old desktop: it hands the bar the
    // tap of Alt it already answers so; the arrows go on from there.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        for (const QEvent::Type type :
             {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Alt,
                          type == QEvent::KeyRelease ? Qt::NoModifier : Qt::AltModifier);
            QCoreApplication::sendEvent(target, &key);
        }
    });

    menuBar()->installEventFilter(this);

    connect(Logout1, &QAction::triggered, this, &TMainForm::Logout1Click);
    connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    connect(Exercise, &QAction::triggered, this, &TMainForm::ExerciseClick);
    connect(learningpoint, &QAction::triggered, this, &TMainForm::learningpointClick);
    connect(Outcomes, &QAction::triggered, this, &TMainForm::OutcomesClick);
    connect(Progress, &QAction::triggered, this, &TMainForm::ProgressClick);
    connect(HelpContentsItem, &QAction::triggered, this, &TMainForm::HelpContents);
    connect(Instructions1, &QAction::triggered, this, &TMainForm::Instructions1Click);
    connect(HelpSearchItem, &QAction::triggered, this, &TMainForm::HelpSearch);
    connect(HelpHowToUseItem, &QAction::triggered, this, &TMainForm::HelpHowToUse);
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAbout);
}

// PreviousExercise is set to 0 before the click, so that TabSet1Click takes its path for coming
// from exercise 0 and shows and enables the panels. With no tabs the click does nothing.
void TMainForm::startUp() {
    Engine.cycle().setStartUpValues();
    showSpeed();
    PreviousExercise = 0;
    TabSet1Click();
    CompletedLevel = 0;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    // In keyboard mode the menu bar has the focus and takes Enter itself; it must not
    // press Start.
    if (watched == menuBar() && e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting a ShortcutOverride tells Qt that the widget wants the key for itself. The
            // window shortcut then stays quiet and the key arrives as an ordinary key press.
            e->accept();
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

bool TMainForm::event(QEvent* e) {
    // A learner dialog is modal to this window alone, so that its help windows stay usable;
    // a click on this window gives the focus back to the dialog, which keeps it meanwhile.
    if (e->type() == QEvent::WindowActivate) {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal != this && modal->parentWidget() == this) {
            modal->activateWindow();
        }
    }
    return QMainWindow::event(e);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // Closing the window ends the program at once, help windows and all; nothing is saved
    // or deleted. A run in progress is kept in the history as it stands.
    if (running()) {
        recordRun();
    }
    endProgram();
    e->accept();
}

// The timer is stopped before the window is hidden, so no further throw is drawn or counted while
// the queued quit waits its turn.
void TMainForm::endProgram() {
    ended_ = true;
    Timer1->stop();
    hide();
    // Quit once the current handler has run to its end.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Tabs are added in order from 0, so the index of a tab is its exercise number. Without tabs it is
// -1, which callers must rule out before using it as an index.
int TMainForm::currentExercise() const {
    return TabSet1->currentIndex();
}

bool TMainForm::running() const {
    return Engine.cycle().running();
}

bool TMainForm::refused(const std::string& error) {
    if (error.empty()) {
        return false;
    }
    services_.dialogs.MessageDlg(dialogs::Kind::Error, shownMessage(error), dialogs::mbOK);
    return true;
}

// ---------------------------------------------------------------- tabs and selection

void TMainForm::RebuildTabs(int n) {
    {
        // Removing and adding tabs moves the current index and would run the change handler for
        // each step, selecting exercises along the way. The block ends with these braces, and one
        // change and one click are then made by hand.
        const QSignalBlocker blocker(TabSet1);
        while (TabSet1->count() > 0) {
            TabSet1->removeTab(0);
        }
        // n is the highest exercise, not the number of tabs: n = 3 gives the four tabs 0 to 3 and
        // selects the last, while -1 gives none.
        for (int i = 0; i <= n; ++i) {
            addExerciseTab(i);
        }
        TabSet1->setCurrentIndex(n);
    }
    if (n < 0) {
        shownTab_ = -1;
        return;
    }
    // The selection goes from none to n: the change sees -1 being left, then the click.
    TabSet1Change(-1);
    // The blocked signal could not record the new tab, so it is done here; otherwise the next
    // change would report the wrong tab as the one left.
    shownTab_ = n;
    TabSet1Click();
}

void TMainForm::addExerciseTab(int exercise) {
    const int index = TabSet1->addTab(QStringLiteral("  %1  ").arg(exercise));
    TabSet1->setAccessibleTabName(index, tr("Exercise %1").arg(exercise));
}

// Keeps the tab being left for TabSet1Click, where -1 (no tab) and 0 both count as coming from
// outside the numbered exercises.
void TMainForm::TabSet1Change(int leaving) {
    PreviousExercise = static_cast<std::int16_t>(leaving);
}

void TMainForm::TabSet1Click() {
    const int e = currentExercise();
    if (e < 0) {
        return;
    }
    if (e != 0 && Worksheet == nullptr) {
        buildWorksheet();
    }
    ResetExercise();
    const engine::Exercise& exercise = engine::kCatalogue[static_cast<std::size_t>(e)];
    if (e > 0) {
        (exercise.dice == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
    }
    if (RadioButton1->isChecked()) {
        RadioButton1Click();
    } else {
        RadioButton2Click();
    }

    if (PreviousExercise < 1) {
        // Exercise 0 hides the three panels again below. Showing a panel of a window on screen
        // asks the window system where the pointer is, and waits for the answer.
        if (e != 0) {
            PanelWork->show();
            PanelEst1->show();
            PanelScore->show();
        }
        if (Worksheet != nullptr) {
            Worksheet->show();
        }
        EnablePanel(Panel2);
        EnablePanel(PanelScore);
        EnablePanel(PanelRes);
    }
    GreyPanel(PanelScore);
    GreyPanel(PanelRes);
    if (e == 0) {
        PanelWork->hide();
        PanelEst1->hide();
        PanelScore->hide();
        EnablePanel(PanelDice);
        GreyPanel(PanelRes);
        showEstimates();
        return;
    }
    EnablePanel(PanelEst1);
    if (exercise.work == engine::PanelUse::Enabled) {
        EnablePanel(PanelWork);
    } else {
        GreyPanel(PanelWork);
    }
    GreyPanel(PanelDice);
    // The focus leaves the tabs for Best: Best tells which exercise is now selected, once,
    // as a screen reader names it.
    SpinEdit1->setAccessibleDescription(tr("Exercise %1").arg(e));
    SpinEdit1->setFocus(Qt::OtherFocusReason);
    showEstimates();
}

void TMainForm::ResetExercise() {
    Engine.SelectExercise(currentExercise());
    startNewHistoryRow();
    showStatistics();
    showWorksheet();
    showEstimates();
}

void TMainForm::ArrangeDice(int count) {
    Engine.ChooseDice(count);
    showDice();
    showOutcomes();
}

void TMainForm::RadioButton1Click() {
    RadioButton1->setChecked(true);
    ArrangeDice(1);
}

void TMainForm::RadioButton2Click() {
    RadioButton2->setChecked(true);
    ArrangeDice(2);
}

void TMainForm::applyPanelLook(TPanel* panel, bool enabled) {
    panel->setTextColour(enabled ? QColor(Qt::black) : kGreyText);
    panel->setEnabled(enabled);
    // The worksheet panel needs more: its buttons, the colour of its item number and the colours
    // of its cells are set one by one.
    if (panel != PanelWork) {
        return;
    }
    for (QPushButton* button : Buttons) {
        button->setEnabled(enabled);
    }
    QPalette pal = SpinEdit3->palette();
    const QColor base = enabled ? palette().color(QPalette::Active, QPalette::Highlight)
                                : palette().color(QPalette::Active, QPalette::Base);
    // A control on a greyed panel is drawn with the Disabled colours and one in an inactive window
    // with the Inactive ones, so the new colour goes into all three groups.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, base);
    }
    SpinEdit3->setPalette(pal);
    // The cells take their text colour from the panel, so they are redrawn after it has changed.
    showWorksheet();
}

void TMainForm::GreyPanel(TPanel* panel) {
    applyPanelLook(panel, false);
}

void TMainForm::EnablePanel(TPanel* panel) {
    applyPanelLook(panel, true);
}

// Sets the panels for a run. Exercise 0 leaves its results grey and closes the dice choice; the
// others open the results and redraw the worksheet. The tabs are locked in both cases, so the
// exercise cannot change during a run, and StopRun unlocks them.
void TMainForm::PrepareRunPanels() {
    const int e = currentExercise();
    if (e != 0) {
        EnablePanel(PanelRes);
    }
    EnablePanel(PanelScore);
    TabSet1->setEnabled(false);
    GreyPanel(PanelEst1);
    GreyPanel(PanelWork);
    if (e == 0) {
        GreyPanel(PanelDice);
    } else {
        PrepareWorksheetForRun();
    }
}

// ---------------------------------------------------------------- estimates and statistics

void TMainForm::showEstimates() {
    const Estimates& est = Engine.estimates();
    for (auto [box, value] :
         {std::pair{SpinEdit1, &est.best()}, std::pair{SpinEdit2, &est.safe()}}) {
        box->setRange(value->minValue(), value->maxValue());
        box->setShownText(qs(value->text()));
    }
    // The engine decides whether the button can be pressed. Each change of an estimate and each
    // start or stop ends here, so the button follows the engine without a rule of its own.
    BitBtn1->setEnabled(est.startEnabled());
    showOutcomes();
}

void TMainForm::stepEstimate(Estimates::Box box, int direction) {
    Engine.estimates().step(box, direction);
    SpinEdit1Change();
}

void TMainForm::leaveEstimate(Estimates::Box box) {
    // Greying or hiding the panel can itself take the focus from a box. Such a loss is not the
    // user leaving the estimate, so the engine is not told.
    if (!PanelEst1->isEnabled() || !PanelEst1->isVisible()) {
        return;
    }
    Engine.estimates().leave(box);
    SpinEdit1Change();
}

// Serves both boxes: a change in either redraws the two together, with their ranges.
void TMainForm::SpinEdit1Change() {
    showEstimates();
}

void TMainForm::TransferTotalToBest() {
    refused(Engine.TransferTotalToBest().error);
    showEstimates();
}

// Only ticking the box copies the total. Unticking leaves the best estimate as it is, and later
// items pass the box's state to the engine in EnterWorksheetItem.
void TMainForm::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        TransferTotalToBest();
    }
}

void TMainForm::showStatistics() {
    const engine::StatisticsTexts& t = Engine.statistics().texts();
    // Only the decimal mark changes: the fields keep their eight right-aligned places.
    Edit_m->setText(localFigures(t.mean));
    Edit_sd->setText(localFigures(t.stdDev));
    Edit_cv->setText(localFigures(t.cv));
    Edit_r1->setText(qs(t.trials));
    edit_r2->setText(qs(t.correctBest));
    Edit_r3->setText(qs(t.correctSafe));
    showOutcomes();
}

QWidget* TMainForm::spokenThrough() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window() == this ? focused : BitBtn1;
}

QString TMainForm::runningTotals() const {
    const QString trials = Edit_r1->text().trimmed();
    // Free throwing counts no trials: its boxes stay empty.
    return trials.isEmpty()
               ? tr("No trials counted.")
               : tr("Trials %1. Correct best %2. Correct safe %3.")
                     .arg(trials, edit_r2->text().trimmed(), Edit_r3->text().trimmed());
}

QString TMainForm::resultsTold() const {
    QStringList told;
    for (const QLineEdit* box :
         {EditCur, EditLast, edit_r2, Edit_r3, Edit_r1, Edit_m, Edit_sd, Edit_cv}) {
        const QString value = box->text().trimmed();
        if (box->isVisibleTo(this) && !value.isEmpty()) {
            told << tr("%1 %2.").arg(box->accessibleName(), value);
        }
    }
    return told.isEmpty() ? tr("No results yet.") : told.join(QLatin1Char(' '));
}

void TMainForm::showOutcomes() {
    // The window exists only after the user has first asked for it, so until then there is nothing
    // to refresh.
    if (OutcomesWindow != nullptr) {
        OutcomesWindow->refresh();
    }
}

void TMainForm::OutcomesClick() {
    // Created once and then reused. It is placed beside the main window only on creation, so a
    // later click does not move it. The function passed in reads CompletedLevel each time it is
    // called, so the window sees a level that changes later.
    if (OutcomesWindow == nullptr) {
        OutcomesWindow = new TOutcomes(
            Engine, [this] { return int{CompletedLevel}; }, this);
        OutcomesWindow->placeBeside(this);
    }
    OutcomesWindow->show();
    OutcomesWindow->raise();
    OutcomesWindow->activateWindow();
    OutcomesWindow->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- worksheet

// What each worksheet column holds, as a screen reader names it: exercise 5 fills both value
// columns with a pair of dice, the others the learner's entries beside the dice thrown.
QString TMainForm::worksheetColumnName(int column) const {
    const bool pairs = currentExercise() == 5;
    switch (column) {
        case 0:
            return tr("Item");
        case 1:
            return pairs ? tr("First die") : tr("Your entries");
        default:
            return pairs ? tr("Second die") : tr("Dice thrown");
    }
}

void TMainForm::showWorksheet() {
    const engine::Worksheet& sheet = Engine.worksheet();
    if (Worksheet != nullptr) {
        showWorksheetTable(sheet);
    }
    EditCur->setText(qs(sheet.editCur()));
    EditLast->setText(qs(sheet.editLast()));
    if (EditEst->text() != qs(sheet.editEst())) {
        EditEst->setText(qs(sheet.editEst()));
    }
    SpinEdit3->setRange(sheet.itemNumber().minValue(), sheet.itemNumber().maxValue());
    SpinEdit3->setShownText(qs(sheet.itemNumber().text()));
}

void TMainForm::showWorksheetTable(const engine::Worksheet& sheet) {
    const QColor fixed = PanelWork->palette().color(QPalette::Window);
    const QColor cell = palette().color(QPalette::Active, QPalette::Base);
    const QColor text = PanelWork->textColour();
    // Row 0 of the sheet is the table's header; its rows 1 to 12 are the table's rows.
    for (int col = 0; col < engine::Worksheet::kColumns; ++col) {
        QTableWidgetItem* heading = Worksheet->horizontalHeaderItem(col);
        // The engine names the item column in English; the heading speaks the learner's.
        const std::string headingText = sheet.cellText(col, 0);
        heading->setText(col == 0 && !headingText.empty()
                             ? tr("Item", "the worksheet's heading above the item numbers")
                             : qs(headingText));
        heading->setData(Qt::AccessibleTextRole, worksheetColumnName(col));
        heading->setBackground(fixed);
        heading->setForeground(text);
        for (int row = 1; row < engine::Worksheet::kRows; ++row) {
            QTableWidgetItem* item = Worksheet->item(row - 1, col);
            item->setText(qs(sheet.cellText(col, row)));
            const bool current = col > 0 && row == sheet.currentRow() &&
                                 (sheet.rowHighlight() || col == sheet.currentColumn());
            item->setBackground(col == 0 ? fixed : current ? kHighlight : cell);
            item->setForeground(current ? QColor(Qt::white) : text);
        }
    }
    // The highlighted cell, or the value cells of the highlighted row, are the table's
    // selection, so a screen reader can tell which item comes next. The table never has the
    // focus, so it has no current cell: a screen reader takes the current cell for the focus.
    const QAbstractItemModel* model = Worksheet->model();
    const int row = sheet.currentRow() - 1;
    const QModelIndex first = model->index(row, sheet.rowHighlight() ? 1 : sheet.currentColumn());
    const QModelIndex last = sheet.rowHighlight() ? model->index(row, 2) : first;
    QItemSelectionModel* selection = Worksheet->selectionModel();
    const QItemSelection wanted(first, last);
    if (selection->selection() != wanted) {
        selection->select(wanted, QItemSelectionModel::ClearAndSelect);
    }
}

void TMainForm::PrepareWorksheetForRun() {
    showWorksheet();
}

void TMainForm::EvaluateThrow() {
    showWorksheet();
    showStatistics();
    if (QAccessible::isActive()) {
        // A throw that lasts under a second leaves time for the short form only.
        const engine::RollCycle& cycle = Engine.cycle();
        const bool brief = cycle.ShowTicks() + cycle.HideTicks() < 10;
        announce(spokenThrough(), throwAnnouncement(Engine.lastThrow(), Engine.exercise(), brief));
    }
}

void TMainForm::EnterWorksheetItem(int value) {
    const engine::EstimatesUpdate update = Engine.EnterWorksheetItem(value, CheckBox1->isChecked());
    const bool wasRefused = refused(update.error);
    showWorksheet();
    showEstimates();
    if (!wasRefused && QAccessible::isActive()) {
        QString told =
            tr("Entered %1. Worksheet Total %2.").arg(value).arg(EditEst->text().trimmed());
        if (CheckBox1->isChecked()) {
            told += QLatin1Char(' ') + tr("Best %1.").arg(SpinEdit1->shownText().trimmed());
        }
        QWidget* focused = QApplication::focusWidget();
        announce(focused != nullptr && focused->window() == this ? focused : nullptr, told);
    }
}

void TMainForm::Button1Click(int tag) {
    EnterWorksheetItem(tag);
}

void TMainForm::SpinEdit3Change() {
    showWorksheet();
}

// ---------------------------------------------------------------- roll cycle

void TMainForm::setStartButtonKind(bool cancelKind) {
    BitBtn1->setIcon(looks::glyphIcon(cancelKind ? looks::Glyph::Cancel : looks::Glyph::Ok));
    BitBtn1->setText(cancelKind ? tr("Stop") : tr("Start"));
    BitBtn1->setAccessibleName(BitBtn1->text());
    // The throws of a run are told on Start/Stop; a new run or a stop starts quiet.
    announce(BitBtn1, QString());
    escapeAction_->setEnabled(cancelKind);
    enterAction_->setEnabled(!cancelKind);
}

void TMainForm::BitBtn1Click() {
    if (running()) {
        StopRun();
    } else if (Engine.CheckStart()) {
        StartRun();
    } else {
        services_.dialogs.MessageDlg(dialogs::Kind::Warning,
                                     shownMessage(engine::kSafeBelowBestWarning), dialogs::mbOK);
        showEstimates();
        SpinEdit1->setFocus(Qt::OtherFocusReason);
    }
}

void TMainForm::StartRun() {
    setStartButtonKind(true);
    // The engine readies the worksheet first, so the panels show the cleared sheet at once.
    Engine.StartRun();
    if (RunHistory) {
        RunHistory->runStarts(currentExercise());
    }
    PrepareRunPanels();
    DrawDice();
    ToggleRun();
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TMainForm::StopRun() {
    const bool ask = Engine.StopRun();
    recordRun();
    ToggleRun();
    setStartButtonKind(false);
    TabSet1->setEnabled(true);
    if (!ask) {
        BitBtn1->setFocus(Qt::OtherFocusReason);
        EnablePanel(PanelDice);
        return;
    }
    CheckProgress();
    const QRect frame = frameGeometry();
    const engine::QuestionPlace place =
        engine::questionPlacement(frame.left(), frame.top(), frame.width(), frame.height());
    const int answer = services_.dialogs.MessageDlg(
        dialogs::MessageBox{dialogs::Kind::Confirmation, shownMessage(engine::kNewEstimateQuestion),
                            dialogs::mbYes | dialogs::mbNo, place.x, place.y});
    if (answer == dialogs::mrYes) {
        TabSet1Click();
    }
}

void TMainForm::ToggleRun() {
    // The engine flipped its flags; the controls follow them.
    const engine::RollCycle& cycle = Engine.cycle();
    if (cycle.running()) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
    showDice();
    // The four top menus are switched through their actions, so all of them follow the one engine
    // flag.
    for (QAction* top : {User1->menuAction(), Exercise, learningpoint, HelpMenu->menuAction()}) {
        top->setEnabled(cycle.menusEnabled());
    }
    showEstimates();
}

// The faces go from the engine to the controls and back again, so the throw that is counted is the
// one the user sees.
void TMainForm::DrawDice() {
    const engine::DicePair drawn = Engine.cycle().dice();
    MhDice1->setValue(drawn.die1);
    MhDice2->setValue(drawn.die2);
    // The faces read back from the controls are the ones the trial uses.
    Die1Value = static_cast<std::uint16_t>(MhDice1->Value());
    Die2Value = static_cast<std::uint16_t>(MhDice2->Value());
    Engine.cycle().setDice({Die1Value, Die2Value});
}

// Copies position and visibility from the cycle without changing it, so it can be called after any
// step. The first die is always enabled; only the second depends on the cycle.
void TMainForm::showDice() {
    const engine::RollCycle& cycle = Engine.cycle();
    MhDice1->setLeft(cycle.die1Left());
    MhDice1->setEnabled(true);
    MhDice2->setEnabled(cycle.die2Enabled());
    MhDice1->setVisible(cycle.die1Visible());
    MhDice2->setVisible(cycle.die2Visible());
}

// The engine advances one tick and reports what happened. A counted throw is shown before new dice
// are drawn, and since DrawDice hands the new faces over after Tick has returned, they can count
// in a later tick at the earliest.
void TMainForm::Timer1Timer() {
    const engine::TickResult tick = Engine.Tick();
    if (tick.evaluated) {
        EvaluateThrow();
    }
    if (tick.drew) {
        DrawDice();
    }
    showDice();
}

void TMainForm::showSpeed() {
    // One percentage feeds both the gauge and the arrow button, so the two cannot disagree. The
    // button's step is a whole-number division that drops the fraction: 100 / 16 gives 6.
    const int percent = Engine.cycle().speedPercent();
    BiGauge1->setValue(percent);
    // One arrow press moves the gauge by a sixteenth of its range, 6 or 7 per cent.
    SpinButton1->setShownValue(percent, 0, 100, 100 / engine::kMaxShowTicks);
}

// The cycle returns false when the speed did not change, and then there is nothing to redraw.
void TMainForm::SpinButton1UpClick() {
    if (Engine.cycle().speedUp()) {
        showSpeed();
    }
}

void TMainForm::SpinButton1DownClick() {
    if (Engine.cycle().speedDown()) {
        showSpeed();
    }
}

// ---------------------------------------------------------------- help

void TMainForm::HelpContents() {
    services_.help.WinHelp(this, outside::kHelpFile, winhelp::HELP_CONTENTS, quint32{0});
}

void TMainForm::HelpSearch() {
    // The type of the last argument goes with the command: a search takes a keyword string, while
    // the contents and the help on help take a number.
    services_.help.WinHelp(this, outside::kHelpFile, winhelp::HELP_PARTIALKEY, QString());
}

void TMainForm::HelpHowToUse() {
    services_.help.WinHelp(this, outside::kHelpFile, winhelp::HELP_HELPONHELP, quint32{0});
}

void TMainForm::Instructions1Click() {
    outside::OpenHelpTopic(services_.help, this, QStringLiteral("Cs_Introduction"));
}

void TMainForm::HelpAbout() {
    // dialog() can give null, and the menu item then does nothing.
    if (TAboutBox* aboutBox = dialog(dialogs_.aboutBox)) {
        aboutBox->exec();
    }
}
