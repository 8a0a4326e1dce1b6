// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learners/day_number.h"
#include "learners/user_record.h"
#include "looks.h"

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {
class Dialogs;
}
namespace winhelp {
class Help;
}

// The Windows virtual-key code of a key, as the PIN key filter compares it: digits of
// the main row 48-57 (with Shift held too), of the keypad 96-105, letters 65-90, the editing and
// arrow keys by their codes; keys without such a code give 0.
std::uint16_t virtualKeyOf(const QKeyEvent& event);

// The face of the learner dialogs: bold "MS Sans Serif", 11 pixels.
QFont learnerDialogFont();

// What both learner dialogs share: their face and frame, the memory of the last key in
// a PIN entry, the refused-key beep, result 2 from the system menu's Close, and the
// Help button.
class TLearnerDialog : public QDialog {
    Q_OBJECT
  public:
    std::uint16_t LastKey = 0;
    QString TextBeforeKey;

    int ShowModal() { return exec(); }

  signals:
    // A refused key: MessageBeep with this sound.
    void beeped(unsigned sound);

  public slots:
    // The system menu's Close ends the dialog with result 2.
    void reject() override;

  protected:
    TLearnerDialog(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent);

    // A push button placed as designed, with a standard picture if given.
    QPushButton* addButton(const QString& caption, const char* name, QRect place,
                           std::optional<looks::Glyph> picture);
    // Widens a column of buttons to its widest caption, as far as the dialog leaves room on
    // its right; a translated caption may need more than the designed width.
    void widenToCaptions(std::initializer_list<QPushButton*> column);
    // A line edit in the dialog's font.
    QLineEdit* addEdit();
    // A PIN entry: at most four characters, each shown as "*".
    QLineEdit* addPinEdit(const char* name, QRect place);
    // The key going down in `edit`, before it takes effect.
    void rememberKey(const QLineEdit& edit, std::uint16_t key);
    // The PIN key filter after a change of `edit`: a refused change gets the text before
    // the key back, the caret where the refused character was typed, and a beep. True
    // when refused.
    bool refusePinChange(QLineEdit& edit);
    // Opens the help context number of `button`, or of the nearest enclosing widget.
    void openHelp(QPushButton* button);

    dialogs::Dialogs& dialogs_;
    winhelp::Help& help_;
};

// What the log-in decided, for the main window to apply.
struct LoginResult {
    // 1 for the right PIN, 6 for "New User", 2 when closed from the system menu.
    int modalResult = 0;
    // After the right PIN: the level the learner has completed.
    std::int8_t completedLevel = 0;
};

// The log-in dialog: the stored learner's name, exactly four PIN characters, and
// "New User" for a record more than three days old. ShowModal returns 1 for the right
// PIN, 6 for "New User", 2 when closed from the system menu. Enter and Escape do nothing.
class TPasswordDlg : public TLearnerDialog {
    Q_OBJECT
  public:
    TPasswordDlg(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent = nullptr);

    // Where today's date comes from; the system clock unless replaced.
    void setToday(std::function<learners::Date()> today);

    // The learner the dialog asks for, from its next showing on.
    void setLearner(const learners::UserRecord& stored);
    // Asks the learner set for the PIN, modally; what was decided.
    LoginResult LogIn();

    // Handlers, named as designed.
    void FormActivate();
    void Edit1KeyDown(std::uint16_t key);
    void Edit1Change();
    void OKBtnClick();

    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* OKBtn;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    learners::UserRecord UserRecord_{};
    std::int8_t CompletedLevel_ = 0;
    std::function<learners::Date()> today_;
};
