// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_topics.h"

#include "winhelp.h"

namespace outside {

// Turns a topic name into two help calls for the same owner and file.
bool OpenHelpTopic(winhelp::Help& help, QWidget* owner, const QString& contextString,
                   const QString& file) {
    if (!help.WinHelp(owner, file, winhelp::HELP_CONTENTS, quint32{0})) {
        return false;
    }
    // With Cs_Introduction as the name, the macro's second argument becomes "Cs_Introduction".
    const QString macro = QStringLiteral("JumpID(\"\",\"%1\")").arg(contextString);
    return help.WinHelp(owner, file, winhelp::HELP_COMMAND, macro);
}

}  // namespace outside
