// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "product_group.h"

#include <memory>

namespace dde {
class TDdeClientConv;
}

namespace setup {

// The conversation with our Program Manager: service "ProgMan", topic "progman",
// connected when it is created.
class DdeProgmanConversation final : public ProgmanConversation {
  public:
    DdeProgmanConversation();
    ~DdeProgmanConversation() override;

    void Open() override;
    bool Execute(const QString& command, bool waitForAnswer) override;
    void Close() override;

  private:
    std::unique_ptr<dde::TDdeClientConv> client_;
};

}  // namespace setup
