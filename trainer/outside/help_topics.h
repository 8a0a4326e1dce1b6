// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace winhelp {
class Help;
}

namespace outside {

// The trainer's help file, found beside the program.
inline const QString kHelpFile = QStringLiteral("KUBOS~SU.HLP");

// Opens `file` at the topic named by `contextString`: the contents first, and only if
// that succeeded a jump to the topic. False when either call failed.
bool OpenHelpTopic(winhelp::Help& help, QWidget* owner, const QString& contextString,
                   const QString& file = kHelpFile);

}  // namespace outside
