// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "winhelp.h"

#include <QHash>
#include <QPointer>
#include <QString>

namespace winhelp {

class HelpWindow;

// The real help viewer: one window per help file, reused while it stays open.
// Help file names without a directory are looked up in `folder`.
class Viewer final : public Help {
  public:
    // `folder` empty: the program's own folder.
    explicit Viewer(QString folder = QString());
    ~Viewer() override;

    bool WinHelp(QWidget* owner, const QString& file, unsigned command, const Data& data) override;

    // The window showing `file`, opened if need be; null after telling the user why not.
    HelpWindow* windowFor(const QString& file, QWidget* owner);
    // The window of the viewer's own help on using help.
    HelpWindow* helpOnHelpWindow(QWidget* owner);

  private:
    HelpWindow* openWindow(const QString& path, const QString& displayName, QWidget* owner);
    bool fail(const QString& text);

    QString folder_;
    QHash<QString, QPointer<HelpWindow>> windows_;
};

}  // namespace winhelp
