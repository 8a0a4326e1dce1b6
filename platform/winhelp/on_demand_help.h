// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "winhelp.h"

namespace dialogs {
class Dialogs;
}

namespace winhelp {

// The help viewer as a program holds it: loaded the first time help is asked for, so that a
// start-up that never needs help pays nothing for the viewer, Qt Help or its database. The
// viewer module travels inside the program file, as a resource, so the program stays one
// file wherever it is copied.
class OnDemandHelp final : public Help {
  public:
    // The resource that holds the viewer module built with the program.
    static const char* const kViewerModule;

    // `boxes` shows the viewer's messages, and says so when the viewer cannot be loaded.
    explicit OnDemandHelp(dialogs::Dialogs& boxes,
                          QString module = QString::fromLatin1(kViewerModule));

    bool WinHelp(QWidget* owner, const QString& file, unsigned command, const Data& data) override;

  private:
    // The viewer, loaded on the first call; null after telling the user why not.
    Help* viewer();

    dialogs::Dialogs& boxes_;
    QString module_;
    Help* viewer_ = nullptr;
};

}  // namespace winhelp
