// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace dialogs {
class Dialogs;
}

// Creating and deleting the product's Program Manager group over a DDE conversation.
namespace setup {

// What setup needs of the conversation with Program Manager.
class ProgmanConversation {
  public:
    virtual ~ProgmanConversation() = default;
    // Opens the conversation when none is open.
    virtual void Open() = 0;
    // Hands one command over; true when it was accepted for sending, not that it was done.
    virtual bool Execute(const QString& command, bool waitForAnswer) = 0;
    virtual void Close() = 0;
};

struct GroupWork {
    ProgmanConversation& conversation;
    dialogs::Dialogs& dialogs;
    // Handles pending window events ten times; runs after the conversation is closed.
    std::function<void()> processEvents;
};

// Group name as the commands use it: the tidied field text, at most 63 characters.
QString groupNameOf(const QString& fieldText);

// Creates the group and its four icons; true when every command was accepted.
bool CreateProductGroup(const GroupWork& work, const QString& group, const QString& targetDir);

// Shows and then deletes the group; true when the delete command was accepted.
bool DeleteProductGroup(const GroupWork& work, const QString& group);

}  // namespace setup
