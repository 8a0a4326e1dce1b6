// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QWidget;

// The platform's message boxes: one call, kind + text + buttons -> result number.
// Windows receive a Dialogs& so tests can answer boxes without a screen.
namespace dialogs {

enum class Kind { Warning, Error, Information, Confirmation };

// Buttons a box offers; combine with |.
enum Button : unsigned {
    mbOK = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
    mbAbort = 1u << 4,
};
using Buttons = unsigned;

// The numbers callers test, also used as modal results of dialogs.
enum Result : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrYes = 6, mrNo = 7 };

struct MessageBox {
    Kind kind = Kind::Information;
    QString text;
    Buttons buttons = mbOK;
    // Screen position of the box's top-left corner; unset means the platform's default place.
    std::optional<int> left;
    std::optional<int> top;
};

// "Warning", "Error", "Information" or "Confirm".
QString caption(Kind kind);

// The result number a button reports.
int resultOf(Button button);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows the box modally and returns the result number of the button pressed.
    virtual int MessageDlg(const MessageBox& box) = 0;

    int MessageDlg(Kind kind, const QString& text, Buttons buttons) {
        return MessageDlg(MessageBox{kind, text, buttons, {}, {}});
    }
};

// Platform setting: when this environment variable names a file, every real box appends one
// line to it as it closes: caption, tab, text (backslash, CR, LF and tab escaped as \\, \r,
// \n, \t), tab, result number. Lets a driver outside the process see what was asked.
inline constexpr const char* kDialogLogVariable = "KUBOS_DIALOG_LOG";

// The text of a box as the log writes it.
QString escapedForLog(const QString& text);

// Appends the log line of a closed box when the setting names a file.
void logClosedBox(const MessageBox& box, int result);

// Real boxes with QMessageBox, parented to the active window.
class QtDialogs final : public Dialogs {
  public:
    using Dialogs::MessageDlg;
    int MessageDlg(const MessageBox& box) override;
};

// The instance programs use; tests may replace it with setDefault().
Dialogs& defaultDialogs();
void setDefault(Dialogs* dialogs);

}  // namespace dialogs
