// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls, placed as designed.
#include "Main_h.h"

#include "Fonts.h"
#include "Icon.h"
#include "KeyboardStyle.h"
#include "Main_h_accessible.h"
#include "context_help.h"
#include "dice.h"
#include "gauge.h"
#include "widgets/DiceTable.h"
#include "widgets/Panel.h"
#include "widgets/SpinButton.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

namespace {

// Builds the main window's controls at fixed pixel positions, with no Qt layouts, so the sizes of
// neighbouring panels have to add up by hand. buildLeftColumn hangs its panels on Panel1, while
// buildRightColumn creates Panel2 and then calls the three panel builders that use it as their
// parent. The methods store what they make in the form's member pointers, and setHelpNumbers reads
// those pointers without null checks, so it has to run after the menus and both columns exist.
// Both columns also need the central widget to be set beforehand. The values given here are the
// starting state; connecting handlers and starting the timer happen elsewhere.
const QColor kFormColour(239, 235, 236);
const QColor kPanelColour(192, 192, 192);
const QColor kAqua(0, 255, 255);

// Without a layout nothing sizes the label, so adjustSize fits it to its text once. A text changed
// later needs another adjustSize or it may be cut off.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The borderless result boxes of the results and statistics panels, which only the program
// writes. They read as available text, not as disabled or editable boxes, yet keep the
// look of the designed disabled edits: their panel's text on a greyed field.
QLineEdit* makeResultBox(QWidget* parent, int left, int top, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(left, top, 40, 17);
    box->setFrame(false);
    box->setReadOnly(true);
    QPalette pal = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, pal.color(QPalette::Disabled, QPalette::Base));
    }
    box->setPalette(pal);
    box->setMaxLength(9);
    box->setAlignment(Qt::AlignRight);
    box->setAccessibleName(name);
    describeAsResultBox(box);
    return box;
}

// The panel gets its grey background here, but its text colour is left to the caller, since some
// panels use aqua and others keep black labels.
TPanel* makePanel(QWidget* parent, int left, int top, int width, int height) {
    auto* panel = new TPanel(parent, TPanel::Bevel::Raised);
    panel->setGeometry(left, top, width, height);
    panel->setBackground(kPanelColour);
    return panel;
}

}  // namespace

void TMainForm::buildMenus() {
    User1 = menuBar()->addMenu(tr("&Exit"));
    Logout1 = User1->addAction(tr("&Save"));
    Exit1 = User1->addAction(tr("&No save"));
    // "&Exit" and "&Exercise" share their letter. The old menu bar opened the first every
    // time; ours would take turns, and a second Alt+E would run Exercise and throw the run
    // away. So the letter belongs to "&Exit" alone: "Exercise" shows it underlined and is
    // reached by Alt and the arrows.
    Exercise = menuBar()->addAction(tr("Exercise"));
    menuBar()->setProperty(kMenuCaptionsShown,
                           QVariantMap{{Exercise->text(), QVariant(tr("&Exercise"))}});
    learningpoint = menuBar()->addAction(tr("Learning point"));
    Outcomes = menuBar()->addAction(tr("&Outcomes"));
    Progress = menuBar()->addAction(tr("&Progress"));
    HelpMenu = menuBar()->addMenu(tr("&Help"));
    HelpContentsItem = HelpMenu->addAction(tr("&Contents"));
    Instructions1 = HelpMenu->addAction(tr("&Instructions"));
    HelpSearchItem = HelpMenu->addAction(tr("&Search for Help On..."));
    HelpHowToUseItem = HelpMenu->addAction(tr("&How to Use Help"));
    N3 = HelpMenu->addSeparator();
    HelpAboutItem = HelpMenu->addAction(tr("&About..."));
}

