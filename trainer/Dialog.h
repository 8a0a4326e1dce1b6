// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Login.h"
#include "learners/user_record.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// The new-user dialog Save shows: the name, capitalised as it is typed, and the PIN
// twice. OK is usable only with a name and two equal four-character PINs; a returning
// learner's PIN is filled in as the repeat. ShowModal returns 1 for OK, 2 for Cancel
// (after its warning) or for the system menu's Close, which gives no warning. Read the
// texts after an OK.
class TNew_user : public TLearnerDialog {
    Q_OBJECT
  public:
    TNew_user(const learners::UserRecord& UserRecord, std::int16_t& ProgressValid,
              dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent = nullptr);

    // The name and the PIN as typed (Edit1, Edit2).
    QString UserNameText() const;
    QString PinText() const;
    // The next showing keeps the name and both PINs as typed instead of filling them in
    // from the record: for a retry after Save refused them.
    void KeepEntriesForRetry();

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

    const learners::UserRecord& UserRecord_;
    std::int16_t& ProgressValid_;
    QString acceptedName_;  // the name before a change the code page cannot hold
    bool keepEntries_ = false;
};
