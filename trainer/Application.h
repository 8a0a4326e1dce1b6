// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace dialogs {
class Dialogs;
}

// The trainer's application object. A control that refuses a property while the program
// runs ends only the event being handled: its error box is shown and the loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv, dialogs::Dialogs& boxes);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    dialogs::Dialogs& boxes_;
    // Further failures while the box is open (a timer keeps ticking) are not stacked.
    bool showingFailure_ = false;
};