void TMainForm::buildLeftColumn() {
    auto* client = centralWidget();
    Panel1 = new TPanel(client, TPanel::Bevel::Raised);
    Panel1->setGeometry(0, 0, 275, 393);
    Panel1->setBackground(kFormColour);

    // Panel1's two-pixel frame leaves 269 pixels inside, shared top and bottom.
    Panel3 = new TDiceTable(Panel1);
    Panel3->setGeometry(3, 3, 269, 267);
    Panel3->setAccessibleName(tr("Dice table"));
    MhDice1 = std::make_unique<TMhDice>(Panel3);
    MhDice1->setGeometry(54, 42, 64, 64);
    MhDice1->setValue(6);
    MhDice1->setVisible(false);
    MhDice1->widget()->setObjectName(QStringLiteral("MhDice1"));
    MhDice2 = std::make_unique<TMhDice>(Panel3);
    MhDice2->setGeometry(154, 46, 64, 64);
    MhDice2->setValue(5);
    MhDice2->setVisible(false);
    MhDice2->widget()->setObjectName(QStringLiteral("MhDice2"));

    PanelDice = makePanel(Panel1, 3, 270, 47, 120);
    Label12 = makeLabel(PanelDice, tr("Dice"), 6, 3);
    RadioButton1 = new QRadioButton(tr("1"), PanelDice);
    RadioButton1->setGeometry(4, 20, 38, 17);
    RadioButton1->setChecked(true);
    RadioButton1->setAccessibleName(tr("One die"));
    RadioButton2 = new QRadioButton(tr("2"), PanelDice);
    RadioButton2->setGeometry(4, 40, 38, 17);
    RadioButton2->setAccessibleName(tr("Two dice"));

    PanelSpeed = makePanel(Panel1, 50, 270, 95, 120);
    Label13 = makeLabel(PanelSpeed, tr("Speed"), 6, 3);
    SpinButton1 = new TSpinButton(PanelSpeed);
    SpinButton1->setGeometry(11, 21, 27, 51);
    SpinButton1->setAccessibleName(tr("Speed"));
    BiGauge1 = std::make_unique<TBiGauge>(PanelSpeed);
    BiGauge1->setGeometry(52, 5, 29, 72);
    BiGauge1->widget()->setAccessibleName(tr("Speed"));
    BitBtn1 = new QPushButton(tr("Start"), PanelSpeed);
    BitBtn1->setGeometry(12, 80, 73, 37);
    BitBtn1->setEnabled(false);
    BitBtn1->setAccessibleName(tr("Start"));

    PanelRes = makePanel(Panel1, 145, 270, 127, 120);
    Label14 = makeLabel(PanelRes, tr("Results"), 6, 3);
    EditCur = makeResultBox(PanelRes, 7, 32, tr("Current trial"));
    Label1 = new QLabel(tr("Current trial"), PanelRes);
    Label1->setGeometry(50, 26, 74, 30);
    Label1->setWordWrap(true);
    EditLast = makeResultBox(PanelRes, 7, 75, tr("Last trial"));
    Label7 = new QLabel(tr("Last trial"), PanelRes);
    Label7->setGeometry(50, 69, 74, 30);
    Label7->setWordWrap(true);
    // Everything on the results panel keeps its own black text.
    for (QWidget* w : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(EditCur),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(EditLast),
                       static_cast<QWidget*>(Label7)}) {
        setOwnTextColour(w, Qt::black);
    }
    PanelRes->setEnabled(false);
}

void TMainForm::buildPanelWork() {
    PanelWork = makePanel(Panel2, 3, 3, 228, 218);
    Label11 = makeLabel(PanelWork, tr("Worksheet"), 6, 3);
    SpinEdit3 = new TSpinEdit(PanelWork, true);
    SpinEdit3->setGeometry(14, 23, 41, 24);
    SpinEdit3->setShownText(QStringLiteral("1"));
    SpinEdit3->setUpArrowLowers(true);
    SpinEdit3->setAccessibleName(tr("Item No."));
    Label8 = makeLabel(PanelWork, tr("Item No."), 8, 47);
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), PanelWork);
        button->setGeometry(i < 3 ? 14 : 52, 60 + (i % 3) * 30, 25, 25);
        button->setProperty("Tag", i + 1);
        button->setAccessibleName(tr("Enter %1").arg(i + 1));
        Buttons[static_cast<std::size_t>(i)] = button;
    }
    Label15 = new QLabel(tr("Worksheet Total"), PanelWork);
    Label15->setGeometry(3, 150, 98, 16);
    // The text after the widget has taken the form's face: given to the constructor, it is
    // laid out in the application's default face first, which loads that face's shaping.
    EditEst = new QLineEdit(PanelWork);
    EditEst->setText(QStringLiteral("0"));
    EditEst->setGeometry(50, 167, 30, 22);
    EditEst->setAccessibleName(tr("Worksheet Total"));

    CheckBox1 = new QCheckBox(tr("Transfer"), PanelWork);
    CheckBox1->setGeometry(8, 194, 90, 18);
    CheckBox1->setChecked(true);
    CheckBox1->setToolTip(tr("Worksheet total to Best"));
    CheckBox1->setAccessibleName(tr("Transfer"));
    CheckBox1->setAccessibleDescription(tr("Worksheet total to Best"));
}

