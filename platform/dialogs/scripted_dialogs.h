// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace dialogs {

// Test double: records every box and answers from a script. With the script empty it
// presses the box's first button in the order Yes, No, OK, Cancel, Abort.
class ScriptedDialogs final : public Dialogs {
  public:
    using Dialogs::MessageDlg;

    int MessageDlg(const MessageBox& box) override {
        shown.push_back(box);
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        for (Button b : {mbYes, mbNo, mbOK, mbCancel, mbAbort}) {
            if (box.buttons & b) {
                return resultOf(b);
            }
        }
        return mrNone;
    }

    // The texts of the boxes shown so far, in order.
    QStringList texts() const {
        QStringList list;
        for (const auto& box : shown) {
            list << box.text;
        }
        return list;
    }

    std::deque<int> answers;
    std::vector<MessageBox> shown;
};

}  // namespace dialogs
