// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "winhelp.h"

#include <vector>

namespace winhelp {

// Test double: records every call and answers with `answer`.
class RecordingHelp final : public Help {
  public:
    struct Call {
        QWidget* owner;
        QString file;
        unsigned command;
        Data data;
    };

    bool WinHelp(QWidget* owner, const QString& file, unsigned command, const Data& data) override {
        calls.push_back(Call{owner, file, command, data});
        return answer;
    }

    bool answer = true;
    std::vector<Call> calls;
};

}  // namespace winhelp
