// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Login.h"
#include "learners/user_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// What the new-user dialog decided, for the main window to apply.
struct NewUserResult {
    // 1 for OK, 2 for Cancel or the system menu's Close.
    int modalResult = 0;
    // After OK: the learner's record with the name and PIN as typed, dated today; or why
    // they cannot be stored, in which case the next showing keeps them to be put right.
    std::optional<learners::UserRecord> learner;
    std::optional<std::string> refusal;
    // Cancel's warning was accepted: the exercises of this session are ignored.
    bool sessionIgnored = false;
};

// The new-user dialog Save shows: the name, capitalised as it is typed, and the PIN
// twice. OK is usable only with a name and two equal four-character PINs; a returning
// learner's PIN is filled in as the repeat. ShowModal returns 1 for OK, 2 for Cancel
// (after its warning) or for the system menu's Close, which gives no warning; Ask gives
// what was decided.
class TNew_user : public TLearnerDialog {
    Q_OBJECT
  public:
    TNew_user(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent = nullptr);

    // The learner whose name and PIN the dialog fills in, from its next showing on.
    void setLearner(const learners::UserRecord& current);
    // Asks for the name and PIN, modally; what was decided, the record dated `today`.
    NewUserResult Ask(learners::Date today);

    // The name and the PIN as typed (Edit1, Edit2).
    QString UserNameText() const;
    QString PinText() const;

    // Handlers, named as designed.
    void FormActivate();
    void Edit1Enter();
    void Edit1Change();
    void Edit1KeyUp();
    void Edit2KeyDown(std::uint16_t key);
    void Edit3KeyDown(std::uint16_t key);
    void Edit2Change();
    void Edit3Enter();
    void Edit3Change();
    void CancelBtnClick();

    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLineEdit* Edit3;
    QLabel* Label3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* BitBtn1;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyOkRule();
    void showReEnterRow(bool shown);

    learners::UserRecord UserRecord_{};
    bool sessionIgnored_ = false;
    QString acceptedName_;  // the name before a change the code page cannot hold
    bool keepEntries_ = false;
};