void TMainForm::buildWorksheet() {
    // The heading row is the table's header, so a screen reader is offered the twelve item
    // rows only, and each column carries a name that says what it holds.
    Worksheet =
        new QTableWidget(engine::Worksheet::kRows - 1, engine::Worksheet::kColumns, PanelWork);
    Worksheet->setGeometry(102, 4, 118, 210);
    QHeaderView* headings = Worksheet->horizontalHeader();
    headings->setFixedHeight(15);
    headings->setSectionResizeMode(QHeaderView::Fixed);
    headings->setHighlightSections(false);
    headings->setAccessibleName(tr("Worksheet headings"));
    // Drawn as the grid's fixed cells: flat, with the grid's own lines.
    headings->setStyleSheet(QStringLiteral("QHeaderView::section { border: none; "
                                           "border-right: 1px solid %1; border-bottom: 1px solid "
                                           "%1; padding: 0px; }")
                                .arg(Worksheet->palette().color(QPalette::Mid).name()));
    Worksheet->verticalHeader()->hide();
    headings->setMinimumSectionSize(1);
    Worksheet->verticalHeader()->setMinimumSectionSize(1);
    headings->setDefaultSectionSize(38);
    Worksheet->verticalHeader()->setDefaultSectionSize(15);
    Worksheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Worksheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Worksheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current cell (or row) is the selection; the learner cannot change it here.
    Worksheet->setSelectionMode(QAbstractItemView::SingleSelection);
    Worksheet->setFocusPolicy(Qt::NoFocus);
    Worksheet->setAttribute(Qt::WA_TransparentForMouseEvents);
    Worksheet->setAccessibleName(tr("Worksheet"));
    QPalette sheetColours = Worksheet->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        sheetColours.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        sheetColours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    Worksheet->setPalette(sheetColours);
    for (int col = 0; col < Worksheet->columnCount(); ++col) {
        auto* heading = new QTableWidgetItem;
        heading->setTextAlignment(Qt::AlignCenter);
        Worksheet->setHorizontalHeaderItem(col, heading);
        for (int row = 0; row < Worksheet->rowCount(); ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            Worksheet->setItem(row, col, item);
        }
    }
    // The hidden row headings name a cell's row by its item number.
    QStringList items;
    for (int row = 1; row < engine::Worksheet::kRows; ++row) {
        items << QString::number(row);
    }
    Worksheet->setVerticalHeaderLabels(items);

    outside::setHelpContext(Worksheet, 30);
}

void TMainForm::buildPanelScore() {
    PanelScore = makePanel(Panel2, 3, 221, 228, 103);
    Label17 = makeLabel(PanelScore, tr("Statistics"), 6, 3);
    edit_r2 = makeResultBox(PanelScore, 80, 7, tr("Correct best"));
    Label10 = makeLabel(PanelScore, tr("Correct best"), 62, 26);
    Edit_r3 = makeResultBox(PanelScore, 168, 7, tr("Correct safe"));
    Label16 = makeLabel(PanelScore, tr("Correct safe"), 146, 26);
    Edit_r1 = makeResultBox(PanelScore, 4, 72, tr("Trials"));
    Edit_m = makeResultBox(PanelScore, 63, 72, tr("Mean"));
    Edit_sd = makeResultBox(PanelScore, 121, 72, tr("Std. Dev."));
    // A mean such as 197.000 is wider than the designed 40 pixels; show it whole.
    Edit_m->resize(54, 17);
    Edit_sd->resize(54, 17);
    Edit_cv = makeResultBox(PanelScore, 180, 72, tr("CV"));
    Labelr1 = makeLabel(PanelScore, tr("Trials"), 6, 55);
    Label2 = makeLabel(PanelScore, tr("Mean"), 66, 55);
    Label3 = makeLabel(PanelScore, tr("Std. Dev."), 116, 55);
    Label9 = makeLabel(PanelScore, tr("CV"), 190, 55);
    PanelScore->setTextColour(kAqua);
}

