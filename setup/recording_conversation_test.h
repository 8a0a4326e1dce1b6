// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "product_group.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

// Test double: records the conversation with Program Manager; refuses the commands whose
// numbers (from 0) are listed.
class RecordingConversation final : public setup::ProgmanConversation {
  public:
    struct Sent {
        QString command;
        bool wait;
        bool operator==(const Sent&) const = default;
    };

    void Open() override { log.push_back("open"); }
    bool Execute(const QString& command, bool wait) override {
        // Taken before the command is added, so the first is 0; a refused command is recorded too.
        const int number = static_cast<int>(sent.size());
        sent.push_back({command, wait});
        log.push_back("execute");
        return std::find(refused.begin(), refused.end(), number) == refused.end();
    }
    void Close() override { log.push_back("close"); }

    std::vector<Sent> sent;
    std::vector<int> refused;
    std::vector<std::string> log;
};
