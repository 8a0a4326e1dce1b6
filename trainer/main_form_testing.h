// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Main_h.h"
#include "recording_help.h"
#include "scripted_dialogs.h"

#include <QObject>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <memory>

// The one way into the main window from outside it, for tests and benchmarks: its controls
// and its run state by their design names, as the window holds them now.
class MainFormTesting {
  public:
    explicit MainFormTesting(TMainForm& form) : form_(form) {}

    // What the window does on its own, step by step.
    void RebuildTabs(int n) { form_.RebuildTabs(n); }
    void Timer1Timer() { form_.Timer1Timer(); }
    void SpinButton1UpClick() { form_.SpinButton1UpClick(); }
    void SpinButton1DownClick() { form_.SpinButton1DownClick(); }
    void ExerciseClick() { form_.ExerciseClick(); }
    void OutcomesClick() { form_.OutcomesClick(); }

  private:
    TMainForm& form_;

  public:
    // The state of the run shared with the rules, to read and to set.
    std::int16_t& PreviousExercise = form_.PreviousExercise;
    std::int8_t& CompletedLevel = form_.CompletedLevel;
    std::int16_t& ProgressValid = form_.ProgressValid;
    std::uint16_t& Die1Value = form_.Die1Value;
    std::uint16_t& Die2Value = form_.Die2Value;
    engine::TrainerEngine& Engine = form_.Engine;
    learners::UserRecord& UserRecord = form_.UserRecord;

    // The controls, named as designed.
    TPanel* const& Panel1 = form_.Panel1;
    TPanel* const& Panel2 = form_.Panel2;
    TDiceTable* const& Panel3 = form_.Panel3;
    const std::unique_ptr<TMhDice>& MhDice1 = form_.MhDice1;
    const std::unique_ptr<TMhDice>& MhDice2 = form_.MhDice2;
    TPanel* const& PanelDice = form_.PanelDice;
    QLabel* const& Label12 = form_.Label12;
    QRadioButton* const& RadioButton1 = form_.RadioButton1;
    QRadioButton* const& RadioButton2 = form_.RadioButton2;
    TPanel* const& PanelSpeed = form_.PanelSpeed;
    QLabel* const& Label13 = form_.Label13;
    TSpinButton* const& SpinButton1 = form_.SpinButton1;
    const std::unique_ptr<TBiGauge>& BiGauge1 = form_.BiGauge1;
    QPushButton* const& BitBtn1 = form_.BitBtn1;
    TPanel* const& PanelRes = form_.PanelRes;
    QLabel* const& Label14 = form_.Label14;
    QLineEdit* const& EditCur = form_.EditCur;
    QLabel* const& Label1 = form_.Label1;
    QLineEdit* const& EditLast = form_.EditLast;
    QLabel* const& Label7 = form_.Label7;
    QTabBar* const& TabSet1 = form_.TabSet1;
    TPanel* const& PanelEst1 = form_.PanelEst1;
    QLabel* const& Label6 = form_.Label6;
    QLabel* const& Label4 = form_.Label4;
    TSpinEdit* const& SpinEdit1 = form_.SpinEdit1;
    QLabel* const& Label5 = form_.Label5;
    TSpinEdit* const& SpinEdit2 = form_.SpinEdit2;
    TPanel* const& PanelScore = form_.PanelScore;
    QLabel* const& Label17 = form_.Label17;
    QLabel* const& Label10 = form_.Label10;
    QLineEdit* const& edit_r2 = form_.edit_r2;
    QLabel* const& Label16 = form_.Label16;
    QLineEdit* const& Edit_r3 = form_.Edit_r3;
    QLabel* const& Labelr1 = form_.Labelr1;
    QLabel* const& Label2 = form_.Label2;
    QLabel* const& Label3 = form_.Label3;
    QLabel* const& Label9 = form_.Label9;
    QLineEdit* const& Edit_r1 = form_.Edit_r1;
    QLineEdit* const& Edit_m = form_.Edit_m;
    QLineEdit* const& Edit_sd = form_.Edit_sd;
    QLineEdit* const& Edit_cv = form_.Edit_cv;
    TPanel* const& PanelWork = form_.PanelWork;
    QLabel* const& Label11 = form_.Label11;
    QLabel* const& Label8 = form_.Label8;
    TSpinEdit* const& SpinEdit3 = form_.SpinEdit3;
    const std::array<QPushButton*, 6>& Buttons = form_.Buttons;
    QLabel* const& Label15 = form_.Label15;
    QLineEdit* const& EditEst = form_.EditEst;
    QTableWidget* const& Worksheet = form_.Worksheet;
    QCheckBox* const& CheckBox1 = form_.CheckBox1;
    QTimer* const& Timer1 = form_.Timer1;

    QMenu* const& User1 = form_.User1;
    QAction* const& Logout1 = form_.Logout1;
    QAction* const& Exit1 = form_.Exit1;
    QAction* const& Exercise = form_.Exercise;
    QAction* const& learningpoint = form_.learningpoint;
    QAction* const& Outcomes = form_.Outcomes;
    QAction* const& Progress = form_.Progress;
    QMenu* const& HelpMenu = form_.HelpMenu;
    QAction* const& HelpContentsItem = form_.HelpContentsItem;
    QAction* const& Instructions1 = form_.Instructions1;
    QAction* const& HelpSearchItem = form_.HelpSearchItem;
    QAction* const& HelpHowToUseItem = form_.HelpHowToUseItem;
    QAction* const& N3 = form_.N3;
    QAction* const& HelpAboutItem = form_.HelpAboutItem;
    TOutcomes* const& OutcomesWindow = form_.OutcomesWindow;
    TProgress* const& ProgressWindow = form_.ProgressWindow;
    const std::unique_ptr<history::RunRecorder>& RunHistory = form_.RunHistory;
};

// What a test of the main window stands on: a folder for the learner file, scripted boxes
// and recorded help calls, made anew for every test function by freshServices().
class MainFormTestBase : public QObject {
  protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<dialogs::ScriptedDialogs> boxes;
    std::unique_ptr<winhelp::RecordingHelp> help;
    std::unique_ptr<TMainForm> form;

    // The window's controls and state.
    MainFormTesting ui() const { return MainFormTesting(*form); }

    QString filePath() const { return dir->filePath(QStringLiteral("kubos.cfg")); }

    void freshServices() {
        dir = std::make_unique<QTemporaryDir>();
        boxes = std::make_unique<dialogs::ScriptedDialogs>();
        help = std::make_unique<winhelp::RecordingHelp>();
    }

    // The window on those services, not yet started.
    void newForm() {
        form = std::make_unique<TMainForm>(MainFormServices{*boxes, *help, filePath()});
    }

    // The window started and activated with no learner file.
    void startedForm() {
        newForm();
        form->startUp();
        form->FormActivate();
    }
};
