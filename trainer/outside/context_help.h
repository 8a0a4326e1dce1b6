// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace winhelp {
class Help;
}

namespace outside {

// A help context number names a topic of the help file; 0 means none.
void setHelpContext(QObject* widgetOrAction, int number);
// The object's own number, 0 when it has none.
int helpContext(const QObject* widgetOrAction);

// The widget's own number, or else that of its nearest enclosing widget inside the
// same window (the window included); 0 when none has one. Standard Help buttons use it.
int helpContextFor(const QWidget* widget);
// The menu item's own number, or else that of its nearest parent item; 0 when none.
int helpContextFor(const QAction* item);

// Application-wide F1: installed on the application, it opens the number of the focused
// widget (or of a highlighted menu item, after closing the menu) with HELP_CONTEXT.
// Shift, Ctrl or Alt with F1 is left alone, as is a widget without any number.
class ContextHelp final : public QObject {
    Q_OBJECT
  public:
    ContextHelp(winhelp::Help& help, QString file, QObject* parent = nullptr);

    // Opens `number` for the window of `owner`; false when there is no number or the
    // viewer failed. Help buttons call it with helpContextFor(button).
    bool showContext(QWidget* owner, int number);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool helpOnMenuItem();
    bool helpOnFocusWidget();

    winhelp::Help& help_;
    QString file_;
};

}  // namespace outside
