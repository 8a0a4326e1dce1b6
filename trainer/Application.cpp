// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "dialogs.h"
#include "vbx.h"

// Passes events on to Qt and turns a vbx::Error thrown while one is handled into an error box, at
// most one open at a time.
TApplication::TApplication(int& argc, char** argv, dialogs::Dialogs& boxes)
    : QApplication(argc, argv), boxes_(boxes) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const vbx::Error& failure) {
        if (!showingFailure_) {
            showingFailure_ = true;
            boxes_.MessageDlg(dialogs::Kind::Error, QString::fromUtf8(failure.what()),
                              dialogs::mbOK);
            showingFailure_ = false;
        }
        // Reports the event as not handled; other exception types are not caught here.
        return false;
    }
}
