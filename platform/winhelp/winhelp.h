// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <variant>

class QWidget;

// The help viewer the programs call, in the shape of the old WinHelp entry point.
namespace winhelp {

enum Command : unsigned {
    HELP_CONTEXT = 1,      // data: context number
    HELP_CONTENTS = 3,     // data: 0
    HELP_HELPONHELP = 4,   // data: 0
    HELP_COMMAND = 258,    // data: macro text, e.g. JumpID("","Cs_Introduction")
    HELP_PARTIALKEY = 261  // data: key text; empty opens the search
};

using Data = std::variant<quint32, QString>;

class Help {
  public:
    virtual ~Help() = default;
    // Shows the help file `file` as `command` asks. False when the file cannot be found
    // or read, or the command cannot be carried out; the viewer has told the user why.
    virtual bool WinHelp(QWidget* owner, const QString& file, unsigned command,
                         const Data& data) = 0;
};

}  // namespace winhelp
