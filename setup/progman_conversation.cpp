// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progman_conversation.h"

#include "dde.h"

namespace setup {

// Carries the ProgmanConversation calls over DDE by passing each one on to a single client that
// lives as long as the object.
DdeProgmanConversation::DdeProgmanConversation()
    : client_(std::make_unique<dde::TDdeClientConv>(QStringLiteral("ProgMan"),
                                                    QStringLiteral("progman"))) {}

// Defined here because unique_ptr needs the complete TDdeClientConv, which the header only
// declares.
DdeProgmanConversation::~DdeProgmanConversation() = default;

void DdeProgmanConversation::Open() {
    client_->OpenLink();
}

bool DdeProgmanConversation::Execute(const QString& command, bool waitForAnswer) {
    return client_->ExecuteMacro(command, waitForAnswer);
}

void DdeProgmanConversation::Close() {
    client_->CloseLink();
}

}  // namespace setup