void TMainForm::buildPanelEst() {
    PanelEst1 = makePanel(Panel2, 3, 324, 228, 48);
    Label6 = makeLabel(PanelEst1, tr("Estimates"), 6, 18);
    Label4 = makeLabel(PanelEst1, tr("Best"), 88, 1);
    SpinEdit1 = new TSpinEdit(PanelEst1, false);
    SpinEdit1->setGeometry(80, 16, 46, 24);
    SpinEdit1->setAccessibleName(tr("Best"));
    Label5 = makeLabel(PanelEst1, tr("Safe"), 176, 1);
    SpinEdit2 = new TSpinEdit(PanelEst1, false);
    SpinEdit2->setGeometry(168, 16, 46, 24);
    SpinEdit2->setAccessibleName(tr("Safe"));
    // The estimate labels keep their own black text; the boxes follow the panel.
    for (QLabel* label : {Label6, Label4, Label5}) {
        setOwnTextColour(label, Qt::black);
    }
}

void TMainForm::buildRightColumn() {
    Panel2 = new TPanel(centralWidget(), TPanel::Bevel::Raised);
    Panel2->setGeometry(275, 0, 234, 393);
    Panel2->setBackground(kPanelColour);
    Panel2->setTextColour(kAqua);
    buildPanelWork();
    buildPanelScore();
    buildPanelEst();

    TabSet1 = new QTabBar(Panel2);
    describeAsTabList(TabSet1);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setGeometry(3, 372, 228, 18);
    TabSet1->setFont(fonts::arialBold(11));
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(false);
    TabSet1->setUsesScrollButtons(false);
    TabSet1->setElideMode(Qt::ElideNone);
    TabSet1->setToolTip(tr("Exercise Number"));
    TabSet1->setAccessibleName(tr("Exercise Number"));
    for (int i = 0; i <= 6; ++i) {
        addExerciseTab(i);
    }
    TabSet1->setCurrentIndex(0);
    // Seven narrow tabs side by side, as the old tab set drew them. The style sheet comes
    // after the tabs: under it every insertion lays out all the tabs again, at a cost.
    TabSet1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 0px 5px; min-height: 16px; }"));
    shownTab_ = 0;

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setTimerType(Qt::PreciseTimer);
}

void TMainForm::orderResultStops() {
    // After the designed Tab stops, the results, panel by panel as they lie on the screen.
    QWidget* previous = TabSet1;
    for (QWidget* box : std::initializer_list<QWidget*>{EditCur, EditLast, edit_r2, Edit_r3,
                                                        Edit_r1, Edit_m, Edit_sd, Edit_cv}) {
        setTabOrder(previous, box);
        previous = box;
    }
}

void TMainForm::setHelpNumbers() {
    using outside::setHelpContext;
    setHelpContext(this, 200);
    setHelpContext(PanelSpeed, 200);
    for (QObject* control : std::initializer_list<QObject*>{
             Panel3, SpinButton1, BiGauge1->widget(), BitBtn1, PanelDice, RadioButton1,
             RadioButton2, PanelRes, EditCur, EditLast, TabSet1, PanelWork, EditEst, CheckBox1,
             SpinEdit1, SpinEdit2, SpinEdit3}) {
        setHelpContext(control, 30);
    }
    for (QPushButton* button : Buttons) {
        setHelpContext(button, 30);
    }
    setHelpContext(User1->menuAction(), 32);
    setHelpContext(Exercise, 32);
    setHelpContext(learningpoint, 32);
    setHelpContext(Outcomes, 40);
    setHelpContext(Progress, 41);
    setHelpContext(Logout1, 20);
    setHelpContext(Exit1, 47);
    setHelpContext(HelpMenu->menuAction(), 5);
    setHelpContext(HelpHowToUseItem, 5);
    setHelpContext(Instructions1, 10);
}
