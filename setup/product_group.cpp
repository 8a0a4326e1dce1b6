// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "product_group.h"

#include "dialogs.h"
#include "progman_commands.h"
#include "setup_checks.h"

#include <QCoreApplication>

#include <array>

namespace setup {

namespace {

// Closes the conversation and lets pending events run, also when a step throws.
class ConversationScope {
  public:
    // Creates and deletes the product's group by sending command texts over the conversation in
    // GroupWork. Both operations hold a ConversationScope for their whole length, so the link is
    // opened before the first command and closed on every way out. A refused command is reported
    // in a message box while the conversation is still open.
    explicit ConversationScope(const GroupWork& work) : work_(work) { work_.conversation.Open(); }
    ~ConversationScope() {
        work_.conversation.Close();
        // An empty std::function would throw when called, so processEvents may be left unset.
        if (work_.processEvents) {
            work_.processEvents();
        }
    }
    ConversationScope(const ConversationScope&) = delete;
    ConversationScope& operator=(const ConversationScope&) = delete;

  private:
    // Only a reference, so the GroupWork must outlive the scope.
    const GroupWork& work_;
};

void inform(const GroupWork& work, const QString& text) {
    work.dialogs.MessageDlg(dialogs::Kind::Information, text, dialogs::mbOK);
}

}  // namespace

QString groupNameOf(const QString& fieldText) {
    // Tidied before the cut, so leading blanks do not use up any of the 63 characters.
    return cutTo(TidyPath(fieldText), kMaxDirLength);
}

bool CreateProductGroup(const GroupWork& work, const QString& group, const QString& targetDir) {
    ConversationScope scope(work);
    bool success = work.conversation.Execute(createGroupCommand(group), false);
    if (!success) {
        inform(work, QCoreApplication::translate("setup", "Unable to create group."));
        return false;
    }
    // Looked up as each is shown, in the language installed by then.
    static constexpr std::array<const char*, 4> refusals{
        QT_TRANSLATE_NOOP("setup", "Unable to add \"Kubos\" icon."),
        QT_TRANSLATE_NOOP("setup", "Unable to add \"Kubos help\" icon."),
        QT_TRANSLATE_NOOP("setup", "Unable to add \"Readme.txt\" icon."),
        QT_TRANSLATE_NOOP("setup", "Unable to add \"Seteup.exe\" icon."),
    };
    // Item i belongs to refusals[i]: both lists need the same order and length, or a message names
    // the wrong icon or the index runs past the array.
    const QStringList items = addItemCommands(targetDir);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool accepted = work.conversation.Execute(items[i], false);
        if (!accepted) {
            inform(work, QCoreApplication::translate("setup", refusals[static_cast<size_t>(i)]));
        }
        // One refusal keeps the result false, but the remaining items are still sent.
        success = success && accepted;
    }
    return success;
}

bool DeleteProductGroup(const GroupWork& work, const QString& group) {
    ConversationScope scope(work);
    // The result is ignored: a refused show does not stop the deletion.
    work.conversation.Execute(showGroupCommand(group), false);
    const bool accepted = work.conversation.Execute(deleteGroupCommand(group), true);
    if (!accepted) {
        inform(work, QCoreApplication::translate("setup", "Unable to delelte group %1").arg(group));
    }
    return accepted;
}

}  // namespace setup
