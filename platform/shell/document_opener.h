// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include "text_window.h"

#include <functional>
#include <optional>

namespace dialogs {
class Dialogs;
}

namespace shell {

// The text of a document that can be shown as text: UTF-8, or else Latin-1, as read-me notes
// of this age are; nothing for a file that holds NUL bytes or is too large to be notes, with
// why in *reason.
std::optional<QString> readableText(const QString& hostFile, QString* reason);

// Opens a document with the desktop's program for its type (xdg-open, in its working folder).
// Where the desktop has none (xdg-open finds no method, or is missing), the document is shown
// here: text in a window of its own, anything else as a message saying why it cannot be
// opened. Lives until the document is open, its window closed or its message answered, then
// deletes itself; one still running when the program ends is let go (the program xdg-open
// runs stays open).
class DocumentOpener final : public QObject {
    Q_OBJECT
  public:
    // Starts opening hostFile; done (if any) runs once it is open, shown and closed, or refused.
    static DocumentOpener* open(const QString& hostFile, const QString& hostFolder,
                                dialogs::Dialogs& boxes, std::function<void()> done = {});

    // The window showing the document here, while it is open.
    TextWindow* window() const { return window_.data(); }

  signals:
    void windowShown();

  private:
    DocumentOpener(QString hostFile, dialogs::Dialogs& boxes, std::function<void()> done);
    void start(const QString& hostFolder);
    void showHere();
    void finish();

    QString file_;
    dialogs::Dialogs& boxes_;
    std::function<void()> done_;
    QProcess opener_;
    QPointer<TextWindow> window_;
};

}  // namespace shell
