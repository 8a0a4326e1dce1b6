// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learners/user_record.h"
#include "trainer_engine.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QTimer;
class QToolButton;
class TAboutBox;
class TBiGauge;
class TDiceTable;
class TMhDice;
class TNew_user;
class TOutcomes;
class TProgress;
class TPanel;
class TPasswordDlg;
class TSpinButton;
class TSpinEdit;

namespace dialogs {
class Dialogs;
}
namespace history {
class RunRecorder;
}
namespace winhelp {
class Help;
}

// What the main window needs from outside: the boxes it shows, the help viewer, and
// where the learner file lives.
struct MainFormServices {
    dialogs::Dialogs& dialogs;
    winhelp::Help& help;
    QString learnerFile = QStringLiteral("kubos.cfg");
};

// Hands out the dialogs of the main window, each made the first time it is needed and the
// same one from then on, so its controls keep their state between showings.
struct MainFormDialogs {
    std::function<TPasswordDlg*()> passwordDlg;
    std::function<TNew_user*()> newUser;
    std::function<TAboutBox*()> aboutBox;
};

// The trainer's main window: the dice table, the speed and results panels, the
// worksheet, estimates and statistics, the exercise tabs and the menus. The rules it
// applies live in the engine and learners libraries; this class mirrors them.
class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // Loads the dice and gauge controls; throws vbx::Error when they cannot be loaded.
    explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The dialogs belong to the main window and are handed over here.
    void setDialogs(MainFormDialogs dialogs);

    // Start-up values of the roll cycle and the first selection, for the window as designed.
    void startUp();

    // The activation step: worksheet headings, the learner, the tabs up to the level; main()
    // runs it once, as the window is first shown. Runs once whoever calls it.
    void FormActivate();

    // The selected exercise, 0 to 6 (-1 while the tab list is empty).
    int currentExercise() const;
    bool running() const;
    bool ended() const { return ended_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Tests and benchmarks reach the controls and the state below through this one class.
    friend class MainFormTesting;

    // Handlers and steps, named as designed.
    // Refills the tabs 0 to n and selects tab n, which sets up that exercise.
    void RebuildTabs(int n);

    // --- exercise selection
    void TabSet1Change(int leaving);
    void TabSet1Click();
    void ResetExercise();
    void ArrangeDice(int count);
    void RadioButton1Click();
    void RadioButton2Click();
    void GreyPanel(TPanel* panel);
    void EnablePanel(TPanel* panel);
    void PrepareRunPanels();

    // --- estimates and statistics
    void SpinEdit1Change();
    void TransferTotalToBest();
    void CheckBox1Click();

    // --- worksheet
    void PrepareWorksheetForRun();
    void EvaluateThrow();
    void EnterWorksheetItem(int value);
    void Button1Click(int tag);
    void SpinEdit3Change();

    // --- roll cycle
    void BitBtn1Click();
    void StartRun();
    void StopRun();
    void ToggleRun();
    void DrawDice();
    void Timer1Timer();
    void SpinButton1UpClick();
    void SpinButton1DownClick();

    // --- progress, saving, leaving and help
    void CheckProgress();
    void ExerciseClick();
    void learningpointClick();
    // Opens the Outcomes window beside this one, or brings it to the front.
    void OutcomesClick();
    // Opens the Progress window, or brings it to the front.
    void ProgressClick();
    void Instructions1Click();
    void Logout1Click();
    void Exit1Click();
    void HelpContents();
    void HelpSearch();
    void HelpHowToUse();
    void HelpAbout();

    // State of the run shared with the rules.
    std::int16_t PreviousExercise = 0;
    std::int8_t CompletedLevel = 0;
    std::int16_t ProgressValid = 0;
    std::uint16_t Die1Value = 0;
    std::uint16_t Die2Value = 0;
    engine::TrainerEngine Engine;
    learners::UserRecord UserRecord{};

    // --- controls, named as designed
    TPanel* Panel1;
    TPanel* Panel2;
    TDiceTable* Panel3;
    std::unique_ptr<TMhDice> MhDice1;
    std::unique_ptr<TMhDice> MhDice2;
    TPanel* PanelDice;
    QLabel* Label12;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    TPanel* PanelSpeed;
    QLabel* Label13;
    TSpinButton* SpinButton1;
    std::unique_ptr<TBiGauge> BiGauge1;
    QPushButton* BitBtn1;
    TPanel* PanelRes;
    QLabel* Label14;
    QLineEdit* EditCur;
    QLabel* Label1;
    QLineEdit* EditLast;
    QLabel* Label7;
    QTabBar* TabSet1;
    TPanel* PanelEst1;
    QLabel* Label6;
    QLabel* Label4;
    TSpinEdit* SpinEdit1;
    QLabel* Label5;
    TSpinEdit* SpinEdit2;
    TPanel* PanelScore;
    QLabel* Label17;
    QLabel* Label10;
    QLineEdit* edit_r2;
    QLabel* Label16;
    QLineEdit* Edit_r3;
    QLabel* Labelr1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label9;
    QLineEdit* Edit_r1;
    QLineEdit* Edit_m;
    QLineEdit* Edit_sd;
    QLineEdit* Edit_cv;
    TPanel* PanelWork;
    QLabel* Label11;
    QLabel* Label8;
    TSpinEdit* SpinEdit3;
    std::array<QPushButton*, 6> Buttons{};
    QLabel* Label15;
    QLineEdit* EditEst;
    // Made when an exercise first shows it: exercise 0, where every learner starts, has none.
    QTableWidget* Worksheet = nullptr;
    QCheckBox* CheckBox1;
    QTimer* Timer1;

    QMenu* User1;
    QAction* Logout1;
    QAction* Exit1;
    QAction* Exercise;
    QAction* learningpoint;
    QAction* Outcomes;
    QAction* Progress;
    QMenu* HelpMenu;
    QAction* HelpContentsItem;
    QAction* Instructions1;
    QAction* HelpSearchItem;
    QAction* HelpHowToUseItem;
    QAction* N3;
    QAction* HelpAboutItem;
    // Created on first use of "&Outcomes".
    TOutcomes* OutcomesWindow = nullptr;
    // Created on first use of "&Progress".
    TProgress* ProgressWindow = nullptr;
    // The learner's run history, from the log-in on; null before it.
    std::unique_ptr<history::RunRecorder> RunHistory;

    void buildMenus();
    void buildLeftColumn();
    void buildRightColumn();
    void buildPanelWork();
    void buildWorksheet();
    void buildPanelScore();
    void buildPanelEst();
    void connectHandlers();
    void addExerciseTab(int exercise);
    void orderResultStops();
    // The control a screen reader is told through: the focused one (Stop during a run,
    // unless the learner moved on to read a result).
    QWidget* spokenThrough() const;
    // What T tells: the running totals during a run, every result shown after it.
    QString runningTotals() const;
    QString resultsTold() const;
    void setHelpNumbers();

    // Mirrors of the rules' state onto the controls.
    void showEstimates();
    void showStatistics();
    void showWorksheet();
    void showWorksheetTable(const engine::Worksheet& sheet);
    QString worksheetColumnName(int column) const;
    void showDice();
    void showSpeed();
    void showOutcomes();
    void applyPanelLook(TPanel* panel, bool enabled);
    void stepEstimate(engine::Estimates::Box box, int direction);
    void leaveEstimate(engine::Estimates::Box box);
    // Shows the refusal of a rule, if any; true when there was one.
    bool refused(const std::string& error);
    void setStartButtonKind(bool cancelKind);
    void setMenusEnabled(bool enabled);
    void endProgram();
    // Asks the stored learner to log in and applies what was decided: the level on the
    // right PIN, a fresh record on "New User". False when the log-in was refused.
    bool applyLogIn();
    // The run history of the learner who logged in; `storedLearner` is the learner file's.
    void startHistory(std::uint32_t storedLearner);
    // Records the run that has just ended; a failure is told once.
    void recordRun();
    // The statistics were reset: the next run is a row of its own.
    void startNewHistoryRow();

    MainFormServices services_;
    // The dialog `make` hands out; null when there is none.
    template <typename Dialog>
    static Dialog* dialog(const std::function<Dialog*()>& make) {
        return make ? make() : nullptr;
    }
    MainFormDialogs dialogs_;
    QAction* escapeAction_ = nullptr;
    QAction* totalsAction_ = nullptr;
    QAction* enterAction_ = nullptr;
    int shownTab_ = -1;
    bool activated_ = false;
    bool ended_ = false;
};
