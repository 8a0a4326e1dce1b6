// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Main.h"

// The one way into the setup window from outside it, for tests and tools: its controls by
// their design names, and its step guidance.
class SetupFormTesting {
  public:
    explicit SetupFormTesting(TForm1& form) : form_(form) {}

    // The step guidance and field states for the operation now checked.
    void ShowSteps() { form_.ShowSteps(); }

  private:
    TForm1& form_;

  public:
    QLabel* const& LabelHeader = form_.LabelHeader;
    QLabel* const& Label1 = form_.Label1;
    QLabel* const& Label2 = form_.Label2;
    QLabel* const& Label3 = form_.Label3;
    QLabel* const& LabelOK = form_.LabelOK;
    QLabel* const& Label4 = form_.Label4;
    QWidget* const& Panel1 = form_.Panel1;
    QGroupBox* const& GroupBox1 = form_.GroupBox1;
    QRadioButton* const& RadioButton1 = form_.RadioButton1;
    QRadioButton* const& RadioButton2 = form_.RadioButton2;
    QRadioButton* const& RadioButton3 = form_.RadioButton3;
    QLabel* const& LabelDir = form_.LabelDir;
    QLineEdit* const& Edit1 = form_.Edit1;
    QLabel* const& LabelGr = form_.LabelGr;
    QLineEdit* const& Edit2 = form_.Edit2;
    QPushButton* const& BitBtn1 = form_.BitBtn1;
    QPushButton* const& BitBtn2 = form_.BitBtn2;
    QPushButton* const& BitBtn3 = form_.BitBtn3;
};
